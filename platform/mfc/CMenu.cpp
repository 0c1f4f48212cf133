// CMenu: creating, destroying and showing a popup menu.
#include "CMenu.h"
#include "PopupMenuSeam.h"

BOOL CMenu::CreatePopupMenu()
{
    DestroyMenu();
    m_hMenu = ::CreatePopupMenu();
    return m_hMenu != nullptr;
}

BOOL CMenu::DestroyMenu()
{
    HMENU menu = Detach();
    return menu ? ::DestroyMenu(menu) : FALSE;
}

HMENU CMenu::Detach()
{
    HMENU menu = m_hMenu;
    m_hMenu = nullptr;
    return menu;
}

BOOL CMenu::AppendPopup(CMenu& sub, const wchar_t* text)
{
    if (!::AppendMenuW(m_hMenu, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(sub.m_hMenu), text))
        return FALSE;
    sub.Detach();
    return TRUE;
}

UINT CMenu::TrackPopupMenu(UINT flags, int x, int y, HWND owner)
{
    return ShowPopupMenu(m_hMenu, flags, x, y, owner);
}
