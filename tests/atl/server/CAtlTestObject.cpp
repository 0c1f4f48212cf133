// CAtlTestObject: methods that report what the ATL and MFC layers did for the call.
#include "CAtlTestObject.h"
#include <stdexcept>
#include "CAtlTestApp.h"
#include "ComBoundary.h"
#include "ComFailure.h"

HRESULT CAtlTestObject::UpdateRegistry(bool doRegister)
{
    return _pAtlModule->UpdateRegistryFromResource(101, doRegister);
}

HRESULT CAtlTestObject::FinalConstruct()
{
    // The state is recorded at this moment, so that Constructed can later tell whether the lock
    // was ready before FinalConstruct ran.
    m_constructed = m_critsec.IsInitialized();
    return S_OK;
}

STDMETHODIMP CAtlTestObject::Add(LONG a, LONG b, LONG* sum)
{
    if (!sum)
        return E_POINTER;
    *sum = a + b;
    return S_OK;
}

STDMETHODIMP CAtlTestObject::RunsInOwnState(VARIANT_BOOL* own)
{
    // Switches to this module's state until the method returns, on the null check's early return
    // too.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    if (!own)
        return E_POINTER;
    // Instance handle, resource handle and application object must all be this module's, and
    // m_started shows that InitInstance ran.
    const bool ownState = AfxGetInstanceHandle() == _pAtlModule->GetModuleInstance() &&
                          AfxGetResourceHandle() == _pAtlModule->GetModuleInstance() && AfxGetApp() == &theApp &&
                          theApp.m_hInstance == _pAtlModule->GetModuleInstance() && theApp.m_started;
    *own = ownState ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

STDMETHODIMP CAtlTestObject::LeftInOwnState(VARIANT_BOOL* own)
{
    // This method must not switch the state itself: it reports the state the caller runs in, which
    // shows whether an earlier call restored it.
    if (!own)
        return E_POINTER;
    *own = AfxGetModuleState() == AfxGetStaticModuleState() ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

STDMETHODIMP CAtlTestObject::Fail(LONG code)
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    // Exceptions thrown in the lambda become the returned HRESULT here instead of leaving the COM
    // method.
    return ComBoundary([&]() -> HRESULT {
        // Code 0 selects an exception that carries no HRESULT, to exercise the boundary's other
        // path.
        if (code == 0)
            throw std::runtime_error("not a COM failure");
        ThrowComError(code, L"Failure asked for by the test.");
        return S_OK;
    });
}

STDMETHODIMP CAtlTestObject::Constructed(VARIANT_BOOL* done)
{
    if (!done)
        return E_POINTER;
    *done = m_constructed ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}
