// CDisplayErrorsDlg: the list of the problems of one set-card-variables command.
#pragma once
#include "CDialog.h"
#include "CList.h"
#include "StrWnd.h"

class CDisplayErrorsDlg : public CDialog, public StrWnd {
public:
    // Modal without owner.
    CDisplayErrorsDlg(const CList<CString>& lines, const CString& actionName, const CString& variableName);

protected:
    // Binds the Lexicon texts and fills the fields and the error list.
    BOOL OnInitDialog() override;

private:
    const CList<CString>& m_lines;
    CString m_actionName;
    CString m_variableName;
};
