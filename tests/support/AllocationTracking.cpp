// AllocationTracking: operator new and delete over the process heap, each block with a header that says
// how large it is and which tracking scope counted it.
#include "AllocationTracking.h"
#include <windows.h>
#include <new>

namespace {

// Two words: the block after it keeps the alignment that the heap gives (16 bytes on x86_64, 8 on i686).
struct Header {
    size_t size;
    size_t scope;  // the scope that counts the block, 0 for none
};

size_t g_scope = 0;  // the living scope, 0 for none
size_t g_scopes = 0;
size_t g_failFrom = 0;
size_t g_count = 0;
size_t g_largest = 0;
size_t g_held = 0;
size_t g_peak = 0;

}  // namespace

AllocationTracking::AllocationTracking(size_t failFrom)
{
    g_failFrom = failFrom;
    g_count = g_largest = g_held = g_peak = 0;
    g_scope = ++g_scopes;
}

AllocationTracking::~AllocationTracking()
{
    g_scope = 0;
}

size_t AllocationTracking::Largest() const
{
    return g_largest;
}

size_t AllocationTracking::Peak() const
{
    return g_peak;
}

void* operator new(size_t size)
{
    if (g_scope && g_failFrom && ++g_count >= g_failFrom)
        throw std::bad_alloc();
    void* memory = HeapAlloc(GetProcessHeap(), 0, sizeof(Header) + size);
    if (!memory)
        throw std::bad_alloc();
    Header* header = static_cast<Header*>(memory);
    header->size = size;
    header->scope = g_scope;
    if (g_scope) {
        if (size > g_largest)
            g_largest = size;
        g_held += size;
        if (g_held > g_peak)
            g_peak = g_held;
    }
    return header + 1;
}

void operator delete(void* memory) noexcept
{
    if (!memory)
        return;
    Header* header = static_cast<Header*>(memory) - 1;
    if (header->scope && header->scope == g_scope)
        g_held -= header->size;
    HeapFree(GetProcessHeap(), 0, header);
}

void operator delete(void* memory, size_t) noexcept
{
    operator delete(memory);
}
