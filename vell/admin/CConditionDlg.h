// CConditionDlg: what the three trigger condition dialogs share: the path pattern and the activation time.
#pragma once
#include "CDialog.h"
#include "StrWnd.h"

class CConditionDlg : public CDialog, public StrWnd {
public:
    // Read back after the modal run, whatever it returned: they change only on OK.
    CString m_path;
    int m_radio;  // 0 after the event, 1 before it

protected:
    CConditionDlg(UINT templateId, const wchar_t* section, const CString& path, bool after, HWND parent);

    // Binds the Lexicon texts of the section and shows the path and the time.
    BOOL OnInitDialog() override;
    // Stores the path and the time and closes with OK.
    void OnOK() override;

private:
    const wchar_t* m_section;
};
