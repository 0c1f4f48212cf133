// CMarginsDlg: the "Margins" setup page of a print task: for the margins, the header and the footer whether the
// printer's own, the user's at launch or the stored ones are used, with the stored sizes and texts.
#pragma once
#include "CDialog.h"
#include "QorHost.h"
#include "StrWnd.h"

// How a print task gets its margins, header or footer.
enum PrintOptionMode {
    PrintOptionNone = 0,    // the printer's margins; no header or footer
    PrintOptionPrompt = 1,  // the user is asked at launch
    PrintOptionAlways = 2,  // the stored values
};

class CMarginsDlg : public CDialog, public StrWnd {
public:
    // The page (template 204), made without a parent and created on the host's window: modes 0, margins 0.0,
    // empty texts.
    explicit CMarginsDlg(HWND parent = nullptr);

    // Reads the three modes (absent: 1), the margins top, bottom, right, left (absent: unchanged) and the six
    // texts (absent: unchanged) in that order. The first failed read is returned at once, without refreshing
    // the controls; else the controls show the members and the last read's result is returned. A value that
    // cannot be converted raises.
    HRESULT LoadSettings(IQorTaskProperties* properties);
    // Writes the modes (I4), the margins top, bottom, left, right (R4) and the texts (BSTR), whatever the
    // modes, stopping at the first failed write; the host's result.
    HRESULT SaveSettings(IQorTaskProperties* properties);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnButtonClicked(int id) override;

private:
    friend struct MarginsTables;  // the table of the groups, values and members
    // Each group's edits are enabled only in its mode 2.
    void EnableEdits();

    int m_marginMode = PrintOptionNone;
    float m_top = 0, m_bottom = 0, m_left = 0, m_right = 0;
    int m_headerMode = PrintOptionNone;
    CString m_headerLeft, m_headerCenter, m_headerRight;
    int m_footerMode = PrintOptionNone;
    CString m_footerLeft, m_footerCenter, m_footerRight;
};
