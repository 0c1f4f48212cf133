// The administration command's dialog.
#include "admin/AdministrationDialog.h"

bool RunAdministrationDialog(ActionAdministration&, IQorVault*, HWND)
{
    return false;
}
