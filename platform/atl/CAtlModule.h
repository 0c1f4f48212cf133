// CAtlModule: the binary's one module object: its lock count, instance, type library identifier and the
// running of registration scripts.
#pragma once
#include <windows.h>
#include <string>
#include "CRegObject.h"

class CAtlModule {
public:
    CAtlModule();
    virtual ~CAtlModule();
    CAtlModule(const CAtlModule&) = delete;
    CAtlModule& operator=(const CAtlModule&) = delete;

    // Live objects, class factories and LockServer calls each hold one lock while they last.
    LONG Lock() { return InterlockedIncrement(&m_nLockCnt); }
    LONG Unlock() { return InterlockedDecrement(&m_nLockCnt); }
    LONG GetLockCount() const { return m_nLockCnt; }

    HINSTANCE GetModuleInstance() const { return m_hInst; }

    // The full path of this module's file. Raises std::bad_alloc when memory runs out.
    HRESULT GetModulePath(std::wstring& path) const;

    // Runs the registration script with resource id `id` (resource type "REGISTRY") of this module,
    // adding its keys when `doRegister` is true and removing them otherwise. The replacements come from
    // AddCommonRGSReplacements. Raises std::bad_alloc when memory runs out.
    HRESULT UpdateRegistryFromResource(UINT id, bool doRegister);

    // The replacement hook: "MODULE" is the full path of this module. A module that needs more names
    // ("APPID") adds them after calling this one.
    virtual HRESULT AddCommonRGSReplacements(CRegObject& registrar);

    GUID m_libid = GUID_NULL;

protected:
    HINSTANCE m_hInst;

private:
    LONG m_nLockCnt = 0;
};

// The module object of this binary; set while it lives. Every binary that creates objects of ours defines
// exactly one (a DLL its CAtlDllModule, a test program a module with an empty object map).
extern CAtlModule* _pAtlModule;
