// Runs a macro file in the VBScript engine.
#include "MacroRunner.h"
#include "SimCom.h"
#include "SimControl.h"
#include "SimControlObject.h"
#include "SimFile.h"
#include "SimLog.h"
#include <activscp.h>
#include <cwchar>

namespace {

const CLSID CLSID_VBScriptEngine = {0xB54F3741, 0x5B07, 0x11CF, {0xA4, 0xB0, 0x00, 0xAA, 0x00, 0x4A, 0x55, 0xE8}};

// The engine's site: hands out the named items and keeps the first error the engine reports.
class ScriptSite : public IActiveScriptSite
{
public:
    ScriptSite(IDispatch* application, IDispatch* sim) : m_application(application), m_sim(sim) {}
    ScriptSite(const ScriptSite&) = delete;
    ScriptSite& operator=(const ScriptSite&) = delete;

    bool HasError() const { return m_hasError; }
    const std::wstring& ErrorText() const { return m_errorText; }

    STDMETHODIMP QueryInterface(REFIID riid, void** out) override
    {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        if (!IsEqualIID(riid, IID_IUnknown) && !IsEqualIID(riid, IID_IActiveScriptSite))
            return E_NOINTERFACE;
        *out = static_cast<IActiveScriptSite*>(this);
        return S_OK;
    }
    // Lives on the stack of RunMacro, which outlives the engine.
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }

    STDMETHODIMP GetLCID(LCID*) override { return E_NOTIMPL; }
    STDMETHODIMP GetItemInfo(LPCOLESTR name, DWORD mask, IUnknown** item, ITypeInfo** info) override
    {
        if (info)
            *info = nullptr;
        if (item)
            *item = nullptr;
        if (!(mask & SCRIPTINFO_IUNKNOWN) || !item)
            return TYPE_E_ELEMENTNOTFOUND;
        IDispatch* found = nullptr;
        if (CompareStringOrdinal(name, -1, L"Application", -1, TRUE) == CSTR_EQUAL)
            found = m_application;
        else if (CompareStringOrdinal(name, -1, L"Sim", -1, TRUE) == CSTR_EQUAL)
            found = m_sim;
        if (!found)
            return TYPE_E_ELEMENTNOTFOUND;
        found->AddRef();
        *item = found;
        return S_OK;
    }
    STDMETHODIMP GetDocVersionString(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP OnScriptTerminate(const VARIANT*, const EXCEPINFO*) override { return S_OK; }
    STDMETHODIMP OnStateChange(SCRIPTSTATE) override { return S_OK; }
    STDMETHODIMP OnScriptError(IActiveScriptError* error) override
    {
        if (m_hasError || !error)
            return S_OK;
        m_hasError = true;
        ScopedExcepInfo info;
        DWORD context = 0;
        ULONG line = 0;
        LONG column = 0;
        error->GetExceptionInfo(info.put());
        error->GetSourcePosition(&context, &line, &column);
        wchar_t text[64];
        swprintf(text, 64, L"line %lu 0x%08lX ", line + 1, static_cast<unsigned long>(info.get().scode));
        m_errorText = text + TextOf(info.get().bstrDescription);
        return S_OK;
    }
    STDMETHODIMP OnEnterScript() override { return S_OK; }
    STDMETHODIMP OnLeaveScript() override { return S_OK; }

private:
    IDispatch* m_application;
    IDispatch* m_sim;
    bool m_hasError = false;
    std::wstring m_errorText;
};

MacroOutcome Fail(long code, const std::wstring& why)
{
    SimLog(L"macro error " + std::to_wstring(code) + L" " + why);
    MacroOutcome outcome;
    outcome.errorCode = code;
    return outcome;
}

} // namespace

MacroOutcome RunMacro(IDispatch* application, const std::wstring& file, const std::wstring& procedure)
{
    std::wstring text;
    if (!ReadTextFile(file, CP_ACP, text))
        return Fail(1, L"cannot read " + file);
    long macroResult = 0;
    ComPtr<IDispatch> sim = Adopt(CreateSimControlObject(&macroResult));
    ScriptSite site(application, sim.Get());
    ComPtr<IActiveScript> engine;
    HRESULT hr = CoCreateInstance(CLSID_VBScriptEngine, nullptr, CLSCTX_INPROC_SERVER, IID_IActiveScript, &engine);
    ComPtr<IActiveScriptParse> parser = QueryAs<IActiveScriptParse>(engine);
    if (FAILED(hr) || !parser)
        return Fail(12, L"no VBScript engine");
    parser->InitNew();
    engine->SetScriptSite(&site);
    engine->AddNamedItem(L"Application", SCRIPTITEM_ISVISIBLE);
    engine->AddNamedItem(L"Sim", SCRIPTITEM_ISVISIBLE);
    engine->SetScriptState(SCRIPTSTATE_STARTED);
    ScopedExcepInfo exception;
    hr = parser->ParseScriptText(text.c_str(), nullptr, nullptr, nullptr, 0, 0, 0, nullptr, exception.put());
    MacroOutcome outcome;
    if (FAILED(hr) || site.HasError()) {
        outcome = Fail(site.HasError() ? 8 : 12, site.ErrorText());
    } else {
        ComPtr<IDispatch> module;
        DISPID id = DISPID_UNKNOWN;
        LPOLESTR name = const_cast<LPOLESTR>(procedure.c_str());
        engine->GetScriptDispatch(nullptr, &module);
        if (!module || FAILED(module->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &id))) {
            outcome = Fail(6, L"no procedure " + procedure);
        } else {
            DISPPARAMS none = {nullptr, nullptr, 0, 0};
            ScopedVariant result;
            ScopedExcepInfo error;
            hr = module->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &none, result.put(), error.put(),
                                nullptr);
            if (FAILED(hr) || site.HasError())
                outcome = Fail(12, site.ErrorText());
            else if (macroResult != 0)
                outcome = Fail(macroResult, L"reported by the macro");
            else if (long controlled = ControlMacroError())
                outcome = Fail(controlled, L"from the control file");
            else
                SimLog(L"macro done");
        }
    }
    engine->Close();
    return outcome;
}
