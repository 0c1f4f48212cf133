// IconImageList: the image list of one icon size, addressed by logical indexes that keep their meaning
// when images are released and their slots reused.
#pragma once
#include <vector>
#include "ImageListXP.h"

class IconImageList : public ImageListXP {
public:
    // A list of size x size icons (initially empty, growing by 10): 32-bit colour with a mask when the screen
    // depth is 8 bits or more, else 4-bit colour with a mask. Raises the system error when it cannot be made.
    IconImageList(int size, int screenDepth);

    // Puts a copy of the icon under the logical index: in place of the image behind it when the list holds
    // it; otherwise the icon is appended for every logical index up to this one. Appending takes a freed
    // slot first. False when the image list refuses the icon.
    bool AddIcon(int logical, HICON icon);
    // The logical index gives up its image; its slot is reused by the next appended index.
    void ReleaseIndex(int logical);
    // The image slot behind the logical index, or -1 (not held, or released).
    int Physical(int logical) const;
    // A new icon of the logical index's image, or null. The caller destroys it.
    HICON GetIcon(int logical) const;
    // The number of logical indexes the list holds.
    int LogicalCount() const { return static_cast<int>(m_physical.size()); }
    int Size() const { return m_size; }

private:
    // A slot holding a copy of the icon: a freed one, else a new one; -1 on failure.
    int TakeSlot(HICON icon);

    int m_size;
    std::vector<int> m_physical;
    std::vector<int> m_free;
};
