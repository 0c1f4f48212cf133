// CRegistryDlg: the two edits with their "->" and the kind's radio buttons, "Binary" hidden.
#include "editors/CRegistryDlg.h"
#include "editors/EditorIds.h"

namespace {
const int kLastKind = 2;
}

CRegistryDlg::CRegistryDlg(const CString& keyPath, const CString& value, int kind, Action* action, IQorVault* vault,
                           HWND parent)
    : CCommandEditorDlg(IDD_REGISTRY, L"CRegistryDlg", false, action, vault, parent), m_keyPath(keyPath),
      m_value(value), m_kind(kind == 3 ? 0 : kind)
{
    AddMenuButton(IDC_REG_KEY_MENU, IDC_REG_KEY);
    AddMenuButton(IDC_REG_VALUE_MENU, IDC_REG_VALUE);
}

BOOL CRegistryDlg::OnInitDialog()
{
    CCommandEditorDlg::OnInitDialog();
    SetDlgItemText(IDC_REG_KEY, m_keyPath);
    SetDlgItemText(IDC_REG_VALUE, m_value);
    if (m_kind >= 0 && m_kind <= kLastKind)
        ::CheckDlgButton(m_hWnd, IDC_REG_KIND + m_kind, BST_CHECKED);
    return TRUE;
}

void CRegistryDlg::OnOK()
{
    // A click does not clear the hidden "Binary" (Wine and Windows both skip hidden buttons of the group): it
    // counts only when no visible button is checked.
    for (int kind : {0, 2, 1}) {
        if (::IsDlgButtonChecked(m_hWnd, IDC_REG_KIND + kind) == BST_CHECKED) {
            m_kind = kind;
            break;
        }
    }
    m_keyPath = GetDlgItemText(IDC_REG_KEY);
    m_value = GetDlgItemText(IDC_REG_VALUE);
    EndDialog(IDOK);
}
