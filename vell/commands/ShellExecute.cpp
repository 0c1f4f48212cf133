// The run of the shell command: the verb table, the shell request and the guard of command lines.
#include <windows.h>
#include <shellapi.h>
#include <shlwapi.h>
#include <map>
#include <string>
#include "model/ActionData.h"
#include "expand/VarHandler.h"
#include "commands/WaitShellCommands.h"

namespace {

struct VerbLess {
    bool operator()(const std::wstring& a, const std::wstring& b) const { return ::lstrcmpiW(a.c_str(), b.c_str()) < 0; }
};

// Filled on the first shell command of the process.
std::map<std::wstring, ULONG, VerbLess> ShellVerbTable;

std::wstring Trimmed(const std::wstring& text)
{
    const size_t first = text.find_first_not_of(L' ');
    if (first == std::wstring::npos)
        return std::wstring();
    return text.substr(first, text.find_last_not_of(L' ') - first + 1);
}

// True when the file is the command interpreter (cmd or cmd.exe, with or without a folder).
bool IsCommandInterpreter(const std::wstring& file)
{
    const size_t slash = file.find_last_of(L"\\/");
    const std::wstring name = Trimmed(slash == std::wstring::npos ? file : file.substr(slash + 1));
    return ::lstrcmpiW(name.c_str(), L"cmd.exe") == 0 || ::lstrcmpiW(name.c_str(), L"cmd") == 0;
}

// An outside stretch with a double quote or a line break could end the administrator's quoting.
bool HasUnsafeOutside(const ExpandedText& text)
{
    for (const ExpandedText::Stretch& stretch : text.OutsideStretches()) {
        const std::wstring part = text.Text().substr(stretch.start, stretch.length);
        if (part.find_first_of(L"\"\r\n") != std::wstring::npos)
            return true;
    }
    return false;
}

}  // namespace

ULONG ShellVerbMask(const CString& verb)
{
    if (ShellVerbTable.empty()) {
        ShellVerbTable[L"Open"] = 0;
        ShellVerbTable[L"Edit"] = 0;
        ShellVerbTable[L"Print"] = 0;
    }
    const auto found = ShellVerbTable.find(verb.GetString());
    // The class-name bit of the older mask 13 without a class name crashes the shell under Wine.
    return found != ShellVerbTable.end() ? found->second : SEE_MASK_INVOKEIDLIST;
}

std::wstring ExploreFolder(const std::wstring& file)
{
    wchar_t folder[MAX_PATH];
    ::lstrcpynW(folder, file.c_str(), MAX_PATH);
    ::PathRemoveFileSpecW(folder);
    return folder;
}

bool CmdShell::Execute(ActionData& data)
{
    VarHandler handler(data);
    const ExpandedText expandedVerb = handler.Expand(verb, false);
    const ExpandedText expandedFile = handler.Expand(file, false);
    const ExpandedText expandedParameters = handler.Expand(parameters, false);
    if ((mode == 1 || IsCommandInterpreter(expandedFile.Text())) &&
        (HasUnsafeOutside(expandedVerb) || HasUnsafeOutside(expandedFile) || HasUnsafeOutside(expandedParameters)))
        return false;

    std::wstring shellVerb = Trimmed(expandedVerb.Text());
    if (shellVerb.empty())
        shellVerb = L"open";
    std::wstring target = expandedFile.Text();

    SHELLEXECUTEINFOW request = {};
    request.cbSize = sizeof(request);
    request.hwnd = nullptr;
    request.lpVerb = shellVerb.c_str();
    request.lpParameters = expandedParameters.Text().c_str();
    request.nShow = SW_SHOWNORMAL;
    if (::lstrcmpiW(shellVerb.c_str(), L"explore") == 0) {
        // The folder that holds the file, which must fit a path buffer.
        if (target.size() >= MAX_PATH)
            return false;
        target = ExploreFolder(target);
        request.lpFile = target.c_str();
        request.lpDirectory = target.c_str();
        request.lpClass = L"Folder";
        request.fMask = SEE_MASK_CLASSNAME;
    } else {
        request.lpFile = target.c_str();
        request.fMask = ShellVerbMask(CString(shellVerb.c_str(), static_cast<int>(shellVerb.size())));
        if (waitUntilDone)
            request.fMask |= SEE_MASK_NOCLOSEPROCESS;
    }
    if (!::ShellExecuteExW(&request))
        return false;
    if (request.hProcess) {
        ::WaitForSingleObject(request.hProcess, INFINITE);
        ::CloseHandle(request.hProcess);
    }
    return true;
}
