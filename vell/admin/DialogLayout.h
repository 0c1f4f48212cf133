// Moving and stretching controls of a resizable dialog through Lexicon's control positions, and its minimum size.
#pragma once
#include <windows.h>
#include "StrWnd.h"

// The control keeps its size and moves so that its right edge is at `right`; with `bottom` not
// negative its bottom goes there too.
void MoveToRight(StrWnd& window, int id, int right, int bottom = -1);
// The control keeps its left and top; its right edge goes to `right`, and with `bottom` not negative
// its bottom too.
void StretchTo(StrWnd& window, int id, int right, int bottom = -1);
// The control keeps its size and moves so that its top is at `top`; with `left` not negative its left too.
void MoveToTop(StrWnd& window, int id, int top, int left = -1);

// The smallest window that the user may make: the size at opening, remembered by Remember.
class MinimumSize {
public:
    MinimumSize(int width, int height) : m_width(width), m_height(height) {}
    void Remember(HWND window);
    void Apply(MINMAXINFO& info) const;

private:
    int m_width;
    int m_height;
};

// The dialog's client size laid out once after opening: a size message posted with it.
void PostLayout(HWND window);
