// The menu order of captions and the stable sort of the action list by it.
#include "addin/MenuOrder.h"
#include <algorithm>
#include <vector>

namespace {
int CompareNoCase(const std::wstring& a, const std::wstring& b)
{
    // Negative, zero or positive, as a goes before, equals or follows b.
    return lstrcmpiW(a.c_str(), b.c_str());
}
}

bool CompareMenuOrder(const CString& a, const CString& b)
{
    const std::wstring first(a.GetString(), a.GetLength());
    const std::wstring second(b.GetString(), b.GetLength());
    // Only the first backslash splits a caption: "A\B\C" belongs to submenu "A".
    const size_t firstSlash = first.find(L'\\');
    const size_t secondSlash = second.find(L'\\');
    const bool firstHasSub = firstSlash != std::wstring::npos;
    const bool secondHasSub = secondSlash != std::wstring::npos;
    if (firstHasSub != secondHasSub)
        return firstHasSub;
    // "Print" goes before "Export". Equal captions give false both ways, as std::stable_sort
    // requires.
    if (!firstHasSub)
        return CompareNoCase(first, second) > 0;
    // "Tools\Add" goes before "Edit\Zip", but after a match on "Tools" the last line puts
    // "Tools\Add" before "Tools\Zip".
    if (CompareNoCase(first.substr(0, firstSlash), second.substr(0, secondSlash)) != 0)
        return CompareNoCase(first, second) > 0;
    return CompareNoCase(first, second) < 0;
}

void SortActions(ActionList& actions)
{
    std::vector<std::unique_ptr<Action>> sorted;
    // Ownership moves into the vector and back, so the list is empty during the sort.
    while (!actions.IsEmpty())
        sorted.push_back(actions.RemoveHead());
    std::stable_sort(sorted.begin(), sorted.end(), [](const std::unique_ptr<Action>& a, const std::unique_ptr<Action>& b) {
        return CompareMenuOrder(a->GetMenuText(), b->GetMenuText());
    });
    for (std::unique_ptr<Action>& action : sorted)
        actions.AddTail(std::move(action));
}
