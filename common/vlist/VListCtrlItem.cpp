// VListCtrlItem: the default order of two rows by a column's text.
#include "VListCtrlItem.h"
#include <shlwapi.h>
#include <cstdlib>

namespace {

constexpr int kCompareChars = 50;

}  // namespace

int VListCtrlItem::Compare(VListCtrlItem* other, int column)
{
    const int index = std::abs(column) - 1;
    wchar_t mine[kCompareChars] = {};
    wchar_t theirs[kCompareChars] = {};
    GetText(index, mine, kCompareChars);
    other->GetText(index, theirs, kCompareChars);
    mine[kCompareChars - 1] = theirs[kCompareChars - 1] = L'\0';
    const int result = StrCmpNIW(mine, theirs, kCompareChars);
    return column < 0 ? -result : result;
}
