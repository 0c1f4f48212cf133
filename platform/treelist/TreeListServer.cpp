// The tree-list library as an in-process COM server: its entry point, class factory and registration.
#include <windows.h>
#include <new>
#include <string>
#include "CXRefTreeListCtrl.h"
#include "TreeListModule.h"
#include "XRefTreeList.h"

namespace TreeListModule {
// Hands COM the tree-list control and decides when the library may be unloaded. DllGetClassObject
// gives out the one static factory, whose CreateInstance makes a CXRefTreeListCtrl. Controls,
// probes and LockServer all move the same counter, and DllCanUnloadNow agrees to unloading only at
// zero. DllMain must have stored the instance handle before registration, since that handle yields
// the path written to the registry.
HINSTANCE instance = nullptr;
static LONG s_locks = 0;
void Lock() { InterlockedIncrement(&s_locks); }
void Unlock() { InterlockedDecrement(&s_locks); }
bool Locked() { return s_locks != 0; }
}

namespace {

// The one class factory: static, so its count only tracks server locks.
class CTreeListFactory : public IClassFactory {
public:
    STDMETHODIMP QueryInterface(REFIID riid, void** out) override
    {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        if (!IsEqualIID(riid, IID_IUnknown) && !IsEqualIID(riid, IID_IClassFactory))
            return E_NOINTERFACE;
        *out = static_cast<IClassFactory*>(this);
        return S_OK;
    }
    // Fixed answers, as the factory is never deleted; Release must not return 0, which would tell
    // a caller the object is gone.
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID riid, void** out) override
    {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        if (outer)
            return CLASS_E_NOAGGREGATION;
        auto* control = new (std::nothrow) CXRefTreeListCtrl;
        if (!control)
            return E_OUTOFMEMORY;
        // The control is born with a count of 1. On success QueryInterface makes it 2 and the
        // Release below leaves the caller's 1; on failure that Release brings it to 0 and deletes
        // the control.
        HRESULT hr = control->QueryInterface(riid, out);
        control->Release();
        return hr;
    }
    STDMETHODIMP LockServer(BOOL lock) override
    {
        if (lock)
            TreeListModule::Lock();
        else
            TreeListModule::Unlock();
        return S_OK;
    }
};

CTreeListFactory s_factory;

std::wstring ClassKeyName()
{
    // A GUID in braces takes 38 characters and a terminator, so 40 is enough.
    wchar_t clsid[40] = {};
    StringFromGUID2(CLSID_XRefTreeListCtrl, clsid, 40);
    return std::wstring(L"CLSID\\") + clsid;
}

// Creates the key or opens an existing one, so registering again overwrites the values. A null
// name sets the key's default value.
LONG SetText(HKEY parent, const wchar_t* subKey, const wchar_t* name, const std::wstring& value)
{
    HKEY key = nullptr;
    LONG rc = RegCreateKeyExW(parent, subKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr);
    if (rc != ERROR_SUCCESS)
        return rc;
    // The size is in bytes and includes the terminator: "Apartment" has 9 characters, so (9 + 1) *
    // 2 = 20 bytes.
    rc = RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                        static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
    return rc;
}

} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        TreeListModule::instance = instance;
        DisableThreadLibraryCalls(instance);
    }
    return TRUE;
}

extern "C" HRESULT WINAPI DllGetClassObject(REFCLSID clsid, REFIID riid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (!IsEqualCLSID(clsid, CLSID_XRefTreeListCtrl))
        return CLASS_E_CLASSNOTAVAILABLE;
    return s_factory.QueryInterface(riid, out);
}

extern "C" HRESULT WINAPI DllCanUnloadNow()
{
    return TreeListModule::Locked() ? S_FALSE : S_OK;
}

extern "C" HRESULT WINAPI DllRegisterServer()
{
    wchar_t path[MAX_PATH] = {};
    DWORD length = GetModuleFileNameW(TreeListModule::instance, path, MAX_PATH);
    // A length equal to the buffer size means the path was cut off, and a cut path must not be
    // registered.
    if (length == 0 || length == MAX_PATH)
        return E_FAIL;
    const std::wstring classKey = ClassKeyName();
    const std::wstring serverKey = classKey + L"\\InprocServer32";
    LONG rc = SetText(HKEY_CLASSES_ROOT, classKey.c_str(), nullptr, L"XRefTreeListCtrl");
    if (rc == ERROR_SUCCESS)
        rc = SetText(HKEY_CLASSES_ROOT, serverKey.c_str(), nullptr, path);
    // Apartment makes COM call the control on the thread of the apartment it was created in, as
    // its window requires.
    if (rc == ERROR_SUCCESS)
        rc = SetText(HKEY_CLASSES_ROOT, serverKey.c_str(), L"ThreadingModel", L"Apartment");
    return HRESULT_FROM_WIN32(rc);
}

extern "C" HRESULT WINAPI DllUnregisterServer()
{
    LONG rc = RegDeleteTreeW(HKEY_CLASSES_ROOT, ClassKeyName().c_str());
    // A key that is already absent counts as success, so unregistering can be repeated.
    return rc == ERROR_FILE_NOT_FOUND ? S_OK : HRESULT_FROM_WIN32(rc);
}
