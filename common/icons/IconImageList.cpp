// IconImageList: logical indexes over the slots of one image list, with the free slots reused.
#include "IconImageList.h"
#include "ComFailure.h"

// Maps logical indexes to image slots through m_physical and keeps given-up slots in m_free.
// AddIcon replaces the image of a held index, or gets a slot from TakeSlot, which prefers a freed
// one. ReleaseIndex leaves -1 behind instead of erasing the element, so the other indexes keep
// their numbers.
IconImageList::IconImageList(int size, int screenDepth) : m_size(size)
{
    const UINT colour = screenDepth >= 8 ? ILC_COLOR32 : ILC_COLOR4;
    // A last error of 0 would convert to a success code and raise nothing, hence the substitute.
    if (!Create(size, size, colour | ILC_MASK, 0, 10))
        ThrowIfFailed(HRESULT_FROM_WIN32(GetLastError() ? GetLastError() : ERROR_NOT_ENOUGH_MEMORY));
}

int IconImageList::TakeSlot(HICON icon)
{
    if (m_free.empty())
        return Add(icon);
    int slot = m_free.back();
    // The slot leaves m_free only after the replacement worked, so a failure does not lose it.
    if (Replace(slot, icon) < 0)
        return -1;
    m_free.pop_back();
    return slot;
}

bool IconImageList::AddIcon(int logical, HICON icon)
{
    if (logical < 0 || !icon)
        return false;
    if (logical < LogicalCount()) {
        int& slot = m_physical[logical];
        if (slot >= 0)
            return Replace(slot, icon) >= 0;
        slot = TakeSlot(icon);
        return slot >= 0;
    }
    // With 2 indexes held, adding index 4 stores a copy of the icon for each of 2, 3 and 4.
    while (LogicalCount() <= logical) {
        int slot = TakeSlot(icon);
        if (slot < 0)
            return false;
        m_physical.push_back(slot);
    }
    return true;
}

void IconImageList::ReleaseIndex(int logical)
{
    if (logical < 0 || logical >= LogicalCount() || m_physical[logical] < 0)
        return;
    m_free.push_back(m_physical[logical]);
    m_physical[logical] = -1;
}

int IconImageList::Physical(int logical) const
{
    return logical >= 0 && logical < LogicalCount() ? m_physical[logical] : -1;
}

HICON IconImageList::GetIcon(int logical) const
{
    int slot = Physical(logical);
    return slot >= 0 ? ImageList_GetIcon(m_hImageList, slot, ILD_NORMAL) : nullptr;
}
