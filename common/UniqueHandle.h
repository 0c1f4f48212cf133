// Move-only owners of the platform's handles: kernel objects, registry keys, file searches and global memory.
#pragma once
#include <utility>
#include <windows.h>

// Owns one handle of the kind that Traits describes: its type, the value that means "none", whether a value
// returned by the platform is a handle at all, and how it is closed. put() closes what is held before it gives
// the address for an out-parameter, so an owner can be filled again without leaking.
template <class Traits>
class UniqueHandle {
public:
    using Type = typename Traits::Type;

    UniqueHandle() = default;
    // Takes ownership; a value that is no handle (null, or INVALID_HANDLE_VALUE) leaves the owner empty.
    explicit UniqueHandle(Type value) : m_value(Traits::IsHandle(value) ? value : Traits::None()) {}
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;
    UniqueHandle(UniqueHandle&& other) noexcept : m_value(other.release()) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept
    {
        if (this != &other)
            reset(other.release());
        return *this;
    }
    ~UniqueHandle() { reset(); }

    Type get() const { return m_value; }
    explicit operator bool() const { return Traits::IsHandle(m_value); }
    // For an out-parameter: closes the held handle first.
    Type* put()
    {
        reset();
        return &m_value;
    }
    // Closes the held handle and takes value in its place.
    void reset(Type value = Traits::None())
    {
        if (Traits::IsHandle(m_value))
            Traits::Close(m_value);
        m_value = Traits::IsHandle(value) ? value : Traits::None();
    }
    // Gives the handle up without closing it.
    Type release() { return std::exchange(m_value, Traits::None()); }

private:
    Type m_value = Traits::None();
};

// A kernel object: files, processes, threads, events, mutexes, pipes. Windows gives null from some calls that
// fail and INVALID_HANDLE_VALUE from others (CreateFile); neither is held.
struct KernelHandleTraits {
    using Type = HANDLE;
    static Type None() { return nullptr; }
    static bool IsHandle(Type value) { return value && value != INVALID_HANDLE_VALUE; }
    static void Close(Type value) { ::CloseHandle(value); }
};

// An open registry key, as RegOpenKeyEx or RegCreateKeyEx give it (never a predefined root).
struct RegistryKeyTraits {
    using Type = HKEY;
    static Type None() { return nullptr; }
    static bool IsHandle(Type value) { return value != nullptr; }
    static void Close(Type value) { ::RegCloseKey(value); }
};

// A search that FindFirstFile began; it fails with INVALID_HANDLE_VALUE.
struct FindHandleTraits {
    using Type = HANDLE;
    static Type None() { return INVALID_HANDLE_VALUE; }
    static bool IsHandle(Type value) { return value && value != INVALID_HANDLE_VALUE; }
    static void Close(Type value) { ::FindClose(value); }
};

// A block that GlobalAlloc gave. A block handed to the clipboard is the clipboard's: release() it.
struct GlobalMemoryTraits {
    using Type = HGLOBAL;
    static Type None() { return nullptr; }
    static bool IsHandle(Type value) { return value != nullptr; }
    static void Close(Type value) { ::GlobalFree(value); }
};

using KernelHandle = UniqueHandle<KernelHandleTraits>;
using RegistryKey = UniqueHandle<RegistryKeyTraits>;
using FindHandle = UniqueHandle<FindHandleTraits>;
using GlobalMemory = UniqueHandle<GlobalMemoryTraits>;
