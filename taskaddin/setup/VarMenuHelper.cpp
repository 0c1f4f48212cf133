// VarMenuHelper: runs of variable names by initial, their labels and each name's menu path.
#include "setup/VarMenuHelper.h"
#include <windows.h>
#include "Lexicon.h"
#include "Lst.h"

namespace {

// The upper-cased first character of a name; 0 for an empty name.
wchar_t UpperInitial(const std::wstring& name)
{
    if (name.empty())
        return 0;
    wchar_t initial = name[0];
    // Upper-casing puts "date" and "Drawing" under the same initial.
    CharUpperBuffW(&initial, 1);
    return initial;
}

}  // namespace

VarMenuHelper::VarMenuHelper(const std::vector<std::wstring>* names) : m_names(names)
{
    m_labels.InitHashTable(17);
    Lst<RefPtr<SubMenu>> runs;
    SubMenu* current = nullptr;
    // Just neighbours are joined, so the list's order decides the runs. "Author", "Date", "Draft",
    // "Drawing" give a run of one for A and a run of three for D, labelled "Dat - Dra".
    for (const std::wstring& name : *m_names) {
        const wchar_t initial = UpperInitial(name);
        if (current && current->initial == initial) {
            ++current->count;
            current->last = name;
            continue;
        }
        // The list's RefPtr keeps the run alive while current goes on updating it.
        current = new SubMenu;
        current->initial = initial;
        current->count = 1;
        current->first = name;
        current->last = name;
        runs.AddTail(RefPtr<SubMenu>(current));
    }
    for (auto* node = runs.GetHead(); node; node = node->next) {
        const SubMenu& run = *node->element;
        // A run of one sets no label, but its name still goes under a label that another run set
        // for the same initial.
        if (run.count > 1) {
            const std::wstring label = run.first.substr(0, 3) + L" - " + run.last.substr(0, 3);
            m_labels.SetAt(run.initial, CString(label.c_str()));
        }
    }
}

std::wstring VarMenuHelper::MenuPath(const std::wstring& name) const
{
    std::wstring path = std::wstring(TSS_internal(3, L"TS", L"VariableMgr", L"Variables")) + L"\\";
    CString label;
    // The same upper-casing as in the constructor is needed here for the key to match.
    if (m_labels.Lookup(UpperInitial(name), label))
        path += std::wstring(label.GetString()) + L"\\";
    return path + name;
}
