// DialogDriver: a hook on the results of the thread's window procedures that catches WM_INITDIALOG.
#include "DialogDriver.h"
#include <gtest/gtest.h>
#include <commctrl.h>
#include "WindowBoundary.h"

namespace {
// One pointer per thread, matching the hook, which is also installed for one thread. It names the
// newest living driver.
thread_local DialogDriver* t_current = nullptr;
}

// Drivers can nest: the new one takes over the thread's dialogs and remembers the one before it.
// They must therefore be destroyed in reverse order, on the thread that created them.
DialogDriver::DialogDriver()
    : m_hook(::SetWindowsHookExW(WH_CALLWNDPROCRET, Hook, nullptr, ::GetCurrentThreadId())), m_previous(t_current)
{
    t_current = this;
}

DialogDriver::~DialogDriver()
{
    ::UnhookWindowsHookEx(m_hook);
    t_current = m_previous;
    // An answer left over means that an expected dialog never came, so it fails the test.
    EXPECT_TRUE(m_answers.empty()) << m_answers.size() << " dialogs expected but not shown";
}

DialogDriver& DialogDriver::Then(Answer answer)
{
    m_answers.push_back(std::move(answer));
    return *this;
}

std::wstring DialogDriver::LastText(int id) const
{
    // Searches from the newest entry back, so the last text wins. The marker returned at the end
    // tells a control that was never set from one set to an empty text.
    for (auto text = m_texts.rbegin(); text != m_texts.rend(); ++text)
        if (text->first == id)
            return text->second;
    return L"<never set>";
}

std::wstring DialogDriver::Text(HWND dialog, int id)
{
    // Longer texts are cut at 1023 characters.
    wchar_t buffer[1024] = {};
    ::GetDlgItemTextW(dialog, id, buffer, 1024);
    return buffer;
}

std::vector<std::wstring> DialogDriver::ComboEntries(HWND dialog, int id)
{
    std::vector<std::wstring> entries;
    const int count = static_cast<int>(::SendDlgItemMessageW(dialog, id, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        wchar_t buffer[1024] = {};
        ::SendDlgItemMessageW(dialog, id, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(buffer));
        entries.push_back(buffer);
    }
    return entries;
}

LRESULT CALLBACK DialogDriver::Hook(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION)
        WindowBoundary<int>(nullptr, 0, [&] { return Watch(reinterpret_cast<const CWPRETSTRUCT*>(lParam)); });
    // Other hooks get the message whether or not the driver acted on it.
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

int DialogDriver::Watch(const CWPRETSTRUCT* sent)
{
    DialogDriver* driver = t_current;
    // This kind of hook runs after the window procedure has returned, so the dialog has already
    // handled WM_INITDIALOG and its controls are ready for the answer. The style test leaves out
    // child pages, which get WM_INITDIALOG as well.
    if (driver && sent->message == WM_INITDIALOG && !(::GetWindowLongW(sent->hwnd, GWL_STYLE) & WS_CHILD)) {
        if (driver->m_answers.empty()) {
            ADD_FAILURE() << "a dialog was shown that the test did not expect";
            Press(sent->hwnd, IDCANCEL);
        } else {
            // The answer leaves the queue before it runs. It may open another dialog, which
            // re-enters this method and must find the next answer at the front.
            Answer answer = std::move(driver->m_answers.front());
            driver->m_answers.pop_front();
            answer(sent->hwnd);
        }
    } else if (driver && sent->message == WM_SETTEXT && sent->lParam &&
               (::GetWindowLongW(sent->hwnd, GWL_STYLE) & WS_CHILD)) {
        // The text is copied now, as the sender's pointer need not outlive the message.
        driver->m_texts.emplace_back(::GetDlgCtrlID(sent->hwnd), reinterpret_cast<const wchar_t*>(sent->lParam));
    }
    return 0;
}

void DialogDriver::Click(HWND dialog, int id)
{
    ::SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(dialog, id)));
}

bool DialogDriver::SelectComboData(HWND dialog, int comboId, long data)
{
    const HWND combo = ::GetDlgItem(dialog, comboId);
    const int count = static_cast<int>(::SendMessageW(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        // Compares as long, so on 64-bit Windows item data stored as 4294967295 still matches -1.
        // CB_SETCURSEL does not raise CBN_SELCHANGE itself, hence the WM_COMMAND sent after it.
        if (static_cast<long>(::SendMessageW(combo, CB_GETITEMDATA, i, 0)) == data) {
            ::SendMessageW(combo, CB_SETCURSEL, i, 0);
            ::SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(comboId, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
            return true;
        }
    }
    return false;
}

long DialogDriver::SelectedComboData(HWND dialog, int comboId)
{
    const LRESULT index = ::SendDlgItemMessageW(dialog, comboId, CB_GETCURSEL, 0, 0);
    // Item data of -1 cannot be told from an empty selection here.
    return index == CB_ERR ? -1 : static_cast<long>(::SendDlgItemMessageW(dialog, comboId, CB_GETITEMDATA, index, 0));
}

void DialogDriver::SelectRows(HWND dialog, int listId, const std::vector<int>& rows)
{
    const HWND list = ::GetDlgItem(dialog, listId);
    // With the mask set and the state zero, the message to index -1 clears the selection of all
    // rows. Then only the given rows are set: {0, 2} leaves exactly those two selected, whatever
    // was selected before.
    LVITEMW state = {};
    state.stateMask = LVIS_SELECTED;
    ::SendMessageW(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&state));
    state.state = LVIS_SELECTED;
    for (int row : rows)
        ::SendMessageW(list, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&state));
    // Changing the item state by message produces no NM_CLICK, so the dialog is told of the click
    // separately.
    NMHDR click = {list, static_cast<UINT_PTR>(listId), static_cast<UINT>(NM_CLICK)};
    ::SendMessageW(dialog, WM_NOTIFY, listId, reinterpret_cast<LPARAM>(&click));
}
