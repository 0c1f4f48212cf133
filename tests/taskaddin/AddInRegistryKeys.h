// The keys that DVTaskAddIn's registration writes under HKEY_CLASSES_ROOT, and reading them back.
#pragma once
#include <windows.h>
#include <optional>
#include <string>

#define DVTASKADDIN_CLSID L"{1C08572F-2B78-4402-80F3-94032E78F5B1}"
#define DVTASKADDIN_LIBID L"{40C8DCE6-E7D3-4CAE-9782-81FF552C9FD6}"
#define DVTASKADDIN_APPID L"{8B28AA19-75B1-4510-8020-E1814CE9812E}"

// One value of the registration; `text` null means the module path, found at run time.
struct AddInRegistryValue {
    const wchar_t* key;
    const wchar_t* name;
    const wchar_t* text;
};

const AddInRegistryValue AddInRegistryValues[] = {
    {L"DVTaskAddIn.DVTaskAddIn.1", nullptr, L"DVTaskAddIn Class"},
    {L"DVTaskAddIn.DVTaskAddIn.1\\CLSID", nullptr, DVTASKADDIN_CLSID},
    {L"DVTaskAddIn.DVTaskAddIn", nullptr, L"DVTaskAddIn Class"},
    {L"DVTaskAddIn.DVTaskAddIn\\CLSID", nullptr, DVTASKADDIN_CLSID},
    {L"DVTaskAddIn.DVTaskAddIn\\CurVer", nullptr, L"DVTaskAddIn.DVTaskAddIn.1"},
    {L"CLSID\\" DVTASKADDIN_CLSID, nullptr, L"DVTaskAddIn Class"},
    {L"CLSID\\" DVTASKADDIN_CLSID "\\ProgID", nullptr, L"DVTaskAddIn.DVTaskAddIn.1"},
    {L"CLSID\\" DVTASKADDIN_CLSID "\\VersionIndependentProgID", nullptr, L"DVTaskAddIn.DVTaskAddIn"},
    {L"CLSID\\" DVTASKADDIN_CLSID "\\InprocServer32", nullptr, nullptr},
    {L"CLSID\\" DVTASKADDIN_CLSID "\\InprocServer32", L"ThreadingModel", L"Both"},
    {L"CLSID\\" DVTASKADDIN_CLSID, L"AppID", DVTASKADDIN_APPID},
    {L"CLSID\\" DVTASKADDIN_CLSID "\\TypeLib", nullptr, DVTASKADDIN_LIBID},
};

// The empty key of the registration.
const wchar_t AddInProgrammableKey[] = L"CLSID\\" DVTASKADDIN_CLSID "\\Programmable";

// Keys that must never be written: the AppID script is never run, the type library never registered.
const wchar_t* const AddInKeysNeverWritten[] = {
    L"AppID\\" DVTASKADDIN_APPID,
    L"AppID\\DVTaskAddIn.DLL",
    L"TypeLib\\" DVTASKADDIN_LIBID,
};

inline bool ClassesKeyExists(const wchar_t* key)
{
    HKEY opened;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, key, 0, KEY_READ, &opened) != ERROR_SUCCESS)
        return false;
    RegCloseKey(opened);
    return true;
}

inline std::optional<std::wstring> ClassesText(const wchar_t* key, const wchar_t* name)
{
    wchar_t buffer[1024];
    DWORD size = sizeof(buffer);
    if (RegGetValueW(HKEY_CLASSES_ROOT, key, name, RRF_RT_REG_SZ, nullptr, buffer, &size) != ERROR_SUCCESS)
        return std::nullopt;
    return std::wstring(buffer);
}
