// IconHandlerTest.dll: an icon handler by the file's name: "self..." files get icons the handler extracts
// itself (one per file), "empty..." files no location, every other file its resource 7 by location.
#include <windows.h>
#include <shlobj.h>
#include <shlwapi.h>
#include <new>
#include <string>
#include "IconHandlerTest.h"

// Serves as an in-process COM server whose behaviour the tests steer by file name and read back
// through environment variables. A caller asks DllGetClassObject for the one static factory, which
// creates a Handler. The handler takes its file through Load, and that name then decides what
// GetIconLocation answers and whether Extract is needed. Load therefore has to come before
// GetIconLocation. The load folder, the apartment and the last file go into the process
// environment, where the test program can read them without calling into the library.
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace {

LONG g_objects = 0;

HMODULE ThisModule()
{
    // The linker places __ImageBase at the start of this module, and that address is its HMODULE,
    // so resources and paths come from the library and not from the program that loaded it.
    return reinterpret_cast<HMODULE>(&__ImageBase);
}

class Handler : public IExtractIconW, public IPersistFile {
public:
    Handler() { InterlockedIncrement(&g_objects); }
    virtual ~Handler() { InterlockedDecrement(&g_objects); }

    STDMETHODIMP QueryInterface(REFIID iid, void** out) override
    {
        *out = nullptr;
        // Both bases derive from IUnknown, so one must be picked. IUnknown goes through the
        // IExtractIconW base each time, which keeps the object's identity pointer the same.
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IExtractIconW))
            *out = static_cast<IExtractIconW*>(this);
        else if (IsEqualIID(iid, IID_IPersistFile) || IsEqualIID(iid, IID_IPersist))
            *out = static_cast<IPersistFile*>(this);
        else
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return InterlockedIncrement(&m_count); }
    STDMETHODIMP_(ULONG) Release() override
    {
        LONG count = InterlockedDecrement(&m_count);
        if (count == 0)
            delete this;
        // The count is returned from the local copy because the object may already be deleted
        // here.
        return count;
    }

    STDMETHODIMP GetClassID(CLSID* id) override
    {
        *id = CLSID_TestIconHandler;
        return S_OK;
    }
    STDMETHODIMP IsDirty() override { return S_FALSE; }
    STDMETHODIMP Load(LPCOLESTR path, DWORD) override
    {
        // Keeps the bare name, so "C:\x\self.dvtichandler" becomes "self.dvtichandler" and the
        // prefix checks in GetIconLocation can match at position 0.
        m_file = PathFindFileNameW(path);
        return S_OK;
    }
    STDMETHODIMP Save(LPCOLESTR, BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP SaveCompleted(LPCOLESTR) override { return E_NOTIMPL; }
    STDMETHODIMP GetCurFile(LPOLESTR*) override { return E_NOTIMPL; }

    STDMETHODIMP GetIconLocation(UINT, LPWSTR location, UINT size, int* index, UINT* flags) override
    {
        // Recorded before any branch, so even a file that gets no location shows that the handler
        // was asked.
        SetEnvironmentVariableW(HANDLER_FILE_VARIABLE, m_file.c_str());
        *index = 0;
        *flags = 0;
        location[0] = L'\0';
        if (m_file.rfind(L"empty", 0) == 0)
            return S_OK;
        if (m_file.rfind(L"self", 0) == 0) {
            // GIL_NOTFILENAME tells the caller that the location is no file to load from, so it
            // has to call Extract.
            lstrcpynW(location, L"*", size);
            *flags = GIL_NOTFILENAME | GIL_PERINSTANCE;
            return S_OK;
        }
        GetModuleFileNameW(ThisModule(), location, size);
        *index = 7;
        return S_OK;
    }
    // The low word of sizes is the large icon's edge and the high word the small one's. The icons
    // are loaded without LR_SHARED, so the caller owns them and must destroy them.
    STDMETHODIMP Extract(LPCWSTR, UINT, HICON* large, HICON* small, UINT sizes) override
    {
        *large = static_cast<HICON>(
            LoadImageW(ThisModule(), MAKEINTRESOURCEW(8), IMAGE_ICON, LOWORD(sizes), LOWORD(sizes), 0));
        *small = static_cast<HICON>(
            LoadImageW(ThisModule(), MAKEINTRESOURCEW(8), IMAGE_ICON, HIWORD(sizes), HIWORD(sizes), 0));
        return S_OK;
    }

private:
    // Starts at 1 for the creator, a reference that CreateInstance gives up.
    LONG m_count = 1;
    std::wstring m_file;
};

// Exists once as a static object, so its reference counts are fixed numbers and nothing deletes
// it.
class Factory : public IClassFactory {
public:
    STDMETHODIMP QueryInterface(REFIID iid, void** out) override
    {
        *out = nullptr;
        if (!IsEqualIID(iid, IID_IUnknown) && !IsEqualIID(iid, IID_IClassFactory))
            return E_NOINTERFACE;
        *out = this;
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** out) override
    {
        *out = nullptr;
        if (outer)
            return CLASS_E_NOAGGREGATION;
        Handler* handler = new (std::nothrow) Handler;
        if (!handler)
            return E_OUTOFMEMORY;
        HRESULT result = handler->QueryInterface(iid, out);
        // On success the count went from 1 to 2 and drops to 1, the caller's reference. If the
        // interface is refused it drops from 1 to 0, which deletes the handler.
        handler->Release();
        return result;
    }
    STDMETHODIMP LockServer(BOOL) override { return S_OK; }
};

Factory g_factory;

}  // namespace

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        wchar_t folder[MAX_PATH] = L"";
        GetCurrentDirectoryW(MAX_PATH, folder);
        SetEnvironmentVariableW(HANDLER_FOLDER_VARIABLE, folder);
    }
    return TRUE;
}

extern "C" HRESULT WINAPI DllGetClassObject(REFCLSID id, REFIID iid, void** out)
{
    *out = nullptr;
    APTTYPE type;
    APTTYPEQUALIFIER qualifier;
    // CoGetApartmentType fails on a thread that has no COM apartment. The result is noted before
    // the class identifier is checked.
    SetEnvironmentVariableW(HANDLER_APARTMENT_VARIABLE,
                            SUCCEEDED(CoGetApartmentType(&type, &qualifier)) ? L"com" : L"none");
    if (!IsEqualCLSID(id, CLSID_TestIconHandler))
        return CLASS_E_CLASSNOTAVAILABLE;
    return g_factory.QueryInterface(iid, out);
}

extern "C" HRESULT WINAPI DllCanUnloadNow()
{
    return g_objects == 0 ? S_OK : S_FALSE;
}
