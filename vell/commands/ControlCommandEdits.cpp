// The edits of the control-flow commands without parameters: loop starts and ends, and cancel.
#include "commands/ControlCommands.h"
#include "VellText.h"

namespace {
CString BlockStart()
{
    return TsText(178, L"Block START");
}

CString BlockEnd()
{
    return TsText(30, L"Block END");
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
    m_content = m_content == L"TRUE" ? L"FALSE" : L"TRUE";
    return true;
}
