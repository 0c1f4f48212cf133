// SizeGrip: the gripper in a resizable dialog's bottom-right corner, drawn with the theme's gripper when
// uxtheme offers one, else as dots or the classic diagonal lines; dragging it sizes the dialog.
#pragma once
#include <windows.h>
#include "CWnd.h"

class SizeGrip : public CWnd {
public:
    SizeGrip() = default;
    ~SizeGrip() override;

    // Creates the grip as child `id` of the dialog in the bottom-right corner of its client area.
    bool Create(CWnd& parent, int id);
    // Moves the grip into the bottom-right corner of its parent's client area.
    void MoveToCorner();

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // uxtheme's function by name, the library loaded on first use; null when either is missing.
    void* ThemeFunction(const char* name);
    void TakeThemeSize();
    void Paint(HDC dc, const RECT& client);
    bool PaintThemed(HDC dc, const RECT& client);

    bool m_classic = true;
    HMODULE m_uxtheme = nullptr;
    bool m_uxthemeTried = false;
    int m_width = 14;
    int m_height = 14;
};
