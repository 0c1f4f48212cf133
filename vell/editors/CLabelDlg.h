// CLabelDlg: the editor of the label command: the label's name, which jumps of the action may go to.
#pragma once
#include "editors/CCommandEditorDlg.h"

class CLabelDlg : public CCommandEditorDlg {
public:
    CLabelDlg(const CString& labelName, HWND parent);

    CString m_labelName;  // read after OK

protected:
    BOOL OnInitDialog() override;
    // Takes the name and adds it to ActionLabelNames when it is new there (case-sensitive), so that the jump
    // editor of the same action editor offers it at once.
    void OnOK() override;
};
