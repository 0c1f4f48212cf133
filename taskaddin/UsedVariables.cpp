// The vault variables that output path templates use.
#include "UsedVariables.h"
#include <algorithm>

void CollectUsedVariables(const std::wstring& first, const std::wstring& second,
                          const std::vector<std::wstring>& allNames, std::vector<std::wstring>& used)
{
    for (const std::wstring& name : allNames) {
        const std::wstring marker = L"%" + name + L"%";
        if (first.find(marker) == std::wstring::npos && second.find(marker) == std::wstring::npos)
            continue;
        if (std::find(used.begin(), used.end(), name) == used.end())
            used.push_back(name);
    }
}

std::wstring JoinUsedVariables(const std::vector<std::wstring>& used)
{
    std::wstring joined;
    for (const std::wstring& name : used) {
        if (!joined.empty())
            joined += L',';
        joined += name;
    }
    return joined;
}
