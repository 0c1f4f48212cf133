// CAtlTestObject: the one COM class of the ATL test server.
#pragma once
#include "AtlTestServer.h"
#include "CComCoClass.h"
#include "CComObjectRootEx.h"
#include "IDispatchImpl.h"

// The trailing 1 and 0 are the type library version that IDispatchImpl looks up for its type
// information.
class CAtlTestObject : public CComObjectRootEx<CComMultiThreadModel>,
                       public CComCoClass<CAtlTestObject, &CLSID_AtlTestObject>,
                       public IDispatchImpl<IAtlTestObject, &IID_IAtlTestObject, &LIBID_AtlTestLib, 1, 0> {
public:
    static const CComInterfaceEntry<CAtlTestObject>* GetComMap()
    {
        // One table serves all instances. The IDispatch entry is reached through IAtlTestObject,
        // and the empty entry ends the table, so new interfaces go before it.
        static const CComInterfaceEntry<CAtlTestObject> map[] = {
            ComInterface<CAtlTestObject, IAtlTestObject>(),
            ComInterface<CAtlTestObject, IDispatch, IAtlTestObject>(),
            {},
        };
        return map;
    }
    static HRESULT UpdateRegistry(bool doRegister);

    HRESULT FinalConstruct();

    STDMETHOD(Add)(LONG a, LONG b, LONG* sum) override;
    STDMETHOD(RunsInOwnState)(VARIANT_BOOL* own) override;
    STDMETHOD(LeftInOwnState)(VARIANT_BOOL* own) override;
    STDMETHOD(Fail)(LONG code) override;
    STDMETHOD(Constructed)(VARIANT_BOOL* done) override;

private:
    // Written in FinalConstruct and read by Constructed; it stays false if FinalConstruct never
    // ran.
    bool m_constructed = false;
};
