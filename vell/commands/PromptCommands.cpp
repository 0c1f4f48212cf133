// The prompt commands: their archived fields, their dialogs and boxes, and the answers stored in action variables.
#include "commands/PromptCommands.h"
#include "model/ActionData.h"
#include "store/ArchiveForms.h"
#include "runtime/RunComboBoxDlg.h"
#include "runtime/RunEditBoxDlg.h"
#include "expand/VarHandler.h"
#include "VellMessageBox.h"

// Serialize archives the base part and then the command's own fields, reading them in the order
// they were written. Execute expands the configured texts through a VarHandler, shows the dialog
// or box and, except for the plain message, stores the answer under variableName. Execute returns
// true whatever the user answers, so a cancelled prompt does not count as a failed command.
void CmdEditBox::Serialize(CArchive& ar)
{
    Cmd::Serialize(ar);
    if (ar.IsStoring())
        ar << prompt << variableName;
    else
        ar >> prompt >> variableName;
}

void CmdComboBox::Serialize(CArchive& ar)
{
    Cmd::Serialize(ar);
    if (ar.IsStoring())
        ar << prompt << variableName;
    else
        ar >> prompt >> variableName;
    // One call serves both directions, so it stands outside the branch; the list must stay after
    // the variable name in the archive.
    SerializeStringList(ar, choices);
}

void CmdOkMsgBox::Serialize(CArchive& ar)
{
    Cmd::Serialize(ar);
    if (ar.IsStoring())
        ar << message;
    else
        ar >> message;
}

void CmdYesNoBox::Serialize(CArchive& ar)
{
    Cmd::Serialize(ar);
    if (ar.IsStoring())
        ar << prompt << variableName << yesValue << noValue;
    else
        ar >> prompt >> variableName >> yesValue >> noValue;
}

bool CmdEditBox::Execute(ActionData& data)
{
    VarHandler handler(data);
    CRunEditBoxDlg dialog(data.parentWindow);
    dialog.m_prompt = handler.Expand(prompt, true).ToCString();
    dialog.DoModal();
    // Cancel leaves the answer empty, and the empty answer is stored as well.
    handler.SetRuntimeValue(variableName, dialog.m_answer);
    return true;
}

bool CmdComboBox::Execute(ActionData& data)
{
    VarHandler handler(data);
    // The expanded texts go into a separate list so that choices keeps its unexpanded form for the
    // next run and for saving.
    CList<CString> expanded;
    for (POSITION position = choices.GetHeadPosition(); position;)
        expanded.AddTail(handler.Expand(choices.GetNext(position), false).ToCString());
    CRunComboBoxDlg dialog(handler.Expand(prompt, true).ToCString(), expanded, data.parentWindow);
    dialog.DoModal();
    handler.SetRuntimeValue(variableName, dialog.m_chosen);
    return true;
}

bool CmdOkMsgBox::Execute(ActionData& data)
{
    VarHandler handler(data);
    VellMessageBox(data.parentWindow, handler.Expand(message, false).ToCString(), MB_OK);
    return true;
}

bool CmdYesNoBox::Execute(ActionData& data)
{
    VarHandler handler(data);
    const CString text = handler.Expand(prompt, false).ToCString();
    // A handle can be non-null after its window is gone, hence the IsWindow test. Without a usable
    // owner the box is requested system-modal, which keeps it above other windows.
    const bool owned = data.parentWindow && ::IsWindow(data.parentWindow);
    const int answer = owned ? VellMessageBox(data.parentWindow, text, MB_YESNO)
                             : VellMessageBox(nullptr, text, MB_YESNO | MB_SYSTEMMODAL);
    // Any result other than IDYES stores noValue; neither value goes through Expand, unlike the
    // prompt.
    handler.SetRuntimeValue(variableName, answer == IDYES ? yesValue : noValue);
    return true;
}
