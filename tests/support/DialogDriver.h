// Answers the dialogs that the code under test shows on this thread: each queued answer receives the next
// dialog (not a child page) right after its initialisation and drives its controls (it posts the button that closes it).
#pragma once
#include <windows.h>
#include <deque>
#include <functional>
#include <string>
#include <vector>

class DialogDriver {
public:
    using Answer = std::function<void(HWND dialog)>;

    DialogDriver();
    ~DialogDriver();
    DialogDriver(const DialogDriver&) = delete;
    DialogDriver& operator=(const DialogDriver&) = delete;

    // Queues the answer to the next dialog. A dialog without an answer fails the test and is cancelled.
    DialogDriver& Then(Answer answer);
    // The answers not used yet.
    size_t Pending() const { return m_answers.size(); }

    // The last text that the code set on a control of a dialog with this id, after its initialisation.
    std::wstring LastText(int id) const;

    // Helpers for answers.
    static std::wstring Text(HWND dialog, int id);
    static std::vector<std::wstring> ComboEntries(HWND dialog, int id);
    static void Press(HWND dialog, int button) { ::PostMessageW(dialog, WM_COMMAND, button, 0); }
    // Clicks a button now, as its window reports a click.
    static void Click(HWND dialog, int id);
    // Selects the first item of a combo box with the item data, as the user does: the box reports the change.
    // False when no item has that data.
    static bool SelectComboData(HWND dialog, int comboId, long data);
    // The item data of a combo box's selected item, -1 when none is selected.
    static long SelectedComboData(HWND dialog, int comboId);
    // Selects exactly the rows of a list view, then reports the click of the list.
    static void SelectRows(HWND dialog, int listId, const std::vector<int>& rows);

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam);
    static int Watch(const CWPRETSTRUCT* sent);

    HHOOK m_hook;
    std::deque<Answer> m_answers;
    std::vector<std::pair<int, std::wstring>> m_texts;
    DialogDriver* m_previous;
};
