// The "Sim" object of a macro.
#include "SimControlObject.h"
#include "SimCom.h"
#include "SimControl.h"
#include "SimLog.h"
#include <string>

namespace {

enum SimMember : DISPID { Hang_ = 1, Crash_, ShowDialog_, GrowMemory_, MacroResult_, Log_ };

const struct { const wchar_t* name; DISPID id; } kMembers[] = {
    {L"Hang", Hang_}, {L"Crash", Crash_}, {L"ShowDialog", ShowDialog_},
    {L"GrowMemory", GrowMemory_}, {L"MacroResult", MacroResult_}, {L"Log", Log_},
};

class SimControlObject : public IDispatch
{
public:
    explicit SimControlObject(long* macroResult) : m_macroResult(macroResult) {}

    STDMETHODIMP QueryInterface(REFIID riid, void** out) override
    {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        if (!IsEqualIID(riid, IID_IUnknown) && !IsEqualIID(riid, IID_IDispatch))
            return E_NOINTERFACE;
        *out = static_cast<IDispatch*>(this);
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return InterlockedIncrement(&m_refs); }
    STDMETHODIMP_(ULONG) Release() override
    {
        ULONG refs = InterlockedDecrement(&m_refs);
        if (refs == 0)
            delete this;
        return refs;
    }
    STDMETHODIMP GetTypeInfoCount(UINT* count) override
    {
        if (!count)
            return E_POINTER;
        *count = 0;
        return S_OK;
    }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo** info) override
    {
        if (info)
            *info = nullptr;
        return E_NOTIMPL;
    }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override
    {
        if (!names || !ids || count == 0)
            return E_INVALIDARG;
        for (UINT i = 0; i < count; ++i)
            ids[i] = DISPID_UNKNOWN;
        for (const auto& member : kMembers) {
            if (CompareStringOrdinal(names[0], -1, member.name, -1, TRUE) == CSTR_EQUAL) {
                ids[0] = member.id;
                return count == 1 ? S_OK : DISP_E_UNKNOWNNAME;
            }
        }
        return DISP_E_UNKNOWNNAME;
    }
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT* result, EXCEPINFO*, UINT*) override
    {
        if (result)
            VariantInit(result);
        UINT count = params ? params->cArgs : 0;
        switch (id) {
        case Hang_:
            Hang();
        case Crash_:
            Crash();
        case ShowDialog_: {
            if (count < 1)
                return DISP_E_BADPARAMCOUNT;
            bool owned = count < 2 || Number(params, 1) != 0;
            int answer = ShowDialog(Text(params, 0), owned);
            if (result) {
                result->vt = VT_I4;
                result->lVal = answer;
            }
            return S_OK;
        }
        case GrowMemory_:
            if (count < 1)
                return DISP_E_BADPARAMCOUNT;
            GrowMemory(Number(params, 0));
            return S_OK;
        case MacroResult_:
            if (count < 1)
                return DISP_E_BADPARAMCOUNT;
            *m_macroResult = Number(params, 0);
            SimLog(L"macro result " + std::to_wstring(*m_macroResult));
            return S_OK;
        case Log_:
            if (count < 1)
                return DISP_E_BADPARAMCOUNT;
            SimLog(L"macro log " + Text(params, 0));
            return S_OK;
        default:
            return DISP_E_MEMBERNOTFOUND;
        }
    }

private:
    virtual ~SimControlObject() = default;

    // Argument index from the first; DISPPARAMS holds them last to first.
    static VARIANT* Argument(DISPPARAMS* params, UINT index) { return &params->rgvarg[params->cArgs - 1 - index]; }
    static std::wstring Text(DISPPARAMS* params, UINT index)
    {
        ScopedVariant v;
        if (FAILED(VariantChangeType(v.put(), Argument(params, index), 0, VT_BSTR)))
            return std::wstring();
        return TextOf(v.get().bstrVal);
    }
    static long Number(DISPPARAMS* params, UINT index)
    {
        ScopedVariant v;
        if (FAILED(VariantChangeType(v.put(), Argument(params, index), 0, VT_I4)))
            return 0;
        return v.get().lVal;
    }

    LONG m_refs = 1;
    long* m_macroResult;
};

} // namespace

IDispatch* CreateSimControlObject(long* macroResult)
{
    return new SimControlObject(macroResult);
}
