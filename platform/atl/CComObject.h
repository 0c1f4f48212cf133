// CComObject, CComContainedObject, CComAggObject: the wrappers that give a COM class its IUnknown, plain,
// delegating to an outer unknown, or as the inner unknown of an aggregate.
#pragma once
#include <climits>
#include <new>
#include "CAtlModule.h"
#include "CComObjectRootEx.h"

namespace AtlDetail {
// A count that keeps a reference taken and dropped during FinalRelease from deleting the object again.
constexpr LONG DestructionRefCount = LONG_MAX / 2;

// Sets up the critical section and runs FinalConstruct with one reference held, so that a reference taken
// and dropped inside FinalConstruct does not delete the object.
template <class Root, class Counter>
HRESULT InitialConstruct(Root& root, Counter& counter)
{
    HRESULT hr = root._AtlInitialConstruct();
    if (SUCCEEDED(hr)) {
        counter.InternalAddRef();
        hr = root.FinalConstruct();
        counter.InternalRelease();
    }
    return hr;
}
}

// A stand-alone object of class Base. Each live object holds one lock on the module.
template <class Base>
class CComObject final : public Base {
public:
    CComObject() { _pAtlModule->Lock(); }
    ~CComObject()
    {
        this->m_dwRef = AtlDetail::DestructionRefCount;
        this->FinalRelease();
        _pAtlModule->Unlock();
    }

    STDMETHOD_(ULONG, AddRef)() override { return this->InternalAddRef(); }
    STDMETHOD_(ULONG, Release)() override
    {
        const LONG count = this->InternalRelease();
        if (count == 0)
            delete this;
        return count;
    }
    STDMETHOD(QueryInterface)(REFIID riid, void** out) override
    {
        return AtlInternalQueryInterface<Base>(this, riid, out);
    }

    // Creates an object with no references and runs its FinalConstruct; on failure nothing is left over.
    // Raises std::bad_alloc when memory runs out, like the constructors of Base.
    static HRESULT CreateInstance(CComObject** out)
    {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        auto* object = new CComObject();
        const HRESULT hr = AtlDetail::InitialConstruct(*object, *object);
        if (FAILED(hr)) {
            delete object;
            return hr;
        }
        *out = object;
        return S_OK;
    }

    // The Base object as one interface of its map with one reference: the form the class factory hands out.
    static HRESULT CreateInstance(REFIID riid, void** out)
    {
        CComObject* object = nullptr;
        HRESULT hr = CreateInstance(&object);
        if (FAILED(hr))
            return hr;
        object->InternalAddRef();
        hr = object->QueryInterface(riid, out);
        object->Release();
        return hr;
    }
};

// Base inside an aggregate: every IUnknown call goes to the controlling (outer) unknown.
template <class Base>
class CComContainedObject final : public Base {
public:
    explicit CComContainedObject(IUnknown* outer) { this->m_pOuterUnknown = outer; }

    STDMETHOD_(ULONG, AddRef)() override { return this->m_pOuterUnknown->AddRef(); }
    STDMETHOD_(ULONG, Release)() override { return this->m_pOuterUnknown->Release(); }
    STDMETHOD(QueryInterface)(REFIID riid, void** out) override
    {
        return this->m_pOuterUnknown->QueryInterface(riid, out);
    }
};

// The inner, non-delegating unknown of an aggregated Base: it owns the object and answers IUnknown with
// itself and every other interface of Base's map through the contained object.
template <class Base>
class CComAggObject final : public IUnknown {
public:
    explicit CComAggObject(IUnknown* outer) : m_contained(outer) { _pAtlModule->Lock(); }
    ~CComAggObject()
    {
        m_dwRef = AtlDetail::DestructionRefCount;
        m_contained.FinalRelease();
        _pAtlModule->Unlock();
    }
    CComAggObject(const CComAggObject&) = delete;
    CComAggObject& operator=(const CComAggObject&) = delete;

    LONG InternalAddRef() { return InterlockedIncrement(&m_dwRef); }
    LONG InternalRelease() { return InterlockedDecrement(&m_dwRef); }

    STDMETHOD_(ULONG, AddRef)() override { return InternalAddRef(); }
    STDMETHOD_(ULONG, Release)() override
    {
        const LONG count = InternalRelease();
        if (count == 0)
            delete this;
        return count;
    }
    STDMETHOD(QueryInterface)(REFIID riid, void** out) override
    {
        if (!out)
            return E_POINTER;
        if (IsEqualIID(riid, IID_IUnknown)) {
            *out = static_cast<IUnknown*>(this);
            AddRef();
            return S_OK;
        }
        return AtlInternalQueryInterface<Base>(&m_contained, riid, out);
    }

    // Creates the aggregate for outer and hands out its inner unknown with one reference. COM allows only
    // IUnknown to be asked for when an object is created aggregated.
    static HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** out)
    {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        if (!outer || !IsEqualIID(riid, IID_IUnknown))
            return CLASS_E_NOAGGREGATION;
        auto* object = new CComAggObject(outer);
        const HRESULT hr = AtlDetail::InitialConstruct(object->m_contained, *object);
        if (FAILED(hr)) {
            delete object;
            return hr;
        }
        object->InternalAddRef();
        *out = static_cast<IUnknown*>(object);
        return S_OK;
    }

private:
    LONG m_dwRef = 0;
    CComContainedObject<Base> m_contained;
};
