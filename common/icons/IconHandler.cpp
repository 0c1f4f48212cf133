// AskIconHandler: IExtractIconW or IExtractIconA through COM or the handler's own class factory.
#include "IconHandler.h"
#include <shlobj.h>
#include <shlwapi.h>
#include <shellapi.h>
#include <cstdio>
#include <string>
#include "Registry.h"

namespace {

template <class T>
class ComRef {
public:
    ComRef() = default;
    ComRef(const ComRef&) = delete;
    ComRef& operator=(const ComRef&) = delete;
    ~ComRef()
    {
        if (m_p)
            m_p->Release();
    }
    T* operator->() const { return m_p; }
    T* Get() const { return m_p; }
    void** Put()
    {
        if (m_p)
            m_p->Release();
        m_p = nullptr;
        return reinterpret_cast<void**>(&m_p);
    }

private:
    T* m_p = nullptr;
};

// A library of a handler loaded by hand, freed with its owner.
class HandLoadedLibrary {
public:
    HandLoadedLibrary() = default;
    HandLoadedLibrary(const HandLoadedLibrary&) = delete;
    HandLoadedLibrary& operator=(const HandLoadedLibrary&) = delete;
    ~HandLoadedLibrary()
    {
        if (m_module)
            FreeLibrary(m_module);
    }
    // The library's dependencies are looked for in its own folder first (LOAD_WITH_ALTERED_SEARCH_PATH)
    // rather than by making that folder current: the current folder is the whole process's, and every
    // thread's relative paths and library searches would meet the change. Only an absolute path is taken.
    bool Load(const std::wstring& path)
    {
        if (path.empty() || PathIsRelativeW(path.c_str()))
            return false;
        m_module = LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
        return m_module != nullptr;
    }
    HMODULE Get() const { return m_module; }

private:
    HMODULE m_module = nullptr;
};

bool ParseClassId(const wchar_t* text, CLSID& id)
{
    unsigned int part[11] = {};
    wchar_t rest = 0;
    if (swscanf(text, L"{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}%lc", &part[0], &part[1], &part[2],
                &part[3], &part[4], &part[5], &part[6], &part[7], &part[8], &part[9], &part[10], &rest) != 11)
        return false;
    id.Data1 = part[0];
    id.Data2 = static_cast<USHORT>(part[1]);
    id.Data3 = static_cast<USHORT>(part[2]);
    for (int i = 0; i < 8; ++i)
        id.Data4[i] = static_cast<BYTE>(part[3 + i]);
    return true;
}

// The handler's extractor, wide when it has one, through COM, else through the class factory of its
// in-process server loaded by hand.
bool CreateExtractor(const CLSID& id, const wchar_t* handlerId, HandLoadedLibrary& library,
                     ComRef<IExtractIconW>& wide, ComRef<IExtractIconA>& ansi)
{
    if (SUCCEEDED(CoCreateInstance(id, nullptr, CLSCTX_INPROC_SERVER, IID_IExtractIconW, wide.Put())) ||
        SUCCEEDED(CoCreateInstance(id, nullptr, CLSCTX_INPROC_SERVER, IID_IExtractIconA, ansi.Put())))
        return true;
    Registry server;
    Str serverPath;
    std::wstring key = std::wstring(L"CLSID\\") + handlerId + L"\\InProcServer32";
    if (!server.Open(HKEY_CLASSES_ROOT, key.c_str(), KEY_QUERY_VALUE, false) || !server.QueryString(nullptr, serverPath) ||
        !library.Load(serverPath.Text()))
        return false;
    using GetClassObjectFunc = HRESULT(WINAPI*)(REFCLSID, REFIID, void**);
    auto getClassObject = reinterpret_cast<GetClassObjectFunc>(
        reinterpret_cast<void*>(GetProcAddress(library.Get(), "DllGetClassObject")));
    ComRef<IClassFactory> factory;
    if (!getClassObject || FAILED(getClassObject(id, IID_IClassFactory, factory.Put())) || !factory.Get())
        return false;
    return SUCCEEDED(factory->CreateInstance(nullptr, IID_IExtractIconW, wide.Put())) ||
           SUCCEEDED(factory->CreateInstance(nullptr, IID_IExtractIconA, ansi.Put()));
}

template <class Extractor>
bool LoadFile(Extractor* extractor, const wchar_t* path)
{
    ComRef<IPersistFile> file;
    return SUCCEEDED(extractor->QueryInterface(IID_IPersistFile, file.Put())) && file.Get() &&
           SUCCEEDED(file->Load(path, STGM_READ));
}

std::wstring Widen(const char* text)
{
    int length = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    std::wstring wide(length > 0 ? length : 1, L'\0');
    MultiByteToWideChar(CP_ACP, 0, text, -1, &wide[0], length);
    wide.resize(wcslen(wide.c_str()));
    return wide;
}

constexpr UINT kSmallAndLarge = MAKELONG(32, 16);

const wchar_t* WideText(const wchar_t* text, std::wstring&)
{
    return text;
}

const wchar_t* WideText(const char* text, std::wstring& wide)
{
    wide = Widen(text);
    return wide.c_str();
}

// The location the handler names for the file, its index and flags, and, when the file exists, the icons:
// drawn by the handler for a location that is no file name (GIL_NOTFILENAME), else extracted from the
// location by resource identifier. Char is the handler's text type (wide or ANSI).
template <class Char, class Extractor>
bool AskExtractor(Extractor* extractor, const wchar_t* path, FileIcons& icons)
{
    Char location[MAX_PATH] = {};
    int index = 0;
    UINT flags = 0;
    if (!LoadFile(extractor, path) ||
        FAILED(extractor->GetIconLocation(GIL_FORSHELL, location, MAX_PATH, &index, &flags)) || !location[0])
        return false;
    icons.attributes = flags;
    if (GetFileAttributesW(path) == INVALID_FILE_ATTRIBUTES)
        return true;
    if (flags & GIL_NOTFILENAME) {
        extractor->Extract(location, index, icons.large.Put(), icons.small.Put(), kSmallAndLarge);
    } else {
        std::wstring wide;
        ExtractIconExW(WideText(location, wide), index > 0 ? -index : index, icons.large.Put(), icons.small.Put(), 1);
    }
    return true;
}

}  // namespace

bool AskIconHandler(const wchar_t* handlerId, const wchar_t* path, FileIcons& icons)
{
    CLSID id{};
    bool named = false;
    if (handlerId && path && ParseClassId(handlerId, id)) {
        // The library outlives the extractors made from it: they are released first.
        HandLoadedLibrary library;
        ComRef<IExtractIconW> wide;
        ComRef<IExtractIconA> ansi;
        if (CreateExtractor(id, handlerId, library, wide, ansi))
            named = wide.Get() ? AskExtractor<wchar_t>(wide.Get(), path, icons) : AskExtractor<char>(ansi.Get(), path, icons);
    }
    if (!named) {
        icons.large.Reset();
        icons.small.Reset();
        icons.attributes = 16;
    }
    return named;
}
