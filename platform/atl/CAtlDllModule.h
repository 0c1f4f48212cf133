// CAtlDllModule: the module of an in-process server: its object map and the four exported server functions.
#pragma once
#include "CAtlModule.h"
#include "CComClassFactory.h"

// One creatable class of the server.
struct AtlObjectMapEntry {
    const CLSID* clsid;
    AtlCreatorFunc creator;
    HRESULT (*updateRegistry)(bool doRegister);
};

// The map row of a class built on CComCoClass that declares `static HRESULT UpdateRegistry(bool)`
// (usually running its registration script with CAtlModule::UpdateRegistryFromResource).
// A map ends with an empty row.
template <class T>
constexpr AtlObjectMapEntry AtlObjectEntry()
{
    return {&T::GetObjectCLSID(), &T::CreateInstance, &T::UpdateRegistry};
}

class CAtlDllModule : public CAtlModule {
public:
    // The module of `objectMap` whose dispatch interfaces are described by type library `libid`.
    CAtlDllModule(const AtlObjectMapEntry* objectMap, const GUID& libid);
    // A module that gets its map, instance and type library later, from Init.
    CAtlDllModule() = default;

    void Init(const AtlObjectMapEntry* objectMap, HINSTANCE instance, const GUID& libid);
    // Ends the module: from now on no class of the map is handed out.
    void Term();

    // The bodies of the exported functions of the same names; none lets an exception through.
    // S_OK when no object, class factory or server lock is alive, else S_FALSE.
    HRESULT DllCanUnloadNow() const;
    // A class factory for `clsid`, or CLASS_E_CLASSNOTAVAILABLE when the map does not hold it.
    HRESULT DllGetClassObject(REFCLSID clsid, REFIID riid, void** out) const;
    // Runs every class's registration (the type library is not registered); stops at the first failure.
    HRESULT DllRegisterServer() const;
    // Removes every class's registration; goes on past a failure and returns the first one.
    HRESULT DllUnregisterServer() const;

private:
    const AtlObjectMapEntry* m_objectMap = nullptr;
};
