// COutputChoiceDlg: the child page of the conversion settings page that chooses which configurations (or sheets)
// a conversion outputs and whether to one file or one file each; CConfsTemplateDlg and CSheetsTemplateDlg
// are its two forms.
#pragma once
#include "CDialog.h"
#include "StrWnd.h"

// What tells the two forms apart: their template, Lexicon section, task value names and the formats that
// offer the multi-output choice.
struct OutputChoiceForm {
    UINT templateId;
    const wchar_t* section;
    const wchar_t* outputKey;  // 2 all, 4 last active, 8 named; +1 the user may change it
    const wchar_t* namedKey;   // the name pattern of the named choice
    const wchar_t* fileKey;    // 4 one file each, 2 all in one file; +1 the user may change it
    bool (*allowsMultiOutput)(int formatCode);
};

class COutputChoiceDlg : public CDialog, public StrWnd {
public:
    // Keeps the code and shows or hides the multi-output group for it.
    void SetFormat(int formatCode);
    // Reads the two choices and the name, and at run time (page mode true) hides what the user may not
    // change. A failed task-value call raises its COM failure; what was shown before it stays.
    void LoadSettings(IUnknown* task);
    // Writes the two choices (the multi-output one forced to one file each where it does not apply) and,
    // for the named choice, the name. Raises as LoadSettings; values written before a failure stay.
    void SaveSettings(IUnknown* task);

    // Whether the run-time prompt offers the to-output choice and the multi-output choice; false in setup.
    bool CanChangeOutput() const { return m_outputMayChange; }
    bool CanChangeMultiOutput() const { return m_multiMayChange; }

protected:
    COutputChoiceDlg(const OutputChoiceForm& form, bool pageMode, HWND parent);

    BOOL OnInitDialog() override;
    void OnButtonClicked(int id) override;

private:
    // The name edit follows the named choice; the multi-output group is shown for the formats that allow it
    // (and at run time only when its choice may change), enabled unless the last active one is chosen.
    void UpdateControls();
    // Hides what the run-time prompt does not offer and shrinks the page by what that freed.
    void HideFixedChoices();
    bool IsChecked(int id) const;
    void Check(int id, bool checked);

    const OutputChoiceForm& m_form;
    bool m_pageMode;
    bool m_outputMayChange = false;
    bool m_multiMayChange = false;
    int m_formatCode = 0;
};

class CConfsTemplateDlg : public COutputChoiceDlg {
public:
    CConfsTemplateDlg(bool pageMode, HWND parent = nullptr);
};

class CSheetsTemplateDlg : public COutputChoiceDlg {
public:
    CSheetsTemplateDlg(bool pageMode, HWND parent = nullptr);
};
