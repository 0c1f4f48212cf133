// The shell command: its archived fields, its editing, the verb table, the shell request and the guard of the command interpreter.
#include <windows.h>
#include <shellapi.h>
#include <shlwapi.h>
#include <map>
#include <string>
#include <vector>
#include "commands/CmdShell.h"
#include "editors/CShellDlg.h"
#include "model/ActionData.h"
#include "expand/VarHandler.h"
#include "PathText.h"
#include "UniqueHandle.h"

void CmdShell::Serialize(CArchive& ar)
{
    Cmd::Serialize(ar);
    if (ar.IsStoring()) {
        ar << verb << file << parameters << waitUntilDone << mode;
    } else {
        ar >> verb >> file >> parameters >> waitUntilDone;
        if (ReadArchiveVersion(ar) > 5)
            ar >> mode;
    }
}

bool CmdShell::Edit(HWND parent)
{
    CShellDlg dialog(verb, file, parameters, waitUntilDone, mode, m_owner, m_vault.Get(), parent);
    if (dialog.DoModal() != IDOK)
        return false;
    verb = dialog.m_verb;
    file = dialog.m_file;
    parameters = dialog.m_parameters;
    waitUntilDone = dialog.m_halt;
    mode = dialog.m_mode;
    m_content = verb;
    m_content += L" ";
    m_content += file;
    m_content += L" ";
    m_content += parameters;
    return true;
}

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

// The canonical full path of a file: trailing dots and blanks removed as the file system does, short
// names resolved when the file exists.
std::wstring ResolvedFilePath(const std::wstring& file)
{
    std::vector<wchar_t> full(MAX_PATH);
    DWORD length = ::GetFullPathNameW(file.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (length >= full.size()) {
        full.resize(length);
        length = ::GetFullPathNameW(file.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    }
    if (length == 0 || length >= full.size())
        return file;
    std::wstring path(full.data(), length);
    std::vector<wchar_t> longPath(MAX_PATH);
    length = ::GetLongPathNameW(path.c_str(), longPath.data(), static_cast<DWORD>(longPath.size()));
    if (length >= longPath.size()) {
        longPath.resize(length);
        length = ::GetLongPathNameW(path.c_str(), longPath.data(), static_cast<DWORD>(longPath.size()));
    }
    return length && length < longPath.size() ? std::wstring(longPath.data(), length) : path;
}

bool EqualsNoCase(const std::wstring& a, const wchar_t* b)
{
    return ::lstrcmpiW(a.c_str(), b) == 0;
}

// True when a file of that name is found through the search path with the extension appended.
bool FoundWith(const std::wstring& name, const wchar_t* extension)
{
    wchar_t found[MAX_PATH];
    const DWORD length = ::SearchPathW(nullptr, name.c_str(), extension, MAX_PATH, found, nullptr);
    return length > 0 && length < MAX_PATH;
}

// True when the shell would hand the file to the command interpreter: the interpreter itself (by name,
// or by its canonical path in the system folder), or a file of a type it runs (.bat, .cmd), also one
// that a name without extension finds.
bool RunsThroughInterpreter(const std::wstring& file)
{
    const std::wstring path = ResolvedFilePath(Trimmed(file));
    const size_t slash = path.find_last_of(L"\\/");
    const std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
    if (EqualsNoCase(name, L"cmd.exe") || EqualsNoCase(name, L"cmd"))
        return true;
    wchar_t system[MAX_PATH];
    const UINT length = ::GetSystemDirectoryW(system, MAX_PATH);
    if (length && length < MAX_PATH && EqualsNoCase(path, ResolvedFilePath(std::wstring(system) + L"\\cmd.exe").c_str()))
        return true;
    const size_t dot = name.rfind(L'.');
    if (dot == std::wstring::npos)
        return FoundWith(Trimmed(file), L".bat") || FoundWith(Trimmed(file), L".cmd");
    const std::wstring extension = name.substr(dot);
    return EqualsNoCase(extension, L".bat") || EqualsNoCase(extension, L".cmd");
}

// The interpreter expands %...% and, with delayed expansion, !...! even inside quotes before it parses
// a line, so no quoting makes these characters of an outside value safe: such a value is refused.
bool HasUnsafeOutside(const ExpandedText& text)
{
    for (const ExpandedText::Stretch& stretch : text.OutsideStretches()) {
        const std::wstring part = text.Text().substr(stretch.start, stretch.length);
        if (part.find_first_of(L"\"&|<>^%!()\r\n") != std::wstring::npos)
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
    if ((mode == 1 || RunsThroughInterpreter(expandedFile.Text())) &&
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
    const KernelHandle process(request.hProcess);
    if (process)
        ::WaitForSingleObject(process.get(), INFINITE);
    return true;
}
