// Whole-file reading and writing through the Win32 file calls.
#include "DiskFiles.h"
#include <windows.h>
#include "HostFault.h"
#include "UniqueHandle.h"

namespace testhost {

namespace {

// Writes or reads a whole local file in one call, and turns a failed Win32 call into a HostFault
// that names the step and the path.
[[noreturn]] void FailWithLastError(const std::wstring& what, const std::wstring& path)
{
    Fail(HRESULT_FROM_WIN32(GetLastError()), what + L" " + path);
}

} // namespace

void WriteBytes(const std::wstring& path, const std::string& content)
{
    KernelHandle file(
        CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file)
        FailWithLastError(L"Cannot create", path);
    DWORD written = 0;
    // Empty content needs no write, because CREATE_ALWAYS has already made a new file or cut an
    // existing one to zero length.
    if (!content.empty() &&
        (!WriteFile(file.get(), content.data(), static_cast<DWORD>(content.size()), &written, nullptr) ||
         written != content.size()))
        FailWithLastError(L"Cannot write", path);
}

std::string ReadBytes(const std::wstring& path)
{
    // Sharing for writing lets the file be read while another handle still has it open for
    // writing.
    KernelHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file)
        FailWithLastError(L"Cannot open", path);
    std::string content;
    char buffer[4096];
    DWORD got = 0;
    for (;;) {
        if (!ReadFile(file.get(), buffer, sizeof buffer, &got, nullptr))
            FailWithLastError(L"Cannot read", path);
        // A successful read of zero bytes marks the end of the file: 5000 bytes arrive as 4096,
        // then 904, then 0.
        if (got == 0)
            return content;
        content.append(buffer, got);
    }
}

} // namespace testhost
