// CMenu: owns one menu handle; popup menus with sub-menus, shown through the popup-menu seam.
#pragma once
#include <windows.h>

class CMenu {
public:
    CMenu() = default;
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;
    // Destroys the menu it still holds, with its sub-menus.
    ~CMenu() { DestroyMenu(); }

    // A new empty popup menu (destroying one held before); FALSE when none could be made.
    BOOL CreatePopupMenu();
    BOOL DestroyMenu();
    // Gives up the held menu to the caller (a parent menu that takes it as a sub-menu).
    HMENU Detach();

    // Appends an item (MF_STRING, MF_SEPARATOR, MF_GRAYED, MF_CHECKED ...) with its command id.
    BOOL AppendMenu(UINT flags, UINT_PTR commandId = 0, const wchar_t* text = nullptr)
    {
        return ::AppendMenuW(m_hMenu, flags, commandId, text);
    }
    // Appends `sub` as a sub-menu under the text; this menu takes it over.
    BOOL AppendPopup(CMenu& sub, const wchar_t* text);
    UINT GetMenuItemCount() const { return static_cast<UINT>(::GetMenuItemCount(m_hMenu)); }

    // Shows the menu at the screen point for the owner: the command chosen, 0 when dismissed.
    UINT TrackPopupMenu(UINT flags, int x, int y, HWND owner);

    HMENU GetSafeHmenu() const { return m_hMenu; }
    operator HMENU() const { return m_hMenu; }

    HMENU m_hMenu = nullptr;
};
