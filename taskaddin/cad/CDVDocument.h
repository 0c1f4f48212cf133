// CDVDocument and CDVView: the sinks on a CAD document and its model views that record what a macro saves
// or prints into the run's CadOutputs.
#pragma once
#include <windows.h>
#include <wrl/client.h>
#include <map>
#include <memory>
#include <string>
#include "cad/CadEventSink.h"
#include "Dravexa.h"

class CDVDocument;
class DVManager;
class CadOutputs;

// DocumentType: as IDravexaModelDoc::GetType reports it.
enum DocumentType { DocumentNone = 0, DocumentPart = 1, DocumentAssembly = 2, DocumentDrawing = 3 };

// The print event of one model view of a watched document (print tasks only).
class CDVView : private CadEventHandler {
public:
    CDVView(CDVDocument* owner, IDravexaModelView* view, short major);
    CDVView(const CDVView&) = delete;
    CDVView& operator=(const CDVView&) = delete;

    HRESULT Advise();
    // Ends the subscription once and releases the view.
    HRESULT Unadvise();

private:
    void OnCadEvent(DISPID id, const DISPPARAMS& params) override;
    void OnViewEvent();

    CDVDocument* owner;
    Microsoft::WRL::ComPtr<IDravexaModelView> view;
    short major;
    bool unadvised = false;
    CadSubscription sink;
};

class CDVDocument : private CadEventHandler {
public:
    CDVDocument(CadOutputs* resultList, DVManager* manager, IDravexaModelDoc* document, DocumentType documentType,
                int taskKind, short major, short minor);
    CDVDocument(const CDVDocument&) = delete;
    CDVDocument& operator=(const CDVDocument&) = delete;
    ~CDVDocument();

    // Subscribes the sink of the document type and, in a print task, a CDVView on every model view.
    // E_UNEXPECTED for a document of no known type outside print tasks.
    HRESULT Advise();
    // Ends every subscription once and releases the document.
    HRESULT Unadvise();

    // Registers path (saved, or printed when the flag is set) with the configuration or sheet label of the
    // document; raises the application's failure when the label cannot be read.
    void RecordOutput(const std::wstring& path, bool printed);
    // Records the document itself as printed.
    void RecordPrintedDocument();
    // On versions before 21.3 in regression mode: makes the notes' second reading equal the first.
    HRESULT RefreshAnnotationTexts(IDravexaDrawingDoc* drawing);

private:
    void OnCadEvent(DISPID id, const DISPPARAMS& params) override;
    void OnFileSavedAs(const std::wstring& name);
    void OnDestroy();

    CadOutputs* resultList;
    DVManager* manager;
    Microsoft::WRL::ComPtr<IDravexaModelDoc> document;
    DocumentType documentType;
    int taskKind;
    short major;
    bool unadvised = false;
    short minor;
    struct WatchedView {
        Microsoft::WRL::ComPtr<IUnknown> identity;  // the key's reference
        std::unique_ptr<CDVView> sink;
    };
    std::map<IUnknown*, WatchedView> views;
    CadSubscription sink;
};
