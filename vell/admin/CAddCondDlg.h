// CAddCondDlg: the conditions of an action that runs when files are added.
#pragma once
#include "admin/AdminDialogIds.h"
#include "admin/CConditionDlg.h"

class CAddCondDlg : public CConditionDlg {
public:
    CAddCondDlg(const CString& path, bool after, HWND parent)
        : CConditionDlg(IDD_ADD_COND, L"CAddCondDlg", path, after, parent)
    {
    }
};
