// The table of the dialogs and pages photographed, by picture name.
#include "Screens.h"

const Screen AllScreens[] = {
    {L"vell-run-edit-box", OpenVellEditBox},
    {L"vell-run-combo-box", OpenVellComboBox},
    {L"vell-run-wait", OpenVellWait},
    {L"vell-display-errors", OpenVellDisplayErrors},
    {L"task-menu-command-page", OpenTaskMenuCommandPage},
    {nullptr, nullptr},
};
