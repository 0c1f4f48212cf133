// The archived fields of the prompt commands.
#include "commands/PromptCommands.h"
#include "store/ArchiveForms.h"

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
