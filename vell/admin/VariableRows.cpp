// Checking and storing the variables editor's rows.
#include "admin/VariableRows.h"
#include <cwchar>
#include "commands/CommandFailure.h"
#include "VellMessageBox.h"
#include "VellText.h"

namespace {
// The variables that every action has.
const wchar_t* const kBuiltInNames[] = {
    L"TimeFileModified",      L"TimeFileCreated",    L"CurrentRevisionOfFile",
    L"CurrentVersionOfFile",  L"NameOfUserCreatedFile", L"SelectedFileCurrentWorkflowState",
    L"CurrentFolderPath",     L"RootFolderPath",     L"NameOfCurrentFolder",
    L"PathToSelectedFile",    L"NameOfSelectedFile", L"NameOfLoggedInUser",
    L"DirOfSelectedFile",     L"CurrentConfig",      L"NameOfCurrentVault",
};

bool IsBuiltInName(const CString& name)
{
    for (const wchar_t* builtIn : kBuiltInNames)
        if (_wcsicmp(name, builtIn) == 0)
            return true;
    return false;
}

void ShowNameRefused(HWND owner, int textId, const wchar_t* format, const CString& name)
{
    const std::wstring text = FillPlaceholders(TsText(textId, format), {name.GetString()});
    VellMessageBox(owner, text.c_str(), MB_ICONERROR);
}

bool NamesAreFree(HWND owner, const std::vector<VariableRow>& rows)
{
    for (size_t row = 0; row < rows.size(); ++row) {
        for (size_t above = 0; above < row; ++above) {
            if (_wcsicmp(rows[above].name, rows[row].name) == 0) {
                ShowNameRefused(owner, 134, L"The variable name '%s' already exists, please rename it.", rows[row].name);
                return false;
            }
        }
        if (IsBuiltInName(rows[row].name)) {
            ShowNameRefused(owner, 135,
                            L"The variable name '%s' already exists as a standard variable, please rename it.",
                            rows[row].name);
            return false;
        }
    }
    return true;
}
}

CString CutToVariableText(const CString& text)
{
    return text.GetLength() > VariableTextLimit ? CString(text.GetString(), VariableTextLimit) : text;
}

std::vector<VariableRow> VariableRowsOf(const VariableList& variables)
{
    std::vector<VariableRow> rows;
    for (POSITION position = variables.GetHeadPosition(); position;) {
        const Variable& variable = *variables.GetNext(position);
        rows.push_back({variable.GetName(), variable.GetType(), variable.GetValue(), variable.GetExtra()});
    }
    return rows;
}

bool StoreVariables(HWND owner, const std::vector<VariableRow>& rows, VariableList& variables, bool check)
{
    if (check && !NamesAreFree(owner, rows))
        return false;
    variables.RemoveAll();
    for (const VariableRow& row : rows) {
        std::unique_ptr<Variable> variable(new Variable);
        variable->SetName(row.name);
        variable->SetType(row.type);
        variable->SetValue(row.value);
        variable->SetExtra(row.extra);
        variables.AddTail(std::move(variable));
    }
    return true;
}
