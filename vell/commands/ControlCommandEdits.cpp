// The edits of the control-flow commands: loop starts and ends and cancel without a dialog, label and jump in their
// editors.
#include "commands/ControlCommands.h"
#include "editors/CJumpDlg.h"
#include "editors/CLabelDlg.h"
#include "VellText.h"

namespace {
// Sets the content text that stands for a control-flow command after it has been edited. The loop
// starts and ends get a fixed text, cancel flips between two values, and label and jump take what
// their dialog returns. A true result means that the content was set; false means that the dialog
// was left without OK and the command is unchanged.
CString BlockStart()
{
    return TsText(178, L"Block START");
}

CString BlockEnd()
{
    return TsText(30, L"Block END");
}

// The part of a jump's content text that names its condition (none for a condition without one).
CString ConditionPart(int condition)
{
    switch (condition) {
    case CmdJump::Equal: return L" = ";
    case CmdJump::Greater: return L" > ";
    case CmdJump::GreaterOrEqual: return L" >= ";
    case CmdJump::NotEqual: return L" != ";
    case CmdJump::ExistsAsFile: return TsText(93, L" EXISTS AS FILE ");
    case CmdJump::ExistsInVault: return TsText(112, L" EXISTS IN VAULT ");
    // Always and NoCondition end here. The jump's edit handles Always itself; with NoCondition the
    // two operands stand side by side.
    default: return CString();
    }
}
}

bool CmdAllDocuments::Edit(HWND)
{
    m_content = BlockStart();
    return true;
}

bool CmdEndAllDocuments::Edit(HWND)
{
    m_content = BlockEnd();
    return true;
}

bool CmdAllConfigs::Edit(HWND)
{
    m_content = BlockStart();
    return true;
}

bool CmdEndAllConfigs::Edit(HWND)
{
    m_content = BlockEnd();
    return true;
}

bool CmdCancel::Edit(HWND)
{
    // These literals bypass TsText because the command's run compares the content with exactly
    // "TRUE".
    m_content = m_content == L"TRUE" ? L"FALSE" : L"TRUE";
    return true;
}

bool CmdLabel::Edit(HWND parent)
{
    CLabelDlg dialog(m_content, parent);
    if (dialog.DoModal() != IDOK)
        return false;
    // Jumps find a label by this text, and their own label field is not updated when the name
    // changes here.
    m_content = dialog.m_labelName;
    return true;
}

bool CmdJump::Edit(HWND parent)
{
    CJumpDlg dialog(left, right, label, condition, ignoreCase, m_owner, m_vault.Get(), parent);
    if (dialog.DoModal() != IDOK)
        return false;
    left = dialog.m_left;
    right = dialog.m_right;
    label = dialog.m_labelName;
    condition = dialog.m_condition;
    ignoreCase = dialog.m_noCase;
    m_content = TsText(35, L"IF ");
    // The operands are left out of the text for Always, but left and right keep their values.
    if (condition == Always) {
        m_content += TsText(36, L" ALWAYS ");
    } else {
        m_content += left;
        m_content += ConditionPart(condition);
        m_content += right;
        if (ignoreCase)
            m_content += TsText(111, L" NO_CASE");
    }
    m_content += TsText(37, L" THEN GOTO ");
    m_content += label;
    return true;
}
