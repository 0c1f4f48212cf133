// The edits of the prompt commands: each runs its editor and, after OK, takes its values and rebuilds its content.
#include "commands/PromptCommands.h"
#include <string>
#include "editors/CComboBoxDlg.h"
#include "editors/CEditBoxDlg.h"
#include "editors/COKMsgBoxDlg.h"
#include "editors/CYesNoBoxDlg.h"

// Each edit opens a modal dialog on the command's current values and takes the dialog's members
// back only after IDOK. Any other result returns false before the assignments here, so m_content
// still matches the old values. The content text is derived, so it is built last, from the values
// just taken.
bool CmdEditBox::Edit(HWND parent)
{
    CEditBoxDlg dialog(variableName, prompt, m_owner, m_vault.Get(), parent);
    if (dialog.DoModal() != IDOK)
        return false;
    variableName = dialog.m_variableName;
    prompt = dialog.m_prompt;
    m_content = variableName;
    return true;
}

bool CmdComboBox::Edit(HWND parent)
{
    CComboBoxDlg dialog(variableName, prompt, choices, m_owner, m_vault.Get(), parent);
    if (dialog.DoModal() != IDOK)
        return false;
    // The choices have no copy-back here because the dialog writes that list itself on OK.
    variableName = dialog.m_variableName;
    prompt = dialog.m_prompt;
    m_content = variableName;
    m_content += L" = ";
    // Variable Size with choices A and B gives "Size = A | B | "; the last separator stays, and an
    // empty list leaves "Size = ".
    for (POSITION position = choices.GetHeadPosition(); position;) {
        m_content += choices.GetNext(position);
        m_content += L" | ";
    }
    return true;
}

bool CmdOkMsgBox::Edit(HWND parent)
{
    COKMsgBoxDlg dialog(message, m_owner, m_vault.Get(), parent);
    if (dialog.DoModal() != IDOK)
        return false;
    message = dialog.m_message;
    // Only this copy is flattened; message keeps its line breaks for the box. Each character is
    // replaced singly, so a CR LF pair becomes two blanks.
    std::wstring content(message.GetString());
    for (wchar_t& c : content)
        if (c == L'\n' || c == L'\r')
            c = L' ';
    m_content = content.c_str();
    return true;
}

bool CmdYesNoBox::Edit(HWND parent)
{
    CYesNoBoxDlg dialog(variableName, prompt, yesValue, noValue, m_owner, m_vault.Get(), parent);
    if (dialog.DoModal() != IDOK)
        return false;
    variableName = dialog.m_variableName;
    prompt = dialog.m_prompt;
    yesValue = dialog.m_yesValue;
    noValue = dialog.m_noValue;
    m_content = variableName;
    m_content += L" = ";
    m_content += yesValue;
    m_content += L" || ";
    m_content += noValue;
    return true;
}
