// The administration command's dialog: the actions dialog run modally.
#include "admin/AdministrationDialog.h"
#include "admin/CAdministrateActionsDlg.h"

bool RunAdministrationDialog(ActionAdministration& rows, IQorVault* vault, HWND parent)
{
    CAdministrateActionsDlg dialog(rows, vault, parent);
    return dialog.DoModal() == IDOK;
}
