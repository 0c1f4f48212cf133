// The cancel command's run: it sets the action's answer to a "before" event.
#include "model/Action.h"
#include "model/ActionData.h"
#include "commands/ControlCommands.h"

bool CmdCancel::Execute(ActionData&)
{
    m_owner->cancel = m_content == L"TRUE";
    return true;
}
