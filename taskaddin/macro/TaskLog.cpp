// TaskScriptContext: the task log file and its entries.
#include "macro/TaskScriptContext.h"
#include <cstdio>
#include "CodePage.h"
#include "ComFailure.h"
#include "ComOwners.h"
#include "InstanceValues.h"
#include "PathText.h"
#include "TaskValues.h"
#include "VaultErrorText.h"

namespace {

void AppendPathPart(std::wstring& path, std::wstring part)
{
    while (!part.empty() && (part.front() == L'\\' || part.front() == L'/'))
        part.erase(0, 1);
    if (part.empty())
        return;
    if (!path.empty() && path.back() != L'\\')
        path += L'\\';
    path += part;
}

// The entry with every line ending in CR LF, ending in exactly one.
std::string LogBytes(const std::wstring& text)
{
    std::wstring lines;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'\n' && (i == 0 || text[i - 1] != L'\r'))
            lines += L'\r';
        lines += text[i];
    }
    if (lines.size() < 2 || lines.compare(lines.size() - 2, 2, L"\r\n") != 0)
        lines += L"\r\n";
    // Written in the process's code page, as the macros write their own entries.
    return ToAnsi(lines);
}

}  // namespace

std::wstring TaskScriptContext::LogFilePath()
{
    if (!instance)
        return std::wstring();
    ScopedVariant value;
    if (!ReadInstanceValue(instance.Get(), L"ErrorLogPath", value))
        return std::wstring();
    std::wstring path = vaultRoot;
    while (!path.empty() && path.back() == L'\\')
        path.pop_back();
    AppendPathPart(path, TaskValueText(value.get()));
    AppendPathPart(path, instanceId);
    return path + L".log";
}

void TaskScriptContext::AppendLog(const std::wstring& text)
{
    try {
        const std::wstring path = LogFilePath();
        if (path.empty())
            return;
        // Binary mode: the entry already carries its CR LF, which text mode would double.
        FILE* log = _wfopen(path.c_str(), L"ab");
        if (!log) {
            const std::wstring folder = FolderOfPath(path);
            if (folder.empty() || !CreateDirectoryChain(folder))
                return;
            log = _wfopen(path.c_str(), L"ab");
            if (!log)
                return;
        }
        const std::string bytes = LogBytes(text);
        fwrite(bytes.data(), 1, bytes.size(), log);
        fclose(log);
    } catch (...) {
        // The log never fails its caller.
    }
}

void TaskScriptContext::LogVaultError(HRESULT code, const std::wstring& text)
{
    std::wstring name;
    std::wstring description;
    if (!ReadVaultErrorText(vault.Get(), code, name, description))
        return;
    AppendLog(L"An error occured: " + text + L"\r\n\t" + name + L"\r\n\t" + description);
}

bool TaskScriptContext::CreateDirectoryChain(const std::wstring& path)
{
    for (size_t i = 1; i < path.size(); ++i) {
        if ((path[i] == L'\\' || path[i] == L'/') && path[i - 1] != L':')
            CreateDirectoryW(path.substr(0, i).c_str(), nullptr);
    }
    return CreateDirectoryW(path.c_str(), nullptr) != FALSE;
}
