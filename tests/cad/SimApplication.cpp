// The simulated CAD application's automation object.
#include "SimApplication.h"
#include "MacroRunner.h"
#include "SimCad.h"
#include "SimControl.h"
#include "SimFile.h"
#include "SimFrame.h"
#include "SimLog.h"

namespace {

std::wstring Flag(VARIANT_BOOL value)
{
    return value ? L"true" : L"false";
}

std::wstring LowerExtension(const std::wstring& path)
{
    size_t dot = path.find_last_of(L'.');
    size_t slash = path.find_last_of(L"\\/");
    if (dot == std::wstring::npos || (slash != std::wstring::npos && dot < slash))
        return std::wstring();
    std::wstring extension = path.substr(dot + 1);
    CharLowerBuffW(extension.data(), static_cast<DWORD>(extension.size()));
    return extension;
}

// Native documents by their extension; the exchange formats it imports open as parts.
long DocumentTypeOf(const std::wstring& path)
{
    std::wstring extension = LowerExtension(path);
    if (extension == L"dvxprt")
        return dvDocPart;
    if (extension == L"dvxasm")
        return dvDocAssembly;
    if (extension == L"dvxdrw")
        return dvDocDrawing;
    for (const wchar_t* imported : {L"step", L"stp", L"igs", L"iges", L"sat", L"x_t", L"x_b"})
        if (extension == imported)
            return dvDocPart;
    return dvDocNone;
}

HRESULT ReturnText(const wchar_t* text, BSTR* out)
{
    if (!out)
        return E_POINTER;
    *out = SysAllocString(text);
    return *out ? S_OK : E_OUTOFMEMORY;
}

} // namespace

SimApplication::SimApplication(HWND mainWindow)
    : m_mainWindow(mainWindow), m_events(this, DIID_DDravexaEvents, L"DDravexaEvents")
{
}

void* SimApplication::QueryExtra(REFIID riid)
{
    return IsEqualIID(riid, IID_IConnectionPointContainer) ? static_cast<IConnectionPointContainer*>(&m_events) : nullptr;
}

SimDocument* SimApplication::DocumentAfter(const SimDocument* document) const
{
    for (size_t i = 0; i + 1 < m_documents.size(); ++i)
        if (m_documents[i].Get() == document)
            return m_documents[i + 1].Get();
    return nullptr;
}

void SimApplication::CloseDocuments()
{
    while (!m_documents.empty()) {
        ComPtr<SimDocument> document = m_documents.front();
        m_documents.erase(m_documents.begin());
        document->Close();
    }
    m_active = nullptr;
}

STDMETHODIMP SimApplication::get_Dravexa(IDravexaApp** application)
{
    if (!application)
        return E_POINTER;
    AddRef();
    *application = this;
    return S_OK;
}

STDMETHODIMP SimApplication::RevisionNumber(BSTR* revision)
{
    HRESULT hr = EnterCall(L"RevisionNumber");
    return FAILED(hr) ? hr : ReturnText(ControlRevision().c_str(), revision);
}

STDMETHODIMP SimApplication::get_Visible(VARIANT_BOOL* visible)
{
    if (!visible)
        return E_POINTER;
    *visible = IsWindowVisible(m_mainWindow) ? VARIANT_TRUE : VARIANT_FALSE;
    return EnterCall(L"Visible");
}

STDMETHODIMP SimApplication::put_Visible(VARIANT_BOOL visible)
{
    HRESULT hr = EnterCall(L"Visible", Flag(visible));
    if (SUCCEEDED(hr))
        ShowWindow(m_mainWindow, visible ? SW_SHOW : SW_HIDE);
    return hr;
}

STDMETHODIMP SimApplication::get_Frame(IDravexaFrame** frame)
{
    if (!frame)
        return E_POINTER;
    *frame = nullptr;
    HRESULT hr = EnterCall(L"Frame");
    if (SUCCEEDED(hr))
        *frame = new SimFrame(m_mainWindow);
    return hr;
}

STDMETHODIMP SimApplication::SetUserPreferenceToggle(LONG preference, VARIANT_BOOL value)
{
    HRESULT hr = EnterCall(L"SetUserPreferenceToggle", std::to_wstring(preference) + L" " + Flag(value));
    if (SUCCEEDED(hr))
        m_toggles[preference] = value != VARIANT_FALSE;
    return hr;
}

STDMETHODIMP SimApplication::SetUserPreferenceIntegerValue(LONG preference, LONG value)
{
    HRESULT hr = EnterCall(L"SetUserPreferenceIntegerValue", std::to_wstring(preference) + L" " + std::to_wstring(value));
    if (SUCCEEDED(hr))
        m_integers[preference] = value;
    return hr;
}

STDMETHODIMP SimApplication::ReadPreferenceToggle(LONG preference, VARIANT_BOOL* value)
{
    if (!value)
        return E_POINTER;
    auto found = m_toggles.find(preference);
    *value = found != m_toggles.end() && found->second ? VARIANT_TRUE : VARIANT_FALSE;
    return EnterCall(L"ReadPreferenceToggle", std::to_wstring(preference));
}

STDMETHODIMP SimApplication::AppSwitchA(VARIANT_BOOL on)
{
    return EnterCall(L"AppSwitchA", Flag(on));
}

STDMETHODIMP SimApplication::AppSwitchB(VARIANT_BOOL on)
{
    return EnterCall(L"AppSwitchB", Flag(on));
}

STDMETHODIMP SimApplication::AppOptionSwitch(LONG option, VARIANT_BOOL on)
{
    return EnterCall(L"AppOptionSwitch", std::to_wstring(option) + L" " + Flag(on));
}

STDMETHODIMP SimApplication::CloseEveryDocument(VARIANT_BOOL includeUnsaved)
{
    HRESULT hr = EnterCall(L"CloseEveryDocument", Flag(includeUnsaved));
    if (SUCCEEDED(hr))
        CloseDocuments();
    return hr;
}

STDMETHODIMP SimApplication::QuitApplication()
{
    HRESULT hr = EnterCall(L"QuitApplication");
    if (FAILED(hr))
        return hr;
    CloseDocuments();
    PostQuitMessage(0);   // the message loop ends after this call has been answered
    return S_OK;
}

STDMETHODIMP SimApplication::VersionTexts(BSTR* first, BSTR* second, BSTR* third)
{
    if (!first || !second || !third)
        return E_POINTER;
    *first = *second = *third = nullptr;
    HRESULT hr = EnterCall(L"VersionTexts");
    if (FAILED(hr))
        return hr;
    *first = SysAllocString(SIMCAD_VERSION_TEXT);
    *second = SysAllocString(SIMCAD_REVISION);
    *third = SysAllocString(L"Dravexa 2022 SP0");
    return S_OK;
}

STDMETHODIMP SimApplication::FirstOpenDocument(IDravexaModelDoc** document)
{
    if (!document)
        return E_POINTER;
    *document = nullptr;
    HRESULT hr = EnterCall(L"FirstOpenDocument");
    if (FAILED(hr) || m_documents.empty())
        return hr;
    *document = ComPtr<SimDocument>(m_documents.front()).Detach();
    return S_OK;
}

STDMETHODIMP SimApplication::get_ActiveDoc(IDravexaModelDoc** document)
{
    if (!document)
        return E_POINTER;
    *document = nullptr;
    HRESULT hr = EnterCall(L"ActiveDoc");
    if (FAILED(hr) || !m_active)
        return hr;
    m_active->AddRef();
    *document = m_active;
    return S_OK;
}

STDMETHODIMP SimApplication::OpenDoc(BSTR path, LONG options, IDravexaModelDoc** document)
{
    if (!document)
        return E_POINTER;
    *document = nullptr;
    std::wstring file = TextOf(path);
    HRESULT hr = EnterCall(L"OpenDoc", file + L" " + std::to_wstring(options));
    if (FAILED(hr))
        return hr;
    for (const ComPtr<SimDocument>& open : m_documents) {
        if (CompareStringOrdinal(open->Path().c_str(), -1, file.c_str(), -1, TRUE) == CSTR_EQUAL) {
            ComPtr<SimDocument> again = open;   // an open document is only activated again
            m_active = again.Get();
            m_events.Fire(12, L"ActiveDocChangeNotify");
            *document = again.Detach();
            return S_OK;
        }
    }
    long type = DocumentTypeOf(file);
    std::wstring content;
    if (type == dvDocNone || !ReadTextFile(file, CP_UTF8, content)) {
        SimLog(L"open " + file + L" failed");
        return S_OK;
    }
    ComPtr<SimDocument> opened = Adopt(new SimDocument(this, file, type, content));
    m_documents.push_back(opened);
    m_active = opened.Get();
    m_events.Fire(22, L"DocumentLoadNotify", {opened->Title(), file});
    m_events.Fire(7, L"FileOpenNotify", {file});
    m_events.Fire(12, L"ActiveDocChangeNotify");
    *document = opened.Detach();
    return S_OK;
}

STDMETHODIMP SimApplication::CloseDoc(BSTR name)
{
    std::wstring wanted = TextOf(name);
    HRESULT hr = EnterCall(L"CloseDoc", wanted);
    if (FAILED(hr))
        return hr;
    for (size_t i = 0; i < m_documents.size(); ++i) {
        ComPtr<SimDocument> document = m_documents[i];
        if (CompareStringOrdinal(document->Title().c_str(), -1, wanted.c_str(), -1, TRUE) == CSTR_EQUAL ||
            CompareStringOrdinal(document->Path().c_str(), -1, wanted.c_str(), -1, TRUE) == CSTR_EQUAL) {
            m_documents.erase(m_documents.begin() + i);
            if (m_active == document.Get())
                m_active = m_documents.empty() ? nullptr : m_documents.back().Get();
            document->Close();
            return S_OK;
        }
    }
    SimLog(L"close " + wanted + L" not open");
    return S_FALSE;
}

STDMETHODIMP SimApplication::RunMacroFile(BSTR file, BSTR moduleName, BSTR procedure, VARIANT_BOOL* success)
{
    if (!success)
        return E_POINTER;
    *success = VARIANT_FALSE;
    HRESULT hr = EnterCall(L"RunMacroFile", TextOf(file) + L" " + TextOf(moduleName) + L" " + TextOf(procedure));
    if (FAILED(hr))
        return hr;
    MacroOutcome outcome = RunMacro(this, TextOf(file), TextOf(procedure));
    *success = outcome.errorCode == 0 ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

STDMETHODIMP SimApplication::RunMacroFileReportingError(BSTR file, BSTR moduleName, BSTR procedure, LONG options,
                                                        LONG* errorCode, VARIANT_BOOL* success)
{
    if (!errorCode || !success)
        return E_POINTER;
    *errorCode = 0;
    *success = VARIANT_FALSE;
    HRESULT hr = EnterCall(L"RunMacroFileReportingError", TextOf(file) + L" " + TextOf(moduleName) + L" " +
                                                              TextOf(procedure) + L" " + std::to_wstring(options));
    if (FAILED(hr))
        return hr;
    MacroOutcome outcome = RunMacro(this, TextOf(file), TextOf(procedure));
    *errorCode = outcome.errorCode;
    *success = outcome.errorCode == 0 ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}
