// The small objects of a simulated document.
#include "SimDocumentParts.h"
#include "SimControl.h"
#include "SimLog.h"

namespace {

HRESULT ReturnText(const std::wstring& text, BSTR* out)
{
    if (!out)
        return E_POINTER;
    *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return *out ? S_OK : E_OUTOFMEMORY;
}

HRESULT MakeArray(size_t count, VARIANT* out, SAFEARRAY** array)
{
    if (!out)
        return E_POINTER;
    VariantInit(out);
    *array = SafeArrayCreateVector(VT_VARIANT, 0, static_cast<ULONG>(count));
    if (!*array)
        return E_OUTOFMEMORY;
    out->vt = VT_ARRAY | VT_VARIANT;
    out->parray = *array;
    return S_OK;
}

} // namespace

HRESULT MakeTextArray(const std::vector<std::wstring>& texts, VARIANT* out)
{
    SAFEARRAY* array = nullptr;
    HRESULT hr = MakeArray(texts.size(), out, &array);
    for (LONG i = 0; SUCCEEDED(hr) && i < static_cast<LONG>(texts.size()); ++i) {
        ScopedVariant v;
        v.get().vt = VT_BSTR;
        v.get().bstrVal = SysAllocString(texts[i].c_str());
        hr = SafeArrayPutElement(array, &i, &v.get());
    }
    return hr;
}

HRESULT MakeDispatchArray(const std::vector<IDispatch*>& objects, VARIANT* out)
{
    SAFEARRAY* array = nullptr;
    HRESULT hr = MakeArray(objects.size(), out, &array);
    for (LONG i = 0; SUCCEEDED(hr) && i < static_cast<LONG>(objects.size()); ++i) {
        VARIANT v;
        v.vt = VT_DISPATCH;
        v.pdispVal = objects[i];   // SafeArrayPutElement adds its own reference
        hr = SafeArrayPutElement(array, &i, &v);
    }
    return hr;
}

STDMETHODIMP SimConfiguration::get_Name(BSTR* name)
{
    HRESULT hr = EnterCall(L"Name", m_name);
    return FAILED(hr) ? hr : ReturnText(m_name, name);
}

STDMETHODIMP SimConfigurationManager::get_ActiveConfiguration(IDravexaConfiguration** configuration)
{
    if (!configuration)
        return E_POINTER;
    *configuration = nullptr;
    HRESULT hr = EnterCall(L"ActiveConfiguration");
    if (FAILED(hr))
        return hr;
    *configuration = new SimConfiguration(m_active);
    return S_OK;
}

STDMETHODIMP SimSheet::GetName(BSTR* name)
{
    HRESULT hr = EnterCall(L"GetName", m_name);
    return FAILED(hr) ? hr : ReturnText(m_name, name);
}

STDMETHODIMP SimNote::NoteTextFirst(BSTR* text)
{
    HRESULT hr = EnterCall(L"NoteTextFirst");
    return FAILED(hr) ? hr : ReturnText(m_first, text);
}

STDMETHODIMP SimNote::NoteTextSecond(BSTR* text)
{
    HRESULT hr = EnterCall(L"NoteTextSecond");
    return FAILED(hr) ? hr : ReturnText(m_second, text);
}

STDMETHODIMP SimNote::SetNoteTextSecond(BSTR text)
{
    HRESULT hr = EnterCall(L"SetNoteTextSecond", TextOf(text));
    if (SUCCEEDED(hr))
        m_second = TextOf(text);
    return hr;
}

STDMETHODIMP SimDrawingView::GetName(BSTR* name)
{
    HRESULT hr = EnterCall(L"GetName", m_name);
    return FAILED(hr) ? hr : ReturnText(m_name, name);
}

STDMETHODIMP SimDrawingView::ViewAnnotations(VARIANT* notes)
{
    HRESULT hr = EnterCall(L"ViewAnnotations", m_name);
    if (FAILED(hr))
        return hr;
    std::vector<IDispatch*> objects;
    for (const ComPtr<SimNote>& note : m_notes)
        objects.push_back(note.Get());
    return MakeDispatchArray(objects, notes);
}

STDMETHODIMP SimPageSetup::get_Orientation(LONG* orientation)
{
    if (!orientation)
        return E_POINTER;
    *orientation = m_orientation;
    return EnterCall(L"Orientation");
}

STDMETHODIMP SimPageSetup::put_Orientation(LONG orientation)
{
    HRESULT hr = EnterCall(L"Orientation", std::to_wstring(orientation));
    if (SUCCEEDED(hr))
        m_orientation = orientation;
    return hr;
}

STDMETHODIMP SimPageSetup::get_PaperSize(LONG* paperSize)
{
    if (!paperSize)
        return E_POINTER;
    *paperSize = m_paperSize;
    return EnterCall(L"PaperSize");
}

STDMETHODIMP SimPageSetup::put_PaperSize(LONG paperSize)
{
    HRESULT hr = EnterCall(L"PaperSize", std::to_wstring(paperSize));
    if (SUCCEEDED(hr))
        m_paperSize = paperSize;
    return hr;
}

STDMETHODIMP SimPageSetup::SetMargins(double left, double top, double right, double bottom)
{
    return EnterCall(L"SetMargins", std::to_wstring(left) + L" " + std::to_wstring(top) + L" " +
                                        std::to_wstring(right) + L" " + std::to_wstring(bottom));
}

STDMETHODIMP SimPageSetup::SetHeaderFooter(BSTR header, BSTR footer)
{
    return EnterCall(L"SetHeaderFooter", TextOf(header) + L" | " + TextOf(footer));
}
