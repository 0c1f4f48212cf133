// SettingsLight: the product key's values, the language, the folder kinds and the vault keys.
#include "SettingsLight.h"
#include <shlobj.h>
#include <vector>
#include "ShellFolderPath.h"

const wchar_t ProductKeyName[] = L"Software\\Dravex\\Applications\\Quorra Ambrin";

namespace {

const REGSAM WritableKeyAccess = KEY_READ | KEY_CREATE_SUB_KEY | KEY_SET_VALUE;
const wchar_t* const DefaultLanguage = L"GB";

#ifdef _WIN64
REGSAM View32()
{
    return KEY_WOW64_32KEY;
}
REGSAM View64()
{
    return KEY_WOW64_64KEY;
}
#else
// A 32-bit process chooses a registry view only under WOW64; decided once per process.
bool RunsUnderWow64()
{
    static const bool underWow64 = [] {
        using IsWow64ProcessFunction = BOOL(WINAPI*)(HANDLE, PBOOL);
        HMODULE kernel = GetModuleHandleW(L"kernel32");
        auto isWow64Process = kernel ? reinterpret_cast<IsWow64ProcessFunction>(reinterpret_cast<void*>(
                                           GetProcAddress(kernel, "IsWow64Process")))
                                     : nullptr;
        BOOL wow64 = FALSE;
        return isWow64Process && isWow64Process(GetCurrentProcess(), &wow64) && wow64;
    }();
    return underWow64;
}
REGSAM View32()
{
    return RunsUnderWow64() ? KEY_WOW64_32KEY : 0;
}
REGSAM View64()
{
    return RunsUnderWow64() ? KEY_WOW64_64KEY : 0;
}
#endif

void AppendBackslash(Str& path)
{
    const std::wstring& text = path.Text();
    if (text.empty() || text.back() != L'\\')
        path.Append(L"\\");
}

// A folder built below another one; empty when that one is unknown, so that a missing
// installation never turns into a path relative to the current folder.
Str Below(const Str& folder, const wchar_t* rest)
{
    Str path;
    if (!folder.IsEmpty()) {
        path = folder;
        path.Append(rest);
    }
    return path;
}

Str Environment(const wchar_t* name)
{
    DWORD length = GetEnvironmentVariableW(name, nullptr, 0);
    while (length != 0) {
        std::vector<wchar_t> buffer(length);
        DWORD got = GetEnvironmentVariableW(name, buffer.data(), length);
        if (got < length)
            return Str(buffer.data());
        length = got;
    }
    return Str();
}

bool FileExists(const Str& path)
{
    DWORD attributes = GetFileAttributesW(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool FolderExists(const Str& path)
{
    DWORD attributes = GetFileAttributesW(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool ValueExists(Registry& key, const wchar_t* valueName)
{
    return key.QueryValue(valueName, nullptr, nullptr, nullptr);
}

} // namespace

Registry* SettingsLight::GetUserKey()
{
    if (!m_userKey.IsOpen() && !m_userKey.Open(HKEY_CURRENT_USER, ProductKeyName, WritableKeyAccess, true))
        return nullptr;
    return &m_userKey;
}

Registry* SettingsLight::OpenedMachineKey(Registry& key, REGSAM viewFlags)
{
    if (!key.IsOpen() && !key.Open(HKEY_LOCAL_MACHINE, ProductKeyName, KEY_READ | viewFlags, false))
        return nullptr;
    return &key;
}

Registry* SettingsLight::GetMachineKey()
{
    return OpenedMachineKey(m_machineKey, 0);
}

Registry* SettingsLight::GetMachineKey32()
{
    return OpenedMachineKey(m_machineKey32, View32());
}

Registry* SettingsLight::GetMachineKey64()
{
    return OpenedMachineKey(m_machineKey64, View64());
}

Str SettingsLight::GetLanguage()
{
    Registry* user = GetUserKey();
    if (!user)
        return Str(DefaultLanguage);

    Registry settings;
    bool settingsOpened = settings.Open(user->GetKey(), L"Vaults\\_-Global\\Settings", WritableKeyAccess, true);
    Str language;
    if (settingsOpened && settings.QueryString(L"0", language) && language.CompareNoCase(L"S") != 0)
        return language;

    // A standard user may not write below HKEY_LOCAL_MACHINE: the machine's default is read
    // all the same, and only the write-back into the machine key is lost.
    Registry machine;
    if (!machine.Open(HKEY_LOCAL_MACHINE, ProductKeyName, WritableKeyAccess, false) &&
        machine.GetLastResult() == ERROR_ACCESS_DENIED)
        machine.Open(HKEY_LOCAL_MACHINE, ProductKeyName, KEY_READ, false);
    if (!machine.IsOpen() || !machine.QueryString(L"DefaultLanguage", language))
        return Str(DefaultLanguage);
    if (language.CompareNoCase(L"S") == 0)
        language = Str(DefaultLanguage);

    // Copies of the language, each written as far as the rights allow.
    if (settingsOpened) {
        settings.SetString(L"0", language);
        user->SetString(L"Language", language);
        machine.SetString(L"DefaultLanguage", language);
#ifdef _WIN64
        Registry machine32;
        if (machine32.Open(HKEY_LOCAL_MACHINE, ProductKeyName, WritableKeyAccess | KEY_WOW64_32KEY, false) &&
            ValueExists(machine32, L"DefaultLanguage"))
            machine32.SetString(L"DefaultLanguage", language);
#endif
    }
    return language;
}

Str SettingsLight::MachineFolder(const wchar_t* valueName)
{
    Str folder;
    Registry* machine = GetMachineKey();
    if (!machine || !machine->QueryString(valueName, folder) || folder.IsEmpty())
        return Str();
    AppendBackslash(folder);
    return folder;
}

Str SettingsLight::CachedLocation(Str& cache, Registry* key, const wchar_t* valueName)
{
    if (cache.IsEmpty() && key) {
        Str location;
        if (key->QueryString(valueName, location) && !location.IsEmpty()) {
            AppendBackslash(location);
            cache = location;
        }
    }
    return cache;
}

Str SettingsLight::UserDataPath()
{
    if (!m_userDataFolder.IsEmpty())
        return m_userDataFolder;
    Str base;
    if (!GetSpecialFolderPath(nullptr, base, CSIDL_LOCAL_APPDATA, true) &&
        !GetSpecialFolderPath(nullptr, base, CSIDL_APPDATA, true))
        base = Environment(L"APPDATA");
    if (base.IsEmpty())
        return Str();
    AppendBackslash(base);
    Str dravex = Below(base, L"DRAVEX");
    Str product = Below(dravex, L"\\DRAVEX CORRIN");
    if (!FolderExists(product)) {
        CreateDirectoryW(dravex, nullptr);
        CreateDirectoryW(product, nullptr);
    }
    AppendBackslash(product);
    m_userDataFolder = product;
    return m_userDataFolder;
}

Str SettingsLight::LanguageFolderPath(const Str& language)
{
    Str folder = MachineFolder(L"LangDir");
    if (folder.IsEmpty())
        folder = Below(GetFolder(InstallFolder64), L"Lang\\");
    if (!folder.IsEmpty()) {
        folder.Append(language);
        folder.Append(L"\\");
    }
    return folder;
}

Str SettingsLight::GetFolder(unsigned kind)
{
    switch (kind) {
    case InstallFolder:
    case InstallFolderAlias:
    case OutsideLibraryFolder:
        return CachedLocation(m_installLocation, GetMachineKey(), L"Location");
    case SharedFolder:
        return CachedLocation(m_sharedLocation, GetMachineKey(), L"SharedLocation");
    case UserDataFolder:
        return UserDataPath();
    case LanguageFileFolder: {
        Str folder = MachineFolder(L"LanFileDir");
        return folder.IsEmpty() ? Below(GetFolder(SharedFolder), L"LanFiles\\") : folder;
    }
    case FilterFolder: {
        Str folder = MachineFolder(L"InsoBinDir");
        return folder.IsEmpty() ? Below(GetFolder(SharedFolder), L"FileFormats\\InsoBin\\") : folder;
    }
    case InstallFolder64:
        return CachedLocation(m_installLocation64, GetMachineKey64(), L"Location");
    case LanguageFolder:
        return LanguageFolderPath(GetLanguage());
    case HelpFile: {
        Str language = GetLanguage();
        Str help = Below(LanguageFolderPath(language), L"Browsel.chm");
        if (help.IsEmpty() || FileExists(help) || language.CompareNoCase(DefaultLanguage) == 0)
            return help;
        Str english = help;
        Str marker(L"\\");
        marker.Append(language);
        marker.Append(L"\\");
        english.Replace(marker, L"\\GB\\");
        return FileExists(english) ? english : help;
    }
    case DefaultDataFolder: {
        Str folder = MachineFolder(L"DefaultDataDir");
        return folder.IsEmpty() ? Below(GetFolder(InstallFolder64), L"Default Data\\") : folder;
    }
    case DefaultCardFolder: {
        Str folder = MachineFolder(L"DefaultCardDir");
        return folder.IsEmpty() ? Below(GetFolder(InstallFolder64), L"Default Cards\\") : folder;
    }
    case LanguageFileParentFolder: {
        std::wstring folder = GetFolder(LanguageFileFolder).Text();
        if (!folder.empty())
            folder.pop_back();
        size_t last = folder.rfind(L'\\');
        return last == std::wstring::npos ? Str() : Str(folder.substr(0, last + 1).c_str());
    }
    case DefaultConfigurationFolder: {
        Str folder = MachineFolder(L"DefConfigDir");
        return folder.IsEmpty() ? Below(GetFolder(InstallFolder64), L"Default Configurations\\") : folder;
    }
    case VaultConfigurationsFile:
        return Below(GetFolder(DefaultConfigurationFolder), L"VaultConfigurations.ini");
    case HelpViewerProgram: {
#ifdef _WIN64
        Str program = Environment(L"ProgramFiles(x86)");
#else
        Str program = Environment(L"ProgramFiles");
#endif
        if (program.IsEmpty())
            return Str();
        AppendBackslash(program);
        program.Append(L"Common Files\\Dravex Shared\\dvHelpViewer\\dvHelpViewer.exe");
        return FileExists(program) ? program : Str();
    }
    case InstallFolder32:
        return CachedLocation(m_installLocation32, GetMachineKey32(), L"Location");
    default:
        return Str();
    }
}

bool SettingsLight::OpenVaultKey(const wchar_t* vaultName, Registry& key, const wchar_t* valueName, bool create,
                                 unsigned flags)
{
    if (!vaultName || !*vaultName)
        return false;
    unsigned mode = flags & 0xFF;
    if (mode != VaultKeyMachineOnly && mode != VaultKeyUserOnly && mode != VaultKeyMachineThenUser &&
        mode != VaultKeyUserThenMachine)
        return false;
    REGSAM access = 0;
    if (flags & VaultKeyRead)
        access |= KEY_READ;
    if (flags & VaultKeyWrite)
        access |= KEY_WRITE;

    Registry databases;
    Registry vaults;
    Registry* machine = GetMachineKey();
    Registry* user = GetUserKey();
    if (machine && user) {
        if (!(flags & VaultKeyUserOnly)) {
            // The 32-bit view is chosen from the root: below an open key the view flag would
            // have no effect.
            if (flags & VaultKeyMachine32) {
                Str path(ProductKeyName);
                path.Append(L"\\Databases");
                databases.Open(HKEY_LOCAL_MACHINE, path, access | KEY_WOW64_32KEY, create);
            } else {
                databases.Open(machine->GetKey(), L"Databases", access, create);
            }
        }
        if (!(flags & VaultKeyMachineOnly))
            vaults.Open(user->GetKey(), L"Vaults", access, create);
    }

    // Opens the vault's key below one parent into the caller's key; a parent that is not open
    // counts as a vault key that did not open.
    auto openBelow = [&](Registry& parent) {
        if (!parent.IsOpen() || !key.Open(parent.GetKey(), vaultName, access, create))
            return false;
        return !valueName || ValueExists(key, valueName);
    };
    switch (mode) {
    case VaultKeyMachineOnly:
        return openBelow(databases);
    case VaultKeyUserOnly:
        return openBelow(vaults);
    case VaultKeyMachineThenUser:
        return openBelow(databases) || openBelow(vaults);
    default:
        return openBelow(vaults) || openBelow(databases);
    }
}

DWORD SettingsLight::GetVaultDateFormat(const wchar_t* vaultName)
{
    Registry key;
    if (!OpenVaultKey(vaultName, key, L"DateFmt", false, VaultKeyUserOnly | VaultKeyRead | VaultKeyWrite))
        return 0;
    DWORD type = 0;
    BYTE data[4] = {};
    DWORD size = sizeof data;
    if (!key.QueryValue(L"DateFmt", &type, data, &size) || size != sizeof data)
        return 0;
    if (type == REG_DWORD)
        return static_cast<DWORD>(data[0]) | static_cast<DWORD>(data[1]) << 8 | static_cast<DWORD>(data[2]) << 16 |
               static_cast<DWORD>(data[3]) << 24;
    if (type == REG_DWORD_BIG_ENDIAN)
        return static_cast<DWORD>(data[3]) | static_cast<DWORD>(data[2]) << 8 | static_cast<DWORD>(data[1]) << 16 |
               static_cast<DWORD>(data[0]) << 24;
    return 0;
}

DWORD ReadVaultDateFormat(const wchar_t* vaultName)
{
    SettingsLight settings;
    return settings.GetVaultDateFormat(vaultName);
}
