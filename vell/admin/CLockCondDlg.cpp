// CLockCondDlg: the list of check out changes.
#include "admin/CLockCondDlg.h"
#include "admin/AdminIds.h"
#include "CComboBox.h"
#include "VellText.h"

CLockCondDlg::CLockCondDlg(const CString& path, int kind, bool after, HWND parent)
    : CConditionDlg(IDD_LOCK_COND, L"CLockCondDlg", path, after, parent), m_kind(kind)
{
}

BOOL CLockCondDlg::OnInitDialog()
{
    CConditionDlg::OnInitDialog();
    CComboBox kinds(GetDlgItem(IDC_COND_CHOICE));
    const struct {
        int textId;
        const wchar_t* text;
    } entries[] = {{16, L"Check out"}, {17, L"Check in"}, {18, L"Undo check out"}};
    for (int value = 1; value <= 3; ++value) {
        const int index = kinds.AddString(TsText(entries[value - 1].textId, entries[value - 1].text));
        kinds.SetItemData(index, static_cast<DWORD_PTR>(value));
    }
    kinds.SetCurSel(m_kind == 2 || m_kind == 3 ? m_kind - 1 : 0);
    return TRUE;
}

void CLockCondDlg::OnOK()
{
    CComboBox kinds(GetDlgItem(IDC_COND_CHOICE));
    const int selected = kinds.GetCurSel();
    m_kind = selected < 0 ? 0 : static_cast<int>(kinds.GetItemData(selected));
    CConditionDlg::OnOK();
}
