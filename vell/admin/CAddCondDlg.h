// CAddCondDlg: the conditions of an action that runs when files are added.
#pragma once
#include "admin/CConditionDlg.h"

class CAddCondDlg : public CConditionDlg {
public:
    CAddCondDlg(const CString& path, bool after, HWND parent);

protected:
    // The caption is our own unless the dialog's Lexicon section has one (as id 0).
    BOOL OnInitDialog() override;
};
