// The table of the dialogs and pages photographed, by picture name.
#include "Screens.h"

const Screen AllScreens[] = {
    {L"vell-run-edit-box", OpenVellEditBox},
    {L"vell-run-combo-box", OpenVellComboBox},
    {L"vell-run-wait", OpenVellWait},
    {L"vell-display-errors", OpenVellDisplayErrors},
    {L"vell-administrate-actions", OpenVellAdministrateActions},
    {L"vell-edit-action", OpenVellEditAction},
    {L"vell-select-command", OpenVellSelectCommand},
    {L"vell-state-conditions", OpenVellStateConditions},
    {L"vell-check-out-conditions", OpenVellCheckOutConditions},
    {L"vell-add-conditions", OpenVellAddConditions},
    {L"vell-set-variables", OpenVellSetVariables},
    {L"task-menu-command-page", OpenTaskMenuCommandPage},
    {L"task-script-page", OpenTaskScriptPage},
    {L"task-script-dialog", OpenTaskScriptDialog},
    {nullptr, nullptr},
};
