// The administration dialog as the administration command runs it.
#pragma once
#include <windows.h>
#include <functional>
#include "admin/ActionAdministration.h"

struct IQorVault;

// Runs the dialog modal to the parent over the rows and their list: true when it ended with OK,
// after its OK destroyed the actions marked deleted.
using AdministrationDialog = std::function<bool(ActionAdministration& rows, IQorVault* vault, HWND parent)>;

// The dialog that the administration command shows: "Administrate actions".
bool RunAdministrationDialog(ActionAdministration& rows, IQorVault* vault, HWND parent);
