// StrWnd's layout: anchored controls, control groups and single-control placement.
#include <algorithm>
#include "StrWnd.h"
#include "StrWndBinding.h"

namespace {

enum Anchor : unsigned { kLeft = 1, kTop = 2, kRight = 4, kBottom = 8, kGroup = 16, kProportional = 32 };

// One axis of an anchored rectangle: its edges for the parent's new extent.
void AnchorAxis(LONG& low, LONG& high, LONG oldExtent, LONG newExtent, bool keepLow, bool keepHigh,
                bool proportional)
{
    LONG delta = newExtent - oldExtent;
    if (proportional && oldExtent > 0) {
        low = MulDiv(low, newExtent, oldExtent);
        high = MulDiv(high, newExtent, oldExtent);
    } else if (keepHigh && keepLow) {
        high += delta;
    } else if (keepHigh) {
        low += delta;
        high += delta;
    }
    high = std::max(high, low);
}

void Place(HWND control, const RECT& rect)
{
    SetWindowPos(control, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

// A fixed control that was moved by us keeps its anchors from its new place.
void Refix(StrWndBinding& binding, HWND control)
{
    for (FixedCtrl& fixed : binding.fixed) {
        if (fixed.control == control) {
            fixed.reference = RectInParent(control);
            fixed.parentSize = ClientSize(GetParent(control));
        }
    }
}

void Fix(StrWndBinding& binding, HWND control, unsigned anchors)
{
    if (!IsWindow(control))
        return;
    FixedCtrl fixed{control, anchors, RectInParent(control), ClientSize(GetParent(control))};
    auto known = std::find_if(binding.fixed.begin(), binding.fixed.end(),
                              [&](const FixedCtrl& f) { return f.control == control; });
    if (known != binding.fixed.end())
        *known = fixed;
    else
        binding.fixed.push_back(fixed);
}

void LayOut(const FixedCtrl& fixed)
{
    SIZE size = ClientSize(GetParent(fixed.control));
    RECT rect = fixed.reference;
    AnchorAxis(rect.left, rect.right, fixed.parentSize.cx, size.cx, (fixed.anchors & kLeft) != 0,
               (fixed.anchors & kRight) != 0, (fixed.anchors & kProportional) != 0);
    AnchorAxis(rect.top, rect.bottom, fixed.parentSize.cy, size.cy, (fixed.anchors & kTop) != 0,
               (fixed.anchors & kBottom) != 0, false);
    RECT current = RectInParent(fixed.control);
    if (!EqualRect(&rect, &current))
        Place(fixed.control, rect);
}

const std::vector<HWND>* Members(const StrWndBinding* binding, int group)
{
    if (!binding)
        return nullptr;
    auto found = binding->groups.find(group);
    return found == binding->groups.end() ? nullptr : &found->second;
}

}  // namespace

RECT RectInParent(HWND control)
{
    RECT rect{};
    if (GetWindowRect(control, &rect))
        MapWindowPoints(HWND_DESKTOP, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

SIZE ClientSize(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    return SIZE{client.right - client.left, client.bottom - client.top};
}

void StrWnd::mvFixCtrl(int controlIdOrGroup, unsigned anchors)
{
    Guarded([&] {
        if (!m_binding)
            return;
        if (anchors & kGroup) {
            if (const std::vector<HWND>* members = Members(m_binding, controlIdOrGroup))
                for (HWND member : *members)
                    Fix(*m_binding, member, anchors & ~kGroup);
            return;
        }
        Fix(*m_binding, GetDlgItem(m_binding->window, controlIdOrGroup), anchors);
    });
}

void StrWnd::mvFixCtrl(HWND control, unsigned anchors)
{
    Guarded([&] {
        if (m_binding)
            Fix(*m_binding, control, anchors & ~kGroup);
    });
}

void StrWnd::mvUpdateFixedCtrls()
{
    Guarded([&] {
        if (!m_binding)
            return;
        // Controls of the window first: a control anchored inside another one (a list inside a tab
        // control) follows its parent's new size.
        for (const FixedCtrl& fixed : m_binding->fixed)
            if (GetParent(fixed.control) == m_binding->window)
                LayOut(fixed);
        for (const FixedCtrl& fixed : m_binding->fixed)
            if (GetParent(fixed.control) != m_binding->window && IsWindow(fixed.control))
                LayOut(fixed);
    });
}

void StrWnd::mvAddControl(int group, int controlId)
{
    Guarded([&] {
        if (m_binding)
            mvAddControl(group, GetDlgItem(m_binding->window, controlId));
    });
}

void StrWnd::mvAddControl(int group, HWND control)
{
    Guarded([&] {
        if (!m_binding || !IsWindow(control))
            return;
        std::vector<HWND>& members = m_binding->groups[group];
        if (std::find(members.begin(), members.end(), control) == members.end())
            members.push_back(control);
    });
}

void StrWnd::mvShowGroup(int group, int showCommand)
{
    if (const std::vector<HWND>* members = Members(m_binding, group))
        for (HWND member : *members)
            ShowWindow(member, showCommand);
}

void StrWnd::mvEnableGroup(int group, bool enable)
{
    if (const std::vector<HWND>* members = Members(m_binding, group))
        for (HWND member : *members)
            EnableWindow(member, enable);
}

void StrWnd::mvMoveGroup(int group, int dx, int dy)
{
    if (const std::vector<HWND>* members = Members(m_binding, group)) {
        for (HWND member : *members) {
            RECT rect = RectInParent(member);
            OffsetRect(&rect, dx, dy);
            Place(member, rect);
            Refix(*m_binding, member);
        }
    }
}

bool StrWnd::mbShowCtrl(int controlId, bool show)
{
    HWND control = m_binding ? GetDlgItem(m_binding->window, controlId) : nullptr;
    if (control)
        ShowWindow(control, show ? SW_SHOW : SW_HIDE);
    return control != nullptr;
}

bool StrWnd::mbEnableCtrl(int controlId, bool enable)
{
    HWND control = m_binding ? GetDlgItem(m_binding->window, controlId) : nullptr;
    if (control)
        EnableWindow(control, enable);
    return control != nullptr;
}

RECT StrWnd::moGetCtrlPos(int controlId) const
{
    HWND control = m_binding ? GetDlgItem(m_binding->window, controlId) : nullptr;
    return control ? RectInParent(control) : RECT{};
}

void StrWnd::mvSetCtrlPos(int controlId, const RECT& position)
{
    HWND control = m_binding ? GetDlgItem(m_binding->window, controlId) : nullptr;
    if (!control)
        return;
    Place(control, position);
    Refix(*m_binding, control);
}

void StrWnd::mvAutoSizeCtrl(int controlId, int minWidth, int minHeight, int maxWidth, bool wordBreak,
                            unsigned fixedEdges)
{
    Guarded([&] {
        HWND control = m_binding ? GetDlgItem(m_binding->window, controlId) : nullptr;
        if (!control)
            return;
        int length = GetWindowTextLengthW(control);
        std::wstring text(static_cast<size_t>(length) + 1, L'\0');
        text.resize(static_cast<size_t>(GetWindowTextW(control, &text[0], length + 1)));
        RECT measured{0, 0, maxWidth > 0 ? maxWidth : 0x7FFF, 0};
        HDC dc = GetDC(control);
        if (!dc)
            return;
        HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)));
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &measured,
                  DT_CALCRECT | (wordBreak ? DT_WORDBREAK : DT_SINGLELINE));
        SelectObject(dc, oldFont);
        ReleaseDC(control, dc);
        LONG width = std::max<LONG>(measured.right - measured.left, minWidth);
        if (maxWidth > 0)
            width = std::min<LONG>(width, maxWidth);
        LONG height = std::max<LONG>(measured.bottom - measured.top, minHeight);
        RECT rect = RectInParent(control);
        if ((fixedEdges & kRight) && !(fixedEdges & kLeft))
            rect.left = rect.right - width;
        else
            rect.right = rect.left + width;
        if ((fixedEdges & kBottom) && !(fixedEdges & kTop))
            rect.top = rect.bottom - height;
        else
            rect.bottom = rect.top + height;
        Place(control, rect);
        Refix(*m_binding, control);
    });
}
