// SettingsLight: the product's registry keys, its user-interface language, its folders and the
// per-vault keys; ReadVaultDateFormat.
#pragma once
#include <windows.h>
#include "Registry.h"
#include "Str.h"

// The product key, under HKEY_CURRENT_USER and HKEY_LOCAL_MACHINE.
extern const wchar_t ProductKeyName[];

class SettingsLight {
public:
    // Folder kinds of GetFolder.
    enum FolderKind : unsigned {
        InstallFolder = 0,
        SharedFolder = 1,
        InstallFolderAlias = 2,
        UserDataFolder = 3,
        LanguageFileFolder = 4,
        OutsideLibraryFolder = 5,
        FilterFolder = 6,
        InstallFolder64 = 7,
        LanguageFolder = 8,
        HelpFile = 9,
        DefaultDataFolder = 10,
        DefaultCardFolder = 11,
        LanguageFileParentFolder = 12,
        DefaultConfigurationFolder = 13,
        VaultConfigurationsFile = 14,
        HelpViewerProgram = 15,
        InstallFolder32 = 16,
    };

    // Flags of OpenVaultKey: one mode in the low byte, then access and view bits.
    enum VaultKeyFlags : unsigned {
        VaultKeyMachineOnly = 1,
        VaultKeyUserOnly = 2,
        VaultKeyMachineThenUser = 4,
        VaultKeyUserThenMachine = 8,
        VaultKeyRead = 0x100,
        VaultKeyWrite = 0x200,
        VaultKeyMachine32 = 0x400,
    };

    SettingsLight() = default;
    SettingsLight(const SettingsLight&) = delete;
    SettingsLight& operator=(const SettingsLight&) = delete;
    virtual ~SettingsLight() = default;

    // The product key, opened on first use and kept open; null when it cannot be opened (the
    // next call tries again). The user key is created when missing.
    Registry* GetUserKey();
    Registry* GetMachineKey();
    Registry* GetMachineKey32();
    Registry* GetMachineKey64();

    // The user's language code, else the machine's default language ("GB" when there is none);
    // a machine default is copied into the user's settings, best effort.
    Str GetLanguage();
    // The path of a folder kind, ending with a backslash; empty when it is not found.
    Str GetFolder(unsigned kind);
    // Opens the vault's key under "Databases" of the machine key and/or "Vaults" of the user key
    // into key, as the flags say; with a value name, success also needs that value there.
    bool OpenVaultKey(const wchar_t* vaultName, Registry& key, const wchar_t* valueName, bool create,
                      unsigned flags);
    // The vault's date-format code ("DateFmt" of the user's vault key), 0 when it has none.
    DWORD GetVaultDateFormat(const wchar_t* vaultName);

private:
    Registry* OpenedMachineKey(Registry& key, REGSAM viewFlags);
    Str MachineFolder(const wchar_t* valueName);
    Str CachedLocation(Str& cache, Registry* key, const wchar_t* valueName);
    Str UserDataPath();
    Str LanguageFolderPath(const Str& language);

    Registry m_userKey;
    Registry m_machineKey;
    Registry m_machineKey32;
    Registry m_machineKey64;
    Str m_installLocation;
    Str m_sharedLocation;
    Str m_userDataFolder;
    Str m_installLocation32;
    Str m_installLocation64;
};

// GetVaultDateFormat of a SettingsLight made for this one question.
DWORD ReadVaultDateFormat(const wchar_t* vaultName);
