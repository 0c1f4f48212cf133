// The cancel command's run: it sets the action's answer to a "before" event.
#include "Action.h"
#include "ActionData.h"
#include "ControlCommands.h"

bool CmdCancel::Execute(ActionData&)
{
    m_owner->cancel = m_content == L"TRUE";
    return true;
}
