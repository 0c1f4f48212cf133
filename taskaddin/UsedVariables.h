// The vault variables that output path templates name as "%name%" markers.
#pragma once
#include <string>
#include <vector>

// Appends to used, in the order of allNames, each name whose marker occurs (exact case) in
// either template and that used does not hold yet.
void CollectUsedVariables(const std::wstring& first, const std::wstring& second,
                          const std::vector<std::wstring>& allNames, std::vector<std::wstring>& used);

// The names joined by "," (the stored form of "UsedVariables").
std::wstring JoinUsedVariables(const std::vector<std::wstring>& used);
