// The small objects of a simulated document: configurations, sheets, drawing views, notes and page set-up.
#pragma once
#include "SimCom.h"
#include "SimObject.h"
#include <string>
#include <vector>

// A configuration's name, as it was when asked for.
class SimConfiguration : public SimObject<IDravexaConfiguration>
{
public:
    explicit SimConfiguration(std::wstring name) : m_name(std::move(name)) {}
    STDMETHODIMP get_Name(BSTR* name) override;

private:
    std::wstring m_name;
};

class SimConfigurationManager : public SimObject<IDravexaConfigurationManager>
{
public:
    explicit SimConfigurationManager(std::wstring active) : m_active(std::move(active)) {}
    STDMETHODIMP get_ActiveConfiguration(IDravexaConfiguration** configuration) override;

private:
    std::wstring m_active;
};

class SimSheet : public SimObject<IDravexaSheet>
{
public:
    explicit SimSheet(std::wstring name) : m_name(std::move(name)) {}
    STDMETHODIMP GetName(BSTR* name) override;

private:
    std::wstring m_name;
};

// A note with its two text readings.
class SimNote : public SimObject<IDravexaNote>
{
public:
    SimNote(std::wstring first, std::wstring second) : m_first(std::move(first)), m_second(std::move(second)) {}
    STDMETHODIMP NoteTextFirst(BSTR* text) override;
    STDMETHODIMP NoteTextSecond(BSTR* text) override;
    STDMETHODIMP SetNoteTextSecond(BSTR text) override;

private:
    std::wstring m_first;
    std::wstring m_second;
};

class SimDrawingView : public SimObject<IDravexaDrawingView>
{
public:
    explicit SimDrawingView(std::wstring name) : m_name(std::move(name)) {}
    void AddNote(ComPtr<SimNote> note) { m_notes.push_back(std::move(note)); }
    STDMETHODIMP GetName(BSTR* name) override;
    STDMETHODIMP ViewAnnotations(VARIANT* notes) override;

private:
    std::wstring m_name;
    std::vector<ComPtr<SimNote>> m_notes;
};

class SimPageSetup : public SimObject<IDravexaPageSetup>
{
public:
    STDMETHODIMP get_Orientation(LONG* orientation) override;
    STDMETHODIMP put_Orientation(LONG orientation) override;
    STDMETHODIMP get_PaperSize(LONG* paperSize) override;
    STDMETHODIMP put_PaperSize(LONG paperSize) override;
    STDMETHODIMP SetMargins(double left, double top, double right, double bottom) override;
    STDMETHODIMP SetHeaderFooter(BSTR header, BSTR footer) override;

private:
    LONG m_orientation = 1;
    LONG m_paperSize = 0;
};

// A VT_ARRAY | VT_VARIANT of the texts, or of the objects' IDispatch.
HRESULT MakeTextArray(const std::vector<std::wstring>& texts, VARIANT* out);
HRESULT MakeDispatchArray(const std::vector<IDispatch*>& objects, VARIANT* out);
