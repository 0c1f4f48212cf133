// The vault's card variables and those that output path templates use.
#include "run/UsedVariables.h"
#include <wrl/client.h>
#include <algorithm>
#include "ComFailure.h"
#include "ComOwners.h"

using Microsoft::WRL::ComPtr;

// The list is emptied before the vault is checked, so a failure at the start leaves it empty; one
// in the middle leaves the names read so far.
void ListVaultVariableNames(IQorVault* vault, std::vector<std::wstring>& names)
{
    names.clear();
    if (!vault)
        ThrowComError(E_POINTER, L"There is no vault.");
    ComPtr<IDispatch> utility;
    ThrowIfFailed(vault->CreateUtility(QorUtil_VariableManager, &utility), L"Could not get the variable manager.");
    ComPtr<IQorVariableMgr> manager;
    if (!utility || FAILED(utility.As(&manager)))
        ThrowComError(E_POINTER, L"The vault has no variable manager.");
    ComPtr<IQorPosition> position;
    ThrowIfFailed(manager->GetFirstVariablePosition(&position), L"Could not list the vault's variables.");
    for (;;) {
        // Preset to true, so that a call that succeeds without writing the flag ends the loop
        // instead of repeating it.
        VARIANT_BOOL atEnd = VARIANT_TRUE;
        if (!position)
            break;
        ThrowIfFailed(position->IsNull(&atEnd), L"Could not list the vault's variables.");
        if (atEnd != VARIANT_FALSE)
            break;
        ComPtr<IQorVariable> variable;
        // The same position object is passed on every turn; the loop relies on this call to move
        // it forward.
        ThrowIfFailed(manager->GetNextVariable(position.Get(), &variable), L"Could not list the vault's variables.");
        if (!variable)
            break;
        ScopedBstr name;
        ThrowIfFailed(variable->GetName(name.put()), L"Could not read a variable's name.");
        names.push_back(name.Text());
    }
}

void CollectUsedVariables(const std::wstring& first, const std::wstring& second,
                          const std::vector<std::wstring>& allNames, std::vector<std::wstring>& used)
{
    for (const std::wstring& name : allNames) {
        // The percent signs on both sides keep a short name from matching inside a longer one:
        // "No" is not found in "%Number%", because "%No%" does not occur there.
        const std::wstring marker = L"%" + name + L"%";
        if (first.find(marker) == std::wstring::npos && second.find(marker) == std::wstring::npos)
            continue;
        if (std::find(used.begin(), used.end(), name) == used.end())
            used.push_back(name);
    }
}

// Rev and Number give "Rev,Number", with no separator at either end; an empty list gives an empty
// text.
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
