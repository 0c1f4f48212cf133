// Wine's script host (cscript) creates the registered add-ins by ProgID, once the product's install-folder key
// points at the folder they were registered from, which holds the outside libraries beside them.
#include <gtest/gtest.h>
#include <windows.h>
#include <sstream>
#include <string>
#include <vector>
#include "SavedRegistryValue.h"

namespace {

// The folder of the server registered for the ProgID, with its closing backslash; empty when not registered.
std::wstring RegisteredFolder(const wchar_t* progId)
{
    CLSID clsid{};
    if (FAILED(CLSIDFromProgID(progId, &clsid)))
        return L"";
    // The text form of a GUID takes 38 characters with its braces, plus the closing zero. The
    // braces are part of the key's name.
    wchar_t guid[64];
    StringFromGUID2(clsid, guid, 64);
    const std::wstring key = std::wstring(L"CLSID\\") + guid + L"\\InprocServer32";
    wchar_t path[MAX_PATH];
    // The size counts bytes, not characters, and a path that does not fit makes the call fail,
    // which returns an empty folder.
    DWORD size = sizeof(path);
    if (RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, path, &size) != ERROR_SUCCESS)
        return L"";
    std::wstring folder(path);
    // The + 1 keeps the backslash. Without any backslash, npos + 1 wraps to 0 and the result is
    // empty, the same as for an unregistered ProgID.
    return folder.substr(0, folder.find_last_of(L'\\') + 1);
}

std::wstring ProgramFolder()
{
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path);
    return folder.substr(0, folder.find_last_of(L'\\') + 1);
}

struct ScriptRun {
    // Keeps this value when the pipe or the process cannot be created, so that a run that never
    // started does not pass for exit code 0.
    DWORD exitCode = 0xFFFFFFFF;
    std::string output;
};

// Runs the system's cscript.exe with the command line's arguments and collects what it prints.
ScriptRun RunCscript(const std::wstring& arguments)
{
    ScriptRun run;
    // TRUE makes both pipe ends inheritable, which the child needs for the write end that becomes
    // its output.
    SECURITY_ATTRIBUTES inherit{sizeof(inherit), nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0))
        return run;
    // The child has no use for the read end, so it is taken out of the inheritance again.
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    wchar_t system[MAX_PATH];
    GetSystemDirectoryW(system, MAX_PATH);
    // CreateProcessW may write into its command line, so the text is built in a modifiable string
    // and not passed as a constant.
    std::wstring command = L"\"" + std::wstring(system) + L"\\cscript.exe\" //nologo " + arguments;
    STARTUPINFOW start{};
    start.cb = sizeof(start);
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdOutput = writeEnd;
    start.hStdError = writeEnd;
    start.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    PROCESS_INFORMATION process{};
    const BOOL started =
        CreateProcessW(nullptr, &command[0], nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr, nullptr, &start, &process);
    // This process must give up its own write end before reading. While it stays open, ReadFile
    // would keep waiting after the child has ended, and the loop below would not finish.
    CloseHandle(writeEnd);
    if (started) {
        char buffer[512];
        DWORD got = 0;
        // Reading comes before waiting for the process: a child that fills the pipe blocks until
        // somebody empties it. The loop ends when the last write end is closed and ReadFile fails.
        while (ReadFile(readEnd, buffer, sizeof(buffer), &got, nullptr) && got)
            run.output.append(buffer, got);
        // If the process still runs after 60 seconds, the exit code read next is STILL_ACTIVE
        // (259), which the test reports as a failure.
        WaitForSingleObject(process.hProcess, 60000);
        GetExitCodeProcess(process.hProcess, &run.exitCode);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    CloseHandle(readEnd);
    return run;
}

std::vector<std::wstring> ProgIds()
{
    std::vector<std::wstring> ids;
    // The list is comma-separated without trimming: L"A.B,C.D" gives "A.B" and "C.D", and a space
    // after a comma would become part of the ProgID.
    std::wstringstream list(SCRIPT_HOST_PROGIDS);
    for (std::wstring id; std::getline(list, id, L',');)
        ids.push_back(id);
    return ids;
}

}  // namespace

TEST(ScriptHost, CreatesEveryRegisteredAddInByProgId)
{
    ASSERT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
    const std::wstring folder = RegisteredFolder(L"Vell.VellAddIn");
    // Balanced before the next assertion, because a failing ASSERT returns from the test at once.
    CoUninitialize();
    ASSERT_FALSE(folder.empty()) << "Vell.VellAddIn is not registered";
    // Declared in the test's own scope so that it is still alive while cscript runs below.
    ProductLocation location;
    location.Set(folder);

    std::wstring arguments = L"\"" + ProgramFolder() + L"CreateByProgId.vbs\"";
    for (const std::wstring& id : ProgIds())
        arguments += L" " + id;
    const ScriptRun run = RunCscript(arguments);
    // The script has to print "<ProgID> created" for each id. The ids are narrowed character by
    // character, which suits plain ASCII names only.
    for (const std::wstring& id : ProgIds())
        EXPECT_NE(run.output.find(std::string(id.begin(), id.end()) + " created"), std::string::npos)
            << run.output;
    EXPECT_EQ(run.exitCode, 0u) << run.output;
}
