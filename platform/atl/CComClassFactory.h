// CComClassFactory: the class object of one COM class, creating its objects through the class's creator.
#pragma once
#include <windows.h>
#include <unknwn.h>

using AtlCreatorFunc = HRESULT (*)(IUnknown* outer, REFIID riid, void** out);

class CComClassFactory final : public IClassFactory {
public:
    // Creates the factory with one reference; it holds a lock on the module while it lives.
    // Raises std::bad_alloc when memory runs out.
    static IClassFactory* Create(AtlCreatorFunc creator);

    STDMETHOD(QueryInterface)(REFIID riid, void** out) override;
    STDMETHOD_(ULONG, AddRef)() override;
    STDMETHOD_(ULONG, Release)() override;
    STDMETHOD(CreateInstance)(IUnknown* outer, REFIID riid, void** out) override;
    STDMETHOD(LockServer)(BOOL lock) override;

private:
    explicit CComClassFactory(AtlCreatorFunc creator);
    ~CComClassFactory();

    LONG m_refs = 1;
    AtlCreatorFunc m_creator;
};
