// Registration of the simulated CAD application.
#include "SimRegistration.h"
#include "Dravexa.h"
#include "SimCad.h"
#include <oleauto.h>
#include <string>

namespace {

std::wstring ExePath()
{
    wchar_t path[MAX_PATH];
    DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
    return std::wstring(path, n);
}

std::wstring ClassIdText()
{
    wchar_t text[40];
    StringFromGUID2(CLSID_DravexaApplication, text, 40);
    return text;
}

std::wstring TypeLibIdText()
{
    wchar_t text[40];
    StringFromGUID2(LIBID_Dravexa, text, 40);
    return text;
}

LSTATUS SetText(const std::wstring& key, const wchar_t* name, const std::wstring& value)
{
    return RegSetKeyValueW(HKEY_LOCAL_MACHINE, key.c_str(), name, REG_SZ, value.c_str(),
                           static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
}

} // namespace

HRESULT RegisterServer()
{
    const std::wstring classes = L"SOFTWARE\\Classes\\";
    const std::wstring clsid = ClassIdText();
    const std::wstring classKey = classes + L"CLSID\\" + clsid;
    const std::wstring exe = ExePath();
    const std::wstring folder = exe.substr(0, exe.find_last_of(L'\\'));
    const struct { std::wstring key; const wchar_t* name; std::wstring value; } values[] = {
        {classes + SIMCAD_PROGID, nullptr, L"Dravexa Application"},
        {classes + SIMCAD_PROGID L"\\CLSID", nullptr, clsid},
        {classes + SIMCAD_PROGID L"\\CurVer", nullptr, SIMCAD_VERSIONED_PROGID},
        {classes + SIMCAD_VERSIONED_PROGID, nullptr, L"Dravexa Application"},
        {classes + SIMCAD_VERSIONED_PROGID L"\\CLSID", nullptr, clsid},
        {classKey, nullptr, L"Dravexa Application"},
        {classKey + L"\\LocalServer32", nullptr, exe},
        {classKey + L"\\ProgID", nullptr, SIMCAD_VERSIONED_PROGID},
        {classKey + L"\\VersionIndependentProgID", nullptr, SIMCAD_PROGID},
        {classKey + L"\\TypeLib", nullptr, TypeLibIdText()},
        {SIMCAD_SETUP_KEY, L"Dravex Folder", folder},
    };
    for (const auto& v : values)
        if (LSTATUS status = SetText(v.key, v.name, v.value))
            return HRESULT_FROM_WIN32(status);
    ITypeLib* lib = nullptr;
    HRESULT hr = LoadTypeLibEx(exe.c_str(), REGKIND_REGISTER, &lib);
    if (lib)
        lib->Release();
    return hr;
}

HRESULT UnregisterServer()
{
    const std::wstring classes = L"SOFTWARE\\Classes\\";
    for (const std::wstring& key : {classes + SIMCAD_PROGID, classes + SIMCAD_VERSIONED_PROGID,
                                    classes + L"CLSID\\" + ClassIdText(), std::wstring(SIMCAD_SETUP_KEY)})
        RegDeleteTreeW(HKEY_LOCAL_MACHINE, key.c_str());
    HRESULT hr = UnRegisterTypeLib(LIBID_Dravexa, SIMCAD_MAJOR, SIMCAD_MINOR, LOCALE_NEUTRAL, SYS_WIN64);
    return hr == TYPE_E_REGISTRYACCESS ? S_OK : hr;
}
