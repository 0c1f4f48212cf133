// CComObjectRootEx: the reference count, the outer unknown, the critical section and the interface map walk
// that every COM class of ours derives from.
#pragma once
#include <windows.h>
#include <unknwn.h>
#include "CComCriticalSection.h"

// One row of a class's interface map: the interface identifier and how to reach it from the object.
// A class lists its interfaces in a static function GetComMap() that ends with an empty row; the first row
// also answers IUnknown.
template <class T>
struct CComInterfaceEntry {
    const IID* iid;
    void* (*cast)(T* object);
};

// The row for interface I, reached through Via (the base that carries I when two bases derive from it).
template <class T, class I, class Via = I>
constexpr CComInterfaceEntry<T> ComInterface()
{
    return {&__uuidof(I), [](T* object) -> void* { return static_cast<Via*>(object); }};
}

// Looks riid up in T's interface map; on success *out holds the interface with one reference added
// through the object's own (possibly delegating) AddRef.
template <class T>
HRESULT AtlInternalQueryInterface(T* object, REFIID riid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    const CComInterfaceEntry<T>* map = T::GetComMap();
    for (const CComInterfaceEntry<T>* entry = map; entry->iid; ++entry) {
        if (IsEqualIID(riid, *entry->iid) || (entry == map && IsEqualIID(riid, IID_IUnknown))) {
            *out = entry->cast(object);
            static_cast<IUnknown*>(*out)->AddRef();
            return S_OK;
        }
    }
    return E_NOINTERFACE;
}

class CComObjectRootBase {
public:
    CComObjectRootBase() = default;
    CComObjectRootBase(const CComObjectRootBase&) = delete;
    CComObjectRootBase& operator=(const CComObjectRootBase&) = delete;

    // Overridables: FinalConstruct runs once the object is built, before it is handed out; a failure
    // destroys the object. FinalRelease runs when the last reference goes, before the members are destroyed.
    HRESULT FinalConstruct() { return S_OK; }
    void FinalRelease() {}

    // The controlling unknown of an aggregated object, or null.
    IUnknown* m_pOuterUnknown = nullptr;

protected:
    LONG m_dwRef = 0;
};

template <class ThreadModel>
class CComObjectRootEx : public CComObjectRootBase {
public:
    using ThreadModelType = ThreadModel;

    LONG InternalAddRef() { return ThreadModel::Increment(&m_dwRef); }
    LONG InternalRelease() { return ThreadModel::Decrement(&m_dwRef); }
    void Lock() { m_critsec.Lock(); }
    void Unlock() { m_critsec.Unlock(); }

    // Called by the creating wrapper before FinalConstruct.
    HRESULT _AtlInitialConstruct() { return m_critsec.Init(); }

protected:
    typename ThreadModel::CriticalSection m_critsec;
};
