// FocusEdit: opening, live updating, committing and closing the in-place editor of a list cell.
#include "print/FocusEdit.h"
#include <cwchar>
#include "DPIHelper.h"
#include "print/PrintIds.h"

namespace {

const UINT_PTR UpdateTimer = 100;
const WPARAM TakeFocusCommand = 900;
const int MinimumHeight = 20;
UINT s_updateDelay = 500;

// Any window may ask an editor for its class name with this message; its number is fixed when the library
// loads.
const UINT GetHwndClassNameMessage = RegisterWindowMessageW(L"WM_GET_HWNDCLASSNAME");

}  // namespace

void FocusEdit::SetUpdateDelay(UINT milliseconds)
{
    s_updateDelay = milliseconds;
}

FocusEdit::~FocusEdit()
{
    if (m_hWnd) {
        m_committed = true;
        ::DestroyWindow(m_hWnd);
    }
}

bool FocusEdit::Start(FocusEditValue* value, RECT cell, CWnd* parent, UINT id, bool liveUpdate, bool minimumHeight)
{
    if (m_hWnd)
        Commit();
    if (minimumHeight) {
        const int height = CDPIHelper::get()->scaleX(MinimumHeight);
        if (cell.bottom - cell.top < height)
            cell.bottom = cell.top + height;
    }
    DWORD style = WS_CHILD | ES_AUTOHSCROLL;
    if (value->HasBorder())
        style |= WS_BORDER;
    if (value->IsMultiLine())
        style |= ES_MULTILINE;
    if (value->IsReadOnly())
        style |= ES_READONLY;
    HWND window = ::CreateWindowExW(0, L"EDIT", L"", style, cell.left, cell.top, cell.right - cell.left,
                                    cell.bottom - cell.top, parent->GetSafeHwnd(),
                                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), nullptr, nullptr);
    if (!window)
        return false;
    if (!SubclassDlgItem(id, parent)) {
        ::DestroyWindow(window);
        return false;
    }
    m_value = value;
    m_liveUpdate = liveUpdate;
    m_committed = false;
    m_suppressChange = true;
    SetWindowText(value->GetEditText());
    m_suppressChange = false;
    SendMessage(WM_SETFONT, parent->SendMessage(WM_GETFONT), FALSE);
    ShowWindow(SW_SHOW);
    SendMessage(EM_SETSEL, 0, -1);
    SendMessage(EM_SCROLLCARET);
    PostMessage(WM_COMMAND, TakeFocusCommand);
    return true;
}

void FocusEdit::Commit()
{
    Close(true);
}

void FocusEdit::Cancel()
{
    Close(false);
}

void FocusEdit::Close(bool store)
{
    if (!m_hWnd || m_committed)
        return;
    m_committed = true;
    KillTimer(UpdateTimer);
    m_timer = 0;
    // Text typed since the last rest is stored too, not only what the timer took.
    if (store && !m_value->IsReadOnly())
        m_value->SetEditText(GetWindowText());
    ::DestroyWindow(m_hWnd);
}

bool FocusEdit::OnChildNotify(UINT message, WPARAM wParam, LPARAM, LRESULT& result)
{
    if (message != WM_COMMAND || HIWORD(wParam) != EN_CHANGE)
        return false;
    result = 0;
    if (!m_suppressChange) {
        KillTimer(UpdateTimer);
        m_timer = SetTimer(UpdateTimer, s_updateDelay);
    }
    return true;
}

LRESULT FocusEdit::AnswerClassName(WPARAM wParam, LPARAM lParam)
{
    // Any process may send a registered message, and its parameter is then an address in ours: only a
    // message of this thread is answered, within the size it gives.
    if (InSendMessageEx(nullptr) != ISMEX_NOSEND || !wParam || lParam <= 0)
        return 0;
    wcsncpy_s(reinterpret_cast<wchar_t*>(wParam), static_cast<size_t>(lParam), L"FocusEdit", _TRUNCATE);
    return 1;
}

LRESULT FocusEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == GetHwndClassNameMessage && message != 0)
        return AnswerClassName(wParam, lParam);
    switch (message) {
    case WM_GETDLGCODE:
        return Default() | DLGC_WANTALLKEYS;
    case WM_COMMAND:
        if (wParam == TakeFocusCommand && lParam == 0) {
            SetFocus();
            return 0;
        }
        break;
    case WM_TIMER:
        if (wParam != UpdateTimer)
            break;
        KillTimer(UpdateTimer);
        m_timer = 0;
        if (!m_suppressChange && m_liveUpdate && !m_committed)
            m_value->SetEditText(GetWindowText());
        return 0;
    case WM_KEYDOWN:
        if (m_value->OnEditKey(*this, static_cast<UINT>(wParam)))
            return 0;
        if (wParam == VK_RETURN) {
            Commit();
            return 0;
        }
        break;
    case WM_CHAR:
        if (m_value->OnEditChar(*this, static_cast<UINT>(wParam)))
            return 0;
        if (wParam == L'\r') {
            Commit();
            return 0;
        }
        break;
    case WM_KILLFOCUS: {
        const LRESULT result = Default();
        Commit();
        return result;
    }
    default:
        break;
    }
    return Default();
}
