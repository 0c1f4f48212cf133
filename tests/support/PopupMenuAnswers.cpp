// PopupMenuAnswers and the program's export "DvAnswerPopupMenu" that serves it.
#include "PopupMenuAnswers.h"
#include <gtest/gtest.h>
#include <type_traits>
#include "PopupMenuSeam.h"

namespace {

// The newest living object, which the exported function asks for the command; null when no test
// expects menus.
PopupMenuAnswers* g_active = nullptr;

}  // namespace

extern "C" __declspec(dllexport) UINT DvAnswerPopupMenu(HMENU menu, HWND)
{
    // Exceptions stop here instead of crossing into the calling module. The 0 returned then means
    // that no command was chosen, as when the user closes the menu.
    try {
        if (g_active)
            return g_active->Take(menu);
        ADD_FAILURE() << "a popup menu was shown that the test did not expect";
    } catch (...) {
    }
    return 0;
}

// Keeps the declaration and the export in step.
static_assert(std::is_same<decltype(&DvAnswerPopupMenu), DvAnswerPopupMenuFunc>::value,
              "DvAnswerPopupMenu must match the seam's answerer");

PopupMenuAnswers::PopupMenuAnswers() : m_previous(g_active)
{
    g_active = this;
}

PopupMenuAnswers::~PopupMenuAnswers()
{
    // The previous object takes over again before leftover answers are reported, so nested objects
    // must be destroyed in reverse order.
    g_active = m_previous;
    EXPECT_TRUE(m_answers.empty()) << m_answers.size() << " menus expected but not shown";
}

PopupMenuAnswers& PopupMenuAnswers::Answer(UINT command)
{
    m_answers.push_back(command);
    return *this;
}

UINT PopupMenuAnswers::Take(HMENU menu)
{
    // The items are copied while the menu is open to inspection, so the record stays usable after
    // the caller destroys the menu. It is made even when no answer is left.
    m_shown.push_back(Items(menu));
    if (m_answers.empty()) {
        ADD_FAILURE() << "a popup menu was shown with no answer left";
        return 0;
    }
    const UINT answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

std::vector<ShownMenuItem> PopupMenuAnswers::Items(HMENU menu)
{
    std::vector<ShownMenuItem> items;
    // An invalid menu handle gives -1, so the loop does not run and the list is empty.
    const int count = ::GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        wchar_t text[256] = {};
        // Built afresh for each item, because GetMenuItemInfoW overwrites `cch` with the length of
        // the text it found.
        MENUITEMINFOW info = {};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_ID | MIIM_STRING | MIIM_SUBMENU | MIIM_STATE;
        info.dwTypeData = text;
        info.cch = 255;
        // TRUE means that `i` is a position, not a command id. An item that cannot be read is
        // skipped, so positions in the result can differ from those in the menu.
        if (!::GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info))
            continue;
        ShownMenuItem item;
        // An entry that opens a submenu has no command to choose, so its id is recorded as 0 and
        // its own entries are collected by the recursive call below.
        item.id = info.hSubMenu ? 0 : info.wID;
        item.text = text;
        // MFS_GRAYED and MFS_DISABLED are the same bits, so a disabled item counts as grayed as
        // well.
        item.grayed = (info.fState & MFS_GRAYED) != 0;
        if (info.hSubMenu)
            item.items = Items(info.hSubMenu);
        items.push_back(std::move(item));
    }
    return items;
}
