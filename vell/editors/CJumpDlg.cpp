// CJumpDlg: the conditions' radio buttons, the operands and the label list.
#include "editors/CJumpDlg.h"
#include "admin/ActionLabelNames.h"
#include "commands/ControlCommands.h"
#include "editors/EditorIds.h"
#include "CComboBox.h"

namespace {
const int kLastOperator = CmdJump::NotEqual;
const int kLastCondition = CmdJump::ExistsInVault;

bool BeginsWithIgnoringCase(const CString& text, const CString& start)
{
    return text.GetLength() >= start.GetLength() &&
           ::CompareStringOrdinal(text, start.GetLength(), start, start.GetLength(), TRUE) == CSTR_EQUAL;
}
}  // namespace

CJumpDlg::CJumpDlg(const CString& left, const CString& right, const CString& labelName, int condition, bool noCase,
                   Action* action, IQorVault* vault, HWND parent)
    : CCommandEditorDlg(IDD_JUMP, L"CJumpDlg", false, action, vault, parent), m_left(left), m_right(right),
      m_labelName(labelName), m_condition(condition == CmdJump::NoCondition ? CmdJump::Always : condition),
      m_noCase(noCase)
{
    AddMenuButton(IDC_JUMP_LEFT_MENU, IDC_JUMP_LEFT);
    AddMenuButton(IDC_JUMP_RIGHT_MENU, IDC_JUMP_RIGHT);
}

BOOL CJumpDlg::OnInitDialog()
{
    CCommandEditorDlg::OnInitDialog();
    if (m_condition >= CmdJump::Always && m_condition <= kLastCondition)
        ::CheckDlgButton(m_hWnd, IDC_JUMP_CONDITION + m_condition, BST_CHECKED);
    EnableRightOperand(m_condition != CmdJump::ExistsAsFile && m_condition != CmdJump::ExistsInVault);
    SetDlgItemText(IDC_JUMP_LEFT, m_left);
    SetDlgItemText(IDC_JUMP_RIGHT, m_right);
    FillLabels();
    ::CheckDlgButton(m_hWnd, IDC_JUMP_MATCH_CASE, m_noCase ? BST_UNCHECKED : BST_CHECKED);
    return TRUE;
}

void CJumpDlg::FillLabels()
{
    CComboBox labels(GetDlgItem(IDC_JUMP_LABELS));
    for (const CString& name : ActionLabelNames) {
        bool listed = false;
        for (int i = 0; i < labels.GetCount() && !listed; ++i)
            listed = labels.GetLBText(i) == name;
        if (!listed)
            labels.AddString(name);
    }
    if (m_labelName.IsEmpty())
        return;
    // Jumps find their label case-sensitively: the equal entry first, so that OK keeps where the jump goes.
    int chosen = -1;
    for (int i = 0; i < labels.GetCount() && chosen < 0; ++i)
        if (labels.GetLBText(i) == m_labelName)
            chosen = i;
    for (int i = 0; i < labels.GetCount() && chosen < 0; ++i)
        if (BeginsWithIgnoringCase(labels.GetLBText(i), m_labelName))
            chosen = i;
    labels.SetCurSel(chosen >= 0 ? chosen : labels.AddString(m_labelName));
}

void CJumpDlg::EnableRightOperand(bool enable)
{
    for (int id : {IDC_JUMP_RIGHT, IDC_JUMP_RIGHT_MENU, IDC_JUMP_MATCH_CASE})
        mbEnableCtrl(id, enable);
}

void CJumpDlg::CheckConditions(int first, int last, bool check)
{
    for (int condition = first; condition <= last; ++condition)
        ::CheckDlgButton(m_hWnd, IDC_JUMP_CONDITION + condition, check ? BST_CHECKED : BST_UNCHECKED);
}

void CJumpDlg::OnEditorButton(int id)
{
    const int condition = id - IDC_JUMP_CONDITION;
    if (condition >= CmdJump::Always && condition <= kLastOperator) {
        EnableRightOperand(true);
        CheckConditions(CmdJump::ExistsAsFile, kLastCondition, false);
    } else if (condition == CmdJump::ExistsAsFile || condition == CmdJump::ExistsInVault) {
        EnableRightOperand(false);
        CheckConditions(CmdJump::Always, kLastOperator, false);
        SetDlgItemText(IDC_JUMP_RIGHT, L"");
        ::CheckDlgButton(m_hWnd, IDC_JUMP_MATCH_CASE, BST_UNCHECKED);
    }
}

void CJumpDlg::OnOK()
{
    for (int condition = CmdJump::Always; condition <= kLastCondition; ++condition)
        if (::IsDlgButtonChecked(m_hWnd, IDC_JUMP_CONDITION + condition) == BST_CHECKED)
            m_condition = condition;
    m_left = GetDlgItemText(IDC_JUMP_LEFT);
    m_right = GetDlgItemText(IDC_JUMP_RIGHT);
    m_noCase = ::IsDlgButtonChecked(m_hWnd, IDC_JUMP_MATCH_CASE) != BST_CHECKED;
    m_labelName = GetDlgItemText(IDC_JUMP_LABELS);
    EndDialog(IDOK);
}
