// CLockCondDlg: the conditions of an action that runs on check out, check in or undo check out.
#pragma once
#include "admin/CConditionDlg.h"

class CLockCondDlg : public CConditionDlg {
public:
    CLockCondDlg(const CString& path, int kind, bool after, HWND parent);

    int m_kind;  // 1 check out, 2 check in, 3 undo check out; 0 when OK found nothing selected

protected:
    // Lists the three changes and selects the kind's ("Check out" for any unknown kind).
    BOOL OnInitDialog() override;
    void OnOK() override;
};
