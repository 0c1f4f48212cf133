// The vault's card variables, and those that output path templates name as "%name%" markers.
#pragma once
#include <windows.h>
#include <string>
#include <vector>
#include "QorHost.h"

// Empties names and fills it with the names of the vault's variables, in the vault's order.
// Raises E_POINTER for a null vault or a missing variable manager, and any failed call's code.
void ListVaultVariableNames(IQorVault* vault, std::vector<std::wstring>& names);

// Appends to used, in the order of allNames, each name whose marker occurs (exact case) in
// either template and that used does not hold yet.
void CollectUsedVariables(const std::wstring& first, const std::wstring& second,
                          const std::vector<std::wstring>& allNames, std::vector<std::wstring>& used);

// The names joined by "," (the stored form of "UsedVariables").
std::wstring JoinUsedVariables(const std::vector<std::wstring>& used);
