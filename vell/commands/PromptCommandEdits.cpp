// The edits of the prompt commands: each runs its editor and, after OK, takes its values and rebuilds its content.
#include "commands/PromptCommands.h"
#include "editors/CEditBoxDlg.h"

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
