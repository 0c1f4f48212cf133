// VarMenuHelper: the vault's variable names grouped by initial for the insert menu of a pattern edit.
#pragma once
#include <string>
#include <vector>
#include "CMap.h"
#include "CString.h"
#include "RefObj.h"

class VarMenuHelper {
public:
    // One run of names with the same upper-cased initial, as they follow each other in the list.
    class SubMenu : public RefObj {
    public:
        wchar_t initial = 0;
        int count = 0;
        std::wstring first;
        std::wstring last;
    };

    // Groups the names (not owned; they must outlive the helper): every run of more than one name gets the
    // label "Fir - Las" from the first three characters of its first and last name, under its initial; a
    // later run with the same initial replaces the label of an earlier one.
    explicit VarMenuHelper(const std::vector<std::wstring>* names);
    VarMenuHelper(const VarMenuHelper&) = delete;
    VarMenuHelper& operator=(const VarMenuHelper&) = delete;

    // Where the name goes in the insert menu: "Variables\<label>\<name>" when its initial has a label,
    // else "Variables\<name>".
    std::wstring MenuPath(const std::wstring& name) const;

private:
    const std::vector<std::wstring>* m_names;
    CMap<wchar_t, CString> m_labels{10};
};
