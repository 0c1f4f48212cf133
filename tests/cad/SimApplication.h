// The simulated CAD application's automation object: preferences, documents, macros and application events.
#pragma once
#include "SimCom.h"
#include "SimDocument.h"
#include "SimEvents.h"
#include "SimObject.h"
#include <map>
#include <vector>

class SimApplication : public SimObject<IDravexaApp>
{
public:
    explicit SimApplication(HWND mainWindow);

    // The open document after this one; null after the last or for a closed one.
    SimDocument* DocumentAfter(const SimDocument* document) const;
    // Closes every document (each fires DestroyNotify first).
    void CloseDocuments();

    STDMETHODIMP get_Dravexa(IDravexaApp** application) override;
    STDMETHODIMP RevisionNumber(BSTR* revision) override;
    STDMETHODIMP get_Visible(VARIANT_BOOL* visible) override;
    STDMETHODIMP put_Visible(VARIANT_BOOL visible) override;
    STDMETHODIMP get_Frame(IDravexaFrame** frame) override;
    STDMETHODIMP SetUserPreferenceToggle(LONG preference, VARIANT_BOOL value) override;
    STDMETHODIMP SetUserPreferenceIntegerValue(LONG preference, LONG value) override;
    STDMETHODIMP ReadPreferenceToggle(LONG preference, VARIANT_BOOL* value) override;
    STDMETHODIMP AppSwitchA(VARIANT_BOOL on) override;
    STDMETHODIMP AppSwitchB(VARIANT_BOOL on) override;
    STDMETHODIMP AppOptionSwitch(LONG option, VARIANT_BOOL on) override;
    STDMETHODIMP CloseEveryDocument(VARIANT_BOOL includeUnsaved) override;
    STDMETHODIMP QuitApplication() override;
    STDMETHODIMP VersionTexts(BSTR* first, BSTR* second, BSTR* third) override;
    STDMETHODIMP FirstOpenDocument(IDravexaModelDoc** document) override;
    STDMETHODIMP get_ActiveDoc(IDravexaModelDoc** document) override;
    STDMETHODIMP OpenDoc(BSTR path, LONG options, IDravexaModelDoc** document) override;
    STDMETHODIMP CloseDoc(BSTR name) override;
    STDMETHODIMP RunMacroFile(BSTR file, BSTR moduleName, BSTR procedure, VARIANT_BOOL* success) override;
    STDMETHODIMP RunMacroFileReportingError(BSTR file, BSTR moduleName, BSTR procedure, LONG options,
                                            LONG* errorCode, VARIANT_BOOL* success) override;

protected:
    void* QueryExtra(REFIID riid) override;

private:
    HWND m_mainWindow;
    std::vector<ComPtr<SimDocument>> m_documents;   // in the order they were opened
    SimDocument* m_active = nullptr;
    std::map<LONG, bool> m_toggles;
    std::map<LONG, LONG> m_integers;
    EventContainer m_events;
};
