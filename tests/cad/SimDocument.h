// A simulated open document (part, assembly or drawing) and its model view, with their events.
#pragma once
#include "SimCom.h"
#include "SimDocumentParts.h"
#include "SimEvents.h"
#include "SimObject.h"
#include <string>
#include <vector>

class SimApplication;

// The one model view of a document; printing fires its print event.
class SimModelView : public SimObject<IDravexaModelView>
{
public:
    SimModelView();
    STDMETHODIMP NextModelView(IDravexaModelView** next) override;
    void FirePrint();
    void Close();

protected:
    void* QueryExtra(REFIID riid) override;

private:
    EventContainer m_events;
};

// What a document file holds, one item a line (anything else is ignored):
//   configuration <name>    a configuration of a part or assembly; the first is the active one (default "Default")
//   sheet <name>            a sheet of a drawing; the first is the current one (default "Sheet1"); each sheet has
//                           one drawing view named "<sheet> View"
//   note <first>|<second>   a note, with its two text readings, of the last sheet's view
class SimDocument : public SimObject<IDravexaDrawingDoc>
{
public:
    // type: a DravexaDocumentType other than dvDocNone; content: the file's text.
    SimDocument(SimApplication* application, std::wstring path, long type, const std::wstring& content);

    const std::wstring& Path() const { return m_path; }
    const std::wstring& Title() const { return m_title; }
    // Fires DestroyNotify, then drops every subscription; the document answers no more events.
    void Close();

    STDMETHODIMP QueryInterface(REFIID riid, void** out) override;
    STDMETHODIMP GetType(LONG* type) override;
    STDMETHODIMP GetPathName(BSTR* path) override;
    STDMETHODIMP GetTitle(BSTR* title) override;
    STDMETHODIMP NextOpenDocument(IDravexaModelDoc** next) override;
    STDMETHODIMP FirstModelView(IDravexaModelView** view) override;
    STDMETHODIMP get_ConfigurationManager(IDravexaConfigurationManager** manager) override;
    STDMETHODIMP GetConfigurationNames(VARIANT* names) override;
    STDMETHODIMP ShowConfiguration(BSTR name, VARIANT_BOOL* shown) override;
    STDMETHODIMP SaveAs(BSTR path, VARIANT_BOOL* saved) override;
    STDMETHODIMP get_PageSetup(IDravexaPageSetup** setup) override;
    STDMETHODIMP PrintOut(BSTR printer, LONG copies) override;
    STDMETHODIMP GetCurrentSheet(IDravexaSheet** sheet) override;
    STDMETHODIMP GetSheetNames(VARIANT* names) override;
    STDMETHODIMP ActivateSheet(BSTR name, VARIANT_BOOL* activated) override;
    STDMETHODIMP SheetViewArrays(VARIANT* viewsPerSheet) override;

protected:
    REFIID DispatchIid() const override;

private:
    bool IsDrawing() const { return m_type == dvDocDrawing; }

    SimApplication* m_application;   // not held: the application outlives its documents' use
    std::wstring m_path;
    std::wstring m_title;
    long m_type;
    std::vector<std::wstring> m_configurations;
    size_t m_activeConfiguration = 0;
    std::vector<std::wstring> m_sheets;
    std::vector<ComPtr<SimDrawingView>> m_sheetViews;   // one per sheet
    size_t m_currentSheet = 0;
    ComPtr<SimModelView> m_view;
    ComPtr<SimPageSetup> m_pageSetup;
    EventContainer m_events;
};
