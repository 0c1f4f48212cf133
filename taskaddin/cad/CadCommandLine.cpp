// DVManager: the command line of the CAD application, from its installation keys and its executable's version.
#include <vector>
#include "cad/DVManager.h"
#include "Registry.h"
#include "SettingsLight.h"

namespace {

std::wstring SetupKey(int year)
{
    wchar_t key[80];
    // _snwprintf writes no closing null when the text fills the buffer, hence the explicit one
    // below. Year 2013 gives "SOFTWARE\Dravex\Dravex 2013\Setup".
    _snwprintf(key, 79, L"SOFTWARE\\Dravex\\Dravex %d\\Setup", year);
    key[79] = 0;
    return key;
}

// A string value (REG_SZ or REG_EXPAND_SZ) of at most 260 characters; empty when there is none.
std::wstring ReadFolderValue(HKEY key, const wchar_t* name)
{
    wchar_t text[261] = {};
    // Offers 520 of the 522 bytes. The largest result puts the closing null at index 260, the last
    // element, and a value stored without a null is ended too.
    DWORD type = 0, size = sizeof text - sizeof(wchar_t);
    if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(text), &size) != ERROR_SUCCESS ||
        (type != REG_SZ && type != REG_EXPAND_SZ))
        return {};
    text[size / sizeof(wchar_t)] = 0;
    return text;
}

std::wstring ReadDefaultValue(const std::wstring& keyPath)
{
    Registry key;
    if (!key.Open(HKEY_LOCAL_MACHINE, keyPath.c_str(), KEY_READ, false))
        return {};
    return ReadFolderValue(key.GetKey(), nullptr);
}

// "ForceRegressionMode" of the add-in's per-user key: a 4-byte REG_DWORD or REG_DWORD_BIG_ENDIAN; absent is 0.
bool ReadForceRegressionMode()
{
    Registry key;
    std::wstring path = std::wstring(ProductKeyName) + L"\\DVTaskAddIn";
    if (!key.Open(HKEY_CURRENT_USER, path.c_str(), KEY_READ | KEY_WRITE, true))
        return false;
    DWORD type = 0, value = 0, size = sizeof value;
    if (!key.QueryValue(L"ForceRegressionMode", &type, reinterpret_cast<BYTE*>(&value), &size) || size != 4)
        return false;
    if (type == REG_DWORD_BIG_ENDIAN)
        value = _byteswap_ulong(value);
    else if (type != REG_DWORD)
        return false;
    return value != 0;
}

// The executable path as one argument: quoted when it holds a blank and is not quoted already.
std::wstring QuotedExecutable(const std::wstring& path)
{
    // C:\My Apps\x.exe gets quotes, C:\Apps\x.exe stays as it is. An empty path has no blank and
    // stays empty.
    if (path.find(L' ') == std::wstring::npos || (!path.empty() && path[0] == L'"'))
        return path;
    return L"\"" + path + L"\"";
}

}  // namespace

// view selects the 64-bit or 32-bit registry view. The second value name is tried only when the
// first gives no text.
std::wstring DVManager::ReadInstallFolder(REGSAM view) const
{
    Registry key;
    if (!key.Open(HKEY_LOCAL_MACHINE, SetupKey(year).c_str(), KEY_READ | view, false))
        return {};
    std::wstring folder = ReadFolderValue(key.GetKey(), L"Dravex Folder");
    if (folder.empty())
        folder = ReadFolderValue(key.GetKey(), L"Dravex Location");
    return folder;
}

// -1 means no DWORD could be read, which differs from a stored 0: only -1 makes BuildCommandLine
// try the other registry view.
int DVManager::ReadOfficeInstalled(REGSAM view) const
{
    Registry key;
    if (!key.Open(HKEY_LOCAL_MACHINE, SetupKey(year).c_str(), KEY_READ | view, false))
        return -1;
    DWORD type = 0, value = 0, size = sizeof value;
    const bool read = key.QueryValue(L"Dravex Office Installed", &type, reinterpret_cast<BYTE*>(&value), &size);
    return read && type == REG_DWORD ? static_cast<int>(value) : -1;
}

bool DVManager::ReadExeVersion(const std::wstring& path)
{
    DWORD handle = 0;
    DWORD size = GetFileVersionInfoSizeW(path.c_str(), &handle);
    if (!size)
        return false;
    std::vector<BYTE> info(size);
    // Points into info after the query, so its numbers have to be copied out before info goes.
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    if (!GetFileVersionInfoW(path.c_str(), 0, size, info.data()) ||
        !VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) || !fixed)
        return false;
    // The high word is the major and the low word the minor number: 0x00150003 gives 21 and 3.
    major = static_cast<short>(HIWORD(fixed->dwFileVersionMS));
    minor = static_cast<short>(LOWORD(fixed->dwFileVersionMS));
    return true;
}

// Besides returning the command line this sets major, minor and regressionMode, and year when it
// comes from the ProgID. Quotes are added last, because ReadExeVersion needs the path without
// added ones.
std::wstring DVManager::BuildCommandLine(REFCLSID classId)
{
    std::wstring command;
    if (year) {
        command = ReadInstallFolder(KEY_WOW64_64KEY);
        if (command.empty())
            command = ReadInstallFolder(KEY_WOW64_32KEY);
        if (!command.empty()) {
            while (!command.empty() && command.back() == L'\\')
                command.pop_back();
            command += L"\\DRAVEXA.EXE";
        }
    }
    if (!year || command.empty()) {
        // A GUID in braces takes 38 characters plus the null, so 40 is enough.
        wchar_t id[40] = {};
        StringFromGUID2(classId, id, 40);
        std::wstring classKey = std::wstring(L"SOFTWARE\\Classes\\CLSID\\") + id;
        command = ReadDefaultValue(classKey + L"\\LocalServer32");
        std::wstring progId = ReadDefaultValue(classKey + L"\\ProgID");
        size_t dot = progId.rfind(L'.');
        // The number after the last dot is the major version: a ProgID ending in ".21" gives 1992
        // + 21 = 2013.
        if (dot != std::wstring::npos)
            year = _wtoi(progId.c_str() + dot + 1) + 1992;
    }

    bool versionRead = false, forced = false;
    if (!command.empty()) {
        versionRead = ReadExeVersion(command);
        forced = ReadForceRegressionMode();
    }
    // Has to follow the ProgID step, since the key read here is built from year.
    int office = ReadOfficeInstalled(KEY_WOW64_64KEY);
    if (office == -1)
        office = ReadOfficeInstalled(KEY_WOW64_32KEY);
    // Regression mode is the default. With office above 0, or a version read as 21.3 or later,
    // ForceRegressionMode decides instead. Office 0 with version 21.2 gives /R.
    bool mode = true;
    if (office > 0 || (versionRead && (major > 21 || (major == 21 && minor >= 3))))
        mode = forced;
    // forceRegression wins over everything above; RunMacro sets it after a watchdog abort.
    regressionMode = forceRegression || mode;
    return QuotedExecutable(command) + (regressionMode ? L" /R" : L" /B");
}
