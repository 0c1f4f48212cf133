// CComCoClass: what makes a COM class creatable by its class identifier: stand-alone or aggregated.
#pragma once
#include "CComObject.h"

template <class T, const CLSID* pclsid>
class CComCoClass {
public:
    static const CLSID& GetObjectCLSID() { return *pclsid; }

    // Creates a T for the class factory: a CComObject, or a CComAggObject when `outer` is given (then only
    // IUnknown may be asked for). Raises std::bad_alloc when memory runs out.
    static HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** out)
    {
        if (outer)
            return CComAggObject<T>::CreateInstance(outer, riid, out);
        return CComObject<T>::CreateInstance(riid, out);
    }
};
