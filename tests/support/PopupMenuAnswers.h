// Test programs answer every popup menu of the code under test: each menu is recorded and answered.
#pragma once
#include <windows.h>
#include <deque>
#include <string>
#include <vector>

// One item of a shown menu: its command id (0 for a sub-menu or separator), its text, its sub-menu's items.
struct ShownMenuItem {
    UINT id = 0;
    std::wstring text;
    bool grayed = false;
    std::vector<ShownMenuItem> items;
};

// While one lives, it answers the program's popup menus (those of every module, through the program's
// export "DvAnswerPopupMenu") with the commands queued, in order; 0 dismisses the menu. A menu with no
// answer left fails the test and is dismissed, as is every menu while none lives.
class PopupMenuAnswers {
public:
    PopupMenuAnswers();
    ~PopupMenuAnswers();
    PopupMenuAnswers(const PopupMenuAnswers&) = delete;
    PopupMenuAnswers& operator=(const PopupMenuAnswers&) = delete;

    // Queues the command that answers the next menu (0: dismissed).
    PopupMenuAnswers& Answer(UINT command);
    // The menus shown so far, in order, as the lists of their items.
    const std::vector<std::vector<ShownMenuItem>>& Shown() const { return m_shown; }

    // Called by the program's answerer.
    UINT Take(HMENU menu);

    // The items of a menu and its sub-menus.
    static std::vector<ShownMenuItem> Items(HMENU menu);

private:
    std::deque<UINT> m_answers;
    std::vector<std::vector<ShownMenuItem>> m_shown;
    PopupMenuAnswers* m_previous;
};
