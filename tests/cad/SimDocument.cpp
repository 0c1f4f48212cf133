// A simulated open document and its model view.
#include "SimDocument.h"
#include "SimApplication.h"
#include "SimControl.h"
#include "SimFile.h"
#include "SimLog.h"
#include <sstream>

namespace {

REFIID DocumentEvents(long type)
{
    return type == dvDocAssembly ? DIID_DAssemblyDocEvents : type == dvDocDrawing ? DIID_DDrawingDocEvents : DIID_DPartDocEvents;
}

const wchar_t* DocumentEventsName(long type)
{
    return type == dvDocAssembly ? L"DAssemblyDocEvents" : type == dvDocDrawing ? L"DDrawingDocEvents" : L"DPartDocEvents";
}

HRESULT ReturnText(const std::wstring& text, BSTR* out)
{
    if (!out)
        return E_POINTER;
    *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return *out ? S_OK : E_OUTOFMEMORY;
}

size_t FindName(const std::vector<std::wstring>& names, BSTR name)
{
    for (size_t i = 0; i < names.size(); ++i)
        if (CompareStringOrdinal(names[i].c_str(), -1, name ? name : L"", -1, TRUE) == CSTR_EQUAL)
            return i;
    return names.size();
}

} // namespace

SimModelView::SimModelView() : m_events(this, DIID_DModelViewEvents, L"DModelViewEvents") {}

void* SimModelView::QueryExtra(REFIID riid)
{
    return IsEqualIID(riid, IID_IConnectionPointContainer) ? static_cast<IConnectionPointContainer*>(&m_events) : nullptr;
}

STDMETHODIMP SimModelView::NextModelView(IDravexaModelView** next)
{
    if (!next)
        return E_POINTER;
    *next = nullptr;   // a document has one model view
    return EnterCall(L"NextModelView");
}

void SimModelView::FirePrint()
{
    m_events.Fire(10, L"PrintNotify");
}

void SimModelView::Close()
{
    m_events.Disconnect();
}

SimDocument::SimDocument(SimApplication* application, std::wstring path, long type, const std::wstring& content)
    : m_application(application), m_path(std::move(path)), m_type(type), m_view(Adopt(new SimModelView)),
      m_pageSetup(Adopt(new SimPageSetup)), m_events(this, DocumentEvents(type), DocumentEventsName(type))
{
    size_t slash = m_path.find_last_of(L"\\/");
    m_title = slash == std::wstring::npos ? m_path : m_path.substr(slash + 1);
    std::wistringstream lines(content);
    std::wstring line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == L'\r')
            line.pop_back();
        if (line.rfind(L"configuration ", 0) == 0) {
            m_configurations.push_back(line.substr(14));
        } else if (line.rfind(L"sheet ", 0) == 0) {
            m_sheets.push_back(line.substr(6));
            m_sheetViews.push_back(Adopt(new SimDrawingView(m_sheets.back() + L" View")));
        } else if (line.rfind(L"note ", 0) == 0 && !m_sheetViews.empty()) {
            std::wstring texts = line.substr(5);
            size_t bar = texts.find(L'|');
            std::wstring second = bar == std::wstring::npos ? texts : texts.substr(bar + 1);
            m_sheetViews.back()->AddNote(Adopt(new SimNote(texts.substr(0, bar), second)));
        }
    }
    if (IsDrawing() && m_sheets.empty()) {
        m_sheets.push_back(L"Sheet1");
        m_sheetViews.push_back(Adopt(new SimDrawingView(L"Sheet1 View")));
    }
    if (!IsDrawing() && m_configurations.empty())
        m_configurations.push_back(L"Default");
}

void SimDocument::Close()
{
    m_events.Fire(2, L"DestroyNotify");
    m_events.Disconnect();
    m_view->Close();
}

STDMETHODIMP SimDocument::QueryInterface(REFIID riid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) || IsEqualIID(riid, IID_IDravexaModelDoc) ||
        (IsDrawing() && IsEqualIID(riid, IID_IDravexaDrawingDoc)))
        *out = static_cast<IDravexaDrawingDoc*>(this);
    else if (IsEqualIID(riid, IID_IConnectionPointContainer))
        *out = static_cast<IConnectionPointContainer*>(&m_events);
    else
        return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

REFIID SimDocument::DispatchIid() const
{
    return IsDrawing() ? IID_IDravexaDrawingDoc : IID_IDravexaModelDoc;
}

STDMETHODIMP SimDocument::GetType(LONG* type)
{
    if (!type)
        return E_POINTER;
    *type = m_type;
    return EnterCall(L"GetType", m_title);
}

STDMETHODIMP SimDocument::GetPathName(BSTR* path)
{
    HRESULT hr = EnterCall(L"GetPathName", m_title);
    return FAILED(hr) ? hr : ReturnText(m_path, path);
}

STDMETHODIMP SimDocument::GetTitle(BSTR* title)
{
    HRESULT hr = EnterCall(L"GetTitle", m_title);
    return FAILED(hr) ? hr : ReturnText(m_title, title);
}

STDMETHODIMP SimDocument::NextOpenDocument(IDravexaModelDoc** next)
{
    if (!next)
        return E_POINTER;
    *next = nullptr;
    HRESULT hr = EnterCall(L"NextOpenDocument", m_title);
    if (FAILED(hr))
        return hr;
    if (SimDocument* after = m_application->DocumentAfter(this)) {
        after->AddRef();
        *next = after;
    }
    return S_OK;
}

STDMETHODIMP SimDocument::FirstModelView(IDravexaModelView** view)
{
    if (!view)
        return E_POINTER;
    *view = nullptr;
    HRESULT hr = EnterCall(L"FirstModelView", m_title);
    if (FAILED(hr))
        return hr;
    *view = ComPtr<SimModelView>(m_view).Detach();
    return S_OK;
}

STDMETHODIMP SimDocument::get_ConfigurationManager(IDravexaConfigurationManager** manager)
{
    if (!manager)
        return E_POINTER;
    *manager = nullptr;
    HRESULT hr = EnterCall(L"ConfigurationManager", m_title);
    if (FAILED(hr) || IsDrawing())
        return hr;
    *manager = new SimConfigurationManager(m_configurations[m_activeConfiguration]);
    return S_OK;
}

STDMETHODIMP SimDocument::GetConfigurationNames(VARIANT* names)
{
    HRESULT hr = EnterCall(L"GetConfigurationNames", m_title);
    return FAILED(hr) ? hr : MakeTextArray(m_configurations, names);
}

STDMETHODIMP SimDocument::ShowConfiguration(BSTR name, VARIANT_BOOL* shown)
{
    if (!shown)
        return E_POINTER;
    *shown = VARIANT_FALSE;
    HRESULT hr = EnterCall(L"ShowConfiguration", TextOf(name));
    if (FAILED(hr))
        return hr;
    size_t found = FindName(m_configurations, name);
    if (found < m_configurations.size()) {
        m_activeConfiguration = found;
        *shown = VARIANT_TRUE;
    }
    return S_OK;
}

STDMETHODIMP SimDocument::SaveAs(BSTR path, VARIANT_BOOL* saved)
{
    if (!saved)
        return E_POINTER;
    *saved = VARIANT_FALSE;
    std::wstring target = TextOf(path);
    HRESULT hr = EnterCall(L"SaveAs", target);
    if (FAILED(hr))
        return hr;
    // The events come first: a listener may remove an old file of that name before it is written.
    m_events.Fire(7, L"FileSaveAsNotify", {target});
    if (m_type == dvDocPart)
        m_events.Fire(76, L"FileSaveAsNotify2", {target});
    else if (m_type == dvDocAssembly)
        m_events.Fire(94, L"FileSaveAsNotify2", {target});
    std::wstring content = L"source " + m_path + L"\r\n";
    content += IsDrawing() ? L"sheet " + m_sheets[m_currentSheet] : L"configuration " + m_configurations[m_activeConfiguration];
    DWORD error = WriteTextFile(target, content + L"\r\n");
    SimLog(error ? L"saved " + target + L" failed " + std::to_wstring(error) : L"saved " + target);
    *saved = error ? VARIANT_FALSE : VARIANT_TRUE;
    return S_OK;
}

STDMETHODIMP SimDocument::get_PageSetup(IDravexaPageSetup** setup)
{
    if (!setup)
        return E_POINTER;
    *setup = nullptr;
    HRESULT hr = EnterCall(L"PageSetup", m_title);
    if (FAILED(hr))
        return hr;
    *setup = ComPtr<SimPageSetup>(m_pageSetup).Detach();
    return S_OK;
}

STDMETHODIMP SimDocument::PrintOut(BSTR printer, LONG copies)
{
    HRESULT hr = EnterCall(L"PrintOut", TextOf(printer) + L" " + std::to_wstring(copies));
    if (SUCCEEDED(hr))
        m_view->FirePrint();
    return hr;
}

STDMETHODIMP SimDocument::GetCurrentSheet(IDravexaSheet** sheet)
{
    if (!sheet)
        return E_POINTER;
    *sheet = nullptr;
    HRESULT hr = EnterCall(L"GetCurrentSheet", m_title);
    if (FAILED(hr))
        return hr;
    if (!IsDrawing())
        return E_NOINTERFACE;
    *sheet = new SimSheet(m_sheets[m_currentSheet]);
    return S_OK;
}

STDMETHODIMP SimDocument::GetSheetNames(VARIANT* names)
{
    HRESULT hr = EnterCall(L"GetSheetNames", m_title);
    return FAILED(hr) ? hr : MakeTextArray(m_sheets, names);
}

STDMETHODIMP SimDocument::ActivateSheet(BSTR name, VARIANT_BOOL* activated)
{
    if (!activated)
        return E_POINTER;
    *activated = VARIANT_FALSE;
    HRESULT hr = EnterCall(L"ActivateSheet", TextOf(name));
    if (FAILED(hr))
        return hr;
    size_t found = FindName(m_sheets, name);
    if (found < m_sheets.size()) {
        m_currentSheet = found;
        *activated = VARIANT_TRUE;
    }
    return S_OK;
}

STDMETHODIMP SimDocument::SheetViewArrays(VARIANT* viewsPerSheet)
{
    HRESULT hr = EnterCall(L"SheetViewArrays", m_title);
    if (FAILED(hr))
        return hr;
    std::vector<std::wstring> none(m_sheetViews.size());
    hr = MakeTextArray(none, viewsPerSheet);   // one element per sheet, filled below
    for (LONG i = 0; SUCCEEDED(hr) && i < static_cast<LONG>(m_sheetViews.size()); ++i) {
        ScopedVariant views;
        hr = MakeDispatchArray({m_sheetViews[i].Get()}, views.put());
        if (SUCCEEDED(hr))
            hr = SafeArrayPutElement(viewsPerSheet->parray, &i, &views.get());
    }
    return hr;
}
