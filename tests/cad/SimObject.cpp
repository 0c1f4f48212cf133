// The type information of the executable's own type library, loaded once.
#include "SimObject.h"
#include <map>

namespace {

struct GuidLess
{
    bool operator()(const GUID& a, const GUID& b) const { return memcmp(&a, &b, sizeof(GUID)) < 0; }
};

ITypeLib* OwnTypeLib()
{
    static ITypeLib* lib = [] {
        wchar_t path[MAX_PATH];
        GetModuleFileNameW(nullptr, path, MAX_PATH);
        ITypeLib* tl = nullptr;
        LoadTypeLibEx(path, REGKIND_NONE, &tl);
        return tl;
    }();
    return lib;
}

} // namespace

ITypeInfo* InterfaceTypeInfo(REFIID iid)
{
    static std::map<GUID, ITypeInfo*, GuidLess> cache;   // kept for the life of the process
    auto found = cache.find(iid);
    if (found != cache.end())
        return found->second;
    ITypeLib* lib = OwnTypeLib();
    ITypeInfo* info = nullptr;
    if (!lib || FAILED(lib->GetTypeInfoOfGuid(iid, &info)))
        return nullptr;
    TYPEATTR* attr = nullptr;
    if (SUCCEEDED(info->GetTypeAttr(&attr))) {
        bool dualDispatch = attr->typekind == TKIND_DISPATCH && (attr->wTypeFlags & TYPEFLAG_FDUAL);
        info->ReleaseTypeAttr(attr);
        HREFTYPE ref = 0;
        ITypeInfo* part = nullptr;
        if (dualDispatch && SUCCEEDED(info->GetRefTypeOfImplType(-1, &ref)) && SUCCEEDED(info->GetRefTypeInfo(ref, &part))) {
            info->Release();
            info = part;
        }
    }
    cache[iid] = info;
    return info;
}
