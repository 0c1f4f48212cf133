// CDVDocument and CDVView: subscriptions on a CAD document and its model views, and the recording of the
// files the document is saved as or printed from.
#include "cad/CDVDocument.h"
#include "ComFailure.h"
#include "ComOwners.h"
#include "cad/DVManager.h"
#include "cad/CadOutputs.h"
#include <vector>

using Microsoft::WRL::ComPtr;

namespace {

// Takes over the BSTR: the text is copied and the string freed, so the caller must not use or free
// it afterwards.
std::wstring TakeText(BSTR text)
{
    std::wstring result = TextOf(text);
    SysFreeString(text);
    return result;
}

// The first argument of an event as text; empty when there is none.
std::wstring FirstArgument(const DISPPARAMS& params)
{
    if (params.cArgs < 1)
        return {};
    VARIANT text;
    // The conversion goes into this separate variant, so the application's argument stays
    // untouched and the resulting BSTR is ours for TakeText to free.
    VariantInit(&text);
    // The first argument is the last element of the array.
    if (FAILED(VariantChangeType(&text, &params.rgvarg[params.cArgs - 1], 0, VT_BSTR)))
        return {};
    return TakeText(text.bstrVal);
}

// The elements of a VT_ARRAY | VT_VARIANT value, each as the given interface; E_POINTER when one is not.
template <class T>
HRESULT ArrayElements(const VARIANT& value, std::vector<ComPtr<T>>& elements)
{
    // An empty variant counts as no elements and succeeds. Any other value that is not an array of
    // variants fails, as does an array type with a null parray.
    if (value.vt != (VT_ARRAY | VT_VARIANT) || !value.parray)
        return value.vt == VT_EMPTY ? S_OK : E_POINTER;
    // These start values describe an empty array, so the loop does not run when the bounds cannot
    // be read.
    LONG low = 0, high = -1;
    SafeArrayGetLBound(value.parray, 1, &low);
    SafeArrayGetUBound(value.parray, 1, &high);
    for (LONG i = low; i <= high; ++i) {
        VARIANT element;
        VariantInit(&element);
        HRESULT hr = SafeArrayGetElement(value.parray, &i, &element);
        if (FAILED(hr))
            return hr;
        ComPtr<T> item;
        // The query gives item its own reference, so clearing the variant next does not take the
        // object away. A failed query leaves item null.
        if ((element.vt == VT_DISPATCH || element.vt == VT_UNKNOWN) && element.punkVal)
            element.punkVal->QueryInterface(__uuidof(T), reinterpret_cast<void**>(item.GetAddressOf()));
        VariantClear(&element);
        if (!item)
            return E_POINTER;
        elements.push_back(item);
    }
    return S_OK;
}

// DocumentNone falls through to the drawing interface too, but CDVDocument::Advise subscribes the
// sink for the three known types only.
REFIID DocumentEvents(DocumentType type)
{
    return type == DocumentPart ? DIID_DPartDocEvents
           : type == DocumentAssembly ? DIID_DAssemblyDocEvents
                                      : DIID_DDrawingDocEvents;
}

}  // namespace

CDVView::CDVView(CDVDocument* owner, IDravexaModelView* view, short major)
    : owner(owner), view(view), major(major), sink(DIID_DModelViewEvents, this)
{
}

HRESULT CDVView::Advise()
{
    return sink->Advise(view.Get());
}

HRESULT CDVView::Unadvise()
{
    // The flag makes a second call harmless: the subscription and the view are already gone, so
    // there is nothing left to end.
    if (unadvised)
        return S_FALSE;
    HRESULT hr = sink->Unadvise();
    view.Reset();
    unadvised = true;
    return hr;
}

void CDVView::OnCadEvent(DISPID id, const DISPPARAMS&)
{
    if (id == 10)
        OnViewEvent();
}

void CDVView::OnViewEvent()
{
    owner->RecordPrintedDocument();
}

// resultList and manager are plain pointers that must outlive this object. resultList may be null;
// manager is used without a check. The sink exists from here on but gets no events before Advise.
CDVDocument::CDVDocument(CadOutputs* resultList, DVManager* manager, IDravexaModelDoc* document,
                         DocumentType documentType, int taskKind, short major, short minor)
    : resultList(resultList),
      manager(manager),
      document(document),
      documentType(documentType),
      taskKind(taskKind),
      major(major),
      minor(minor),
      sink(DocumentEvents(documentType), this)
{
}

CDVDocument::~CDVDocument()
{
    Unadvise();
}

HRESULT CDVDocument::Advise()
{
    // Stays the result only when neither block below replaces it. With taskKind 2 the walk over
    // the views overwrites it, so a DocumentNone then returns the success code of the walk.
    HRESULT hr = E_UNEXPECTED;
    if (taskKind == 2) {
        ComPtr<IDravexaModelView> view;
        hr = document->FirstModelView(&view);
        while (SUCCEEDED(hr) && view) {
            // COM gives one IUnknown pointer per object whichever interface was asked, so it shows
            // whether a view is already watched. WatchedView keeps the reference, so no other
            // object can take that address while it is a key.
            ComPtr<IUnknown> identity;
            hr = view.As(&identity);
            if (FAILED(hr))
                return hr;
            if (!views.count(identity.Get())) {
                auto viewSink = std::make_unique<CDVView>(this, view.Get(), major);
                // A failure here returns at once and leaves the earlier views subscribed until
                // Unadvise or the destructor ends them.
                hr = viewSink->Advise();
                if (FAILED(hr))
                    return hr;
                // The key is read before identity is moved from; in the assignment below the right
                // side is evaluated first and leaves identity null.
                IUnknown* key = identity.Get();
                views[key] = WatchedView{std::move(identity), std::move(viewSink)};
            }
            // A separate pointer is needed because passing &view would release the very view whose
            // NextModelView is being called.
            ComPtr<IDravexaModelView> next;
            hr = view->NextModelView(&next);
            view = next;
        }
        if (FAILED(hr))
            return hr;
    }
    if (documentType == DocumentPart || documentType == DocumentAssembly || documentType == DocumentDrawing)
        return sink->Advise(document.Get());
    return hr;
}

HRESULT CDVDocument::Unadvise()
{
    if (unadvised)
        return S_FALSE;
    // Only this result is returned; those of the view sinks are dropped. The entries themselves
    // stay in the map until the object is destroyed.
    HRESULT hr = sink->Unadvise();
    for (auto& entry : views)
        entry.second.sink->Unadvise();
    // From here on RecordOutput and RecordPrintedDocument return at once, as both test document
    // first.
    document.Reset();
    unadvised = true;
    return hr;
}

void CDVDocument::OnCadEvent(DISPID id, const DISPPARAMS& params)
{
    // Ids 76 and 94 count for one document type each: 76 from a part records a file, 76 from a
    // drawing is ignored.
    if (id == 7 || (id == 76 && documentType == DocumentPart) || (id == 94 && documentType == DocumentAssembly))
        OnFileSavedAs(FirstArgument(params));
    else if (id == 2)
        OnDestroy();
}

void CDVDocument::OnFileSavedAs(const std::wstring& name)
{
    RecordOutput(name, false);
}

// The manager unsubscribes this sink and deletes it after the event has returned.
void CDVDocument::OnDestroy()
{
    manager->DetachDocument(this);
}

// The label is read first, then the run is counted, then the path registered. A throw while
// reading the label therefore leaves the run uncounted and unregistered; when an event led here,
// CadEventSink::Invoke swallows it.
void CDVDocument::RecordOutput(const std::wstring& path, bool printed)
{
    if (!document)
        return;
    std::wstring label;
    if (documentType == DocumentDrawing) {
        ComPtr<IDravexaDrawingDoc> drawing;
        ThrowIfFailed(document.As(&drawing));
        ComPtr<IDravexaSheet> sheet;
        ThrowIfFailed(drawing->GetCurrentSheet(&sheet));
        // The call can succeed and still give no sheet, which ThrowIfFailed does not notice.
        if (!sheet)
            ThrowComError(E_POINTER, nullptr);
        BSTR name = nullptr;
        ThrowIfFailed(sheet->GetName(&name));
        label = TakeText(name);
        if (taskKind == 1)
            label = manager->SheetLabel(label);
        // True for 20.5 and 21.2, false for 21.3 and 22.0. The result is ignored, so a failed
        // refresh does not stop the recording.
        if (major < 21 || (major == 21 && minor < 3))
            RefreshAnnotationTexts(drawing.Get());
    } else if (documentType == DocumentPart || documentType == DocumentAssembly) {
        ComPtr<IDravexaConfigurationManager> configurations;
        ThrowIfFailed(document->get_ConfigurationManager(&configurations));
        if (!configurations)
            ThrowComError(E_POINTER, nullptr);
        ComPtr<IDravexaConfiguration> active;
        ThrowIfFailed(configurations->get_ActiveConfiguration(&active));
        if (!active)
            ThrowComError(E_POINTER, nullptr);
        BSTR name = nullptr;
        ThrowIfFailed(active->get_Name(&name));
        label = TakeText(name);
        if (taskKind == 1)
            label = manager->ConfigurationLabel(label);
    }
    // Counted even when there is no result list to register in.
    manager->CountRun();
    if (!resultList)
        return;
    if (printed)
        resultList->RegisterPrintedDocument(path, label);
    else
        resultList->RegisterOutput(path, label);
}

void CDVDocument::RecordPrintedDocument()
{
    if (!document)
        return;
    BSTR path = nullptr;
    ThrowIfFailed(document->GetPathName(&path));
    RecordOutput(TakeText(path), true);
}

// Walks sheets, then their views, then the notes of each view. S_FALSE means there was nothing to
// do: no regression mode, or toggle 347 is on.
HRESULT CDVDocument::RefreshAnnotationTexts(IDravexaDrawingDoc* drawing)
{
    if (!manager->RegressionMode())
        return S_FALSE;
    ComPtr<IDravexaApp> application = manager->GetApplication();
    if (!application)
        return E_POINTER;
    VARIANT_BOOL on = VARIANT_FALSE;
    HRESULT hr = application->ReadPreferenceToggle(347, &on);
    if (FAILED(hr))
        return hr;
    if (on)
        return S_FALSE;
    VARIANT sheets;
    VariantInit(&sheets);
    hr = drawing->SheetViewArrays(&sheets);
    if (FAILED(hr))
        return hr;
    if (sheets.vt == (VT_ARRAY | VT_VARIANT) && sheets.parray) {
        LONG low = 0, high = -1;
        SafeArrayGetLBound(sheets.parray, 1, &low);
        SafeArrayGetUBound(sheets.parray, 1, &high);
        // Failures inside the three loops do not return; they end the loops through hr, so that
        // the variants and strings are still freed on the way out.
        for (LONG i = low; i <= high && SUCCEEDED(hr); ++i) {
            VARIANT viewsOfSheet;
            VariantInit(&viewsOfSheet);
            hr = SafeArrayGetElement(sheets.parray, &i, &viewsOfSheet);
            std::vector<ComPtr<IDravexaDrawingView>> drawingViews;
            if (SUCCEEDED(hr))
                hr = ArrayElements(viewsOfSheet, drawingViews);
            VariantClear(&viewsOfSheet);
            for (size_t v = 0; v < drawingViews.size() && SUCCEEDED(hr); ++v) {
                VARIANT annotations;
                VariantInit(&annotations);
                hr = drawingViews[v]->ViewAnnotations(&annotations);
                // One annotation without IDravexaNote makes ArrayElements fail, which ends the
                // whole refresh.
                std::vector<ComPtr<IDravexaNote>> notes;
                if (SUCCEEDED(hr))
                    hr = ArrayElements(annotations, notes);
                VariantClear(&annotations);
                for (size_t n = 0; n < notes.size() && SUCCEEDED(hr); ++n) {
                    BSTR first = nullptr, second = nullptr;
                    hr = notes[n]->NoteTextFirst(&first);
                    if (SUCCEEDED(hr))
                        hr = notes[n]->NoteTextSecond(&second);
                    // Writes only where the lengths differ, such as 4 against 6 characters. A null
                    // BSTR has length 0.
                    if (SUCCEEDED(hr) && SysStringLen(first) != SysStringLen(second))
                        hr = notes[n]->SetNoteTextSecond(first);
                    // Both calls accept null, so this also holds when one of the readings failed.
                    SysFreeString(first);
                    SysFreeString(second);
                }
            }
        }
    }
    VariantClear(&sheets);
    return hr;
}
