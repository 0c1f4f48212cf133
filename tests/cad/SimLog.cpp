// The simulator's folder and its call log.
#include "SimLog.h"
#include "SimCad.h"
#include <windows.h>
#include "UniqueHandle.h"

std::wstring SimDir()
{
    wchar_t buffer[MAX_PATH];
    DWORD n = GetEnvironmentVariableW(SIMCAD_DIR_VARIABLE, buffer, MAX_PATH);
    std::wstring dir;
    if (n > 0 && n < MAX_PATH) {
        dir.assign(buffer, n);
    } else {
        n = GetTempPathW(MAX_PATH, buffer);
        dir.assign(buffer, n);
        dir += L"DravexaSim";
    }
    CreateDirectoryW(dir.c_str(), nullptr);
    return dir;
}

void SimLog(const std::wstring& line)
{
    static const std::wstring path = SimDir() + L"\\" SIMCAD_LOG_FILE;
    std::wstring text = line + L"\r\n";
    int bytes = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(bytes, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), bytes, nullptr, nullptr);
    KernelHandle file(CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file)
        return;
    DWORD written = 0;
    WriteFile(file.get(), utf8.data(), static_cast<DWORD>(utf8.size()), &written, nullptr);
}
