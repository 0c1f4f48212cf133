// CAddCondDlg: the add conditions with a caption that the Lexicon section may give.
#include "admin/CAddCondDlg.h"
#include "admin/AdminIds.h"
#include "Lexicon.h"

namespace {
const wchar_t kSection[] = L"CAddCondDlg";
}

CAddCondDlg::CAddCondDlg(const CString& path, bool after, HWND parent)
    : CConditionDlg(IDD_ADD_COND, kSection, path, after, parent)
{
}

BOOL CAddCondDlg::OnInitDialog()
{
    CConditionDlg::OnInitDialog();
    const CString caption = GetWindowText();
    SetWindowText(TSS_internal(0, kSection, nullptr, caption));
    return TRUE;
}
