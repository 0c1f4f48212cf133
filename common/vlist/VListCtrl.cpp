// VListCtrl: the rows array, the hit test, the sort under the process-wide lock and the message handlers.
#include "VListCtrl.h"
#include <windowsx.h>
#include <algorithm>
#include <cstdlib>
#include <exception>
#include "ComFailure.h"
#include "FileTypeIcon.h"

namespace {

constexpr int kItemTextChars = 260;
constexpr int kHitTestColumns = 20;
constexpr WPARAM kCtrlA = 1;
constexpr LPARAM kAutoRepeatBit = 0x40000000;

// The C quicksort passes no context to the comparison: the column and a failure of a row's Compare
// travel through these, which the lock guards while a sort runs. The lock is made when the module loads.
class SortLock {
public:
    SortLock() { InitializeCriticalSection(&m_section); }
    ~SortLock() { DeleteCriticalSection(&m_section); }
    void Enter() { EnterCriticalSection(&m_section); }
    void Leave() { LeaveCriticalSection(&m_section); }

private:
    CRITICAL_SECTION m_section;
};

SortLock g_sortLock;
int g_currentSortColumn = 0;
std::exception_ptr g_sortFailure;

// A failure stays here: it may not cross the C library's frames, and is raised again after the sort.
int __cdecl CompareRows(const void* a, const void* b)
{
    if (g_sortFailure)
        return 0;
    try {
        VListCtrlItem* first = *static_cast<VListCtrlItem* const*>(a);
        VListCtrlItem* second = *static_cast<VListCtrlItem* const*>(b);
        return first->Compare(second, g_currentSortColumn);
    } catch (...) {
        g_sortFailure = std::current_exception();
        return 0;
    }
}

class SortSession {
public:
    SortSession() { g_sortLock.Enter(); }
    ~SortSession()
    {
        g_sortFailure = nullptr;
        g_sortLock.Leave();
    }
    SortSession(const SortSession&) = delete;
    SortSession& operator=(const SortSession&) = delete;
};

}  // namespace

VListCtrl::~VListCtrl()
{
    DeleteAllItems();
}

int VListCtrl::InsertItem(VListCtrlItem* row, int index)
{
    index = std::clamp(index, 0, GetRowCount());
    wchar_t text[kItemTextChars + 1] = {};
    row->GetText(0, text, kItemTextChars + 1);
    const int image = row->GetImage(0);
    row->AddRef();
    m_rows.insert(m_rows.begin() + index, row);
    CListCtrl::InsertItem(index, text, image);
    return index;
}

void VListCtrl::DeleteAllItems()
{
    std::vector<VListCtrlItem*> rows;
    rows.swap(m_rows);
    for (VListCtrlItem* row : rows)
        row->Release();
    if (m_hWnd)
        SetItemCountEx(0, LVSICF_NOINVALIDATEALL);
}

VListCtrlItem* VListCtrl::GetItem(int index)
{
    if (index < 0 || index >= GetRowCount())
        ThrowComError(E_INVALIDARG, L"The row index lies outside the list.");
    m_rows[index]->AddRef();
    return m_rows[index];
}

bool VListCtrl::GetSelectedItems(std::vector<int>& indexes) const
{
    indexes.clear();
    for (int item = FirstSelected(); item >= 0; item = GetNextItem(item, LVNI_SELECTED))
        indexes.push_back(item);
    return !indexes.empty();
}

bool VListCtrl::HitTest(POINT point, int& row, int& column)
{
    row = column = -1;
    if ((::GetWindowLongW(m_hWnd, GWL_STYLE) & 1) == 0) {
        // Icon and small-icon views: the list view's own test, column 0.
        LVHITTESTINFO info = {};
        info.pt = point;
        row = CListCtrl::HitTest(&info);
        column = 0;
        return row >= 0;
    }
    // The list view's top index now: wheel and keyboard scrolling move it without a WM_VSCROLL.
    const int top = GetTopIndex();
    const int end = std::min(GetRowCount(), top + GetCountPerPage());
    for (int item = top; item < end; ++item) {
        RECT bounds = {};
        GetItemRect(item, &bounds, LVIR_BOUNDS);
        if (point.y < bounds.top)
            return false;
        if (point.y >= bounds.bottom)
            continue;
        int left = bounds.left;
        for (int each = 0; each < kHitTestColumns; ++each) {
            if (point.x < left)
                return false;
            const int right = left + GetColumnWidth(each);
            if (point.x < right) {
                row = item;
                column = each;
                return true;
            }
            left = right;
        }
        MessageBeep(0);
    }
    return false;
}

void VListCtrl::Sort(int column)
{
    if (column != 0)
        m_sortColumn = column;
    if (m_sortColumn == 0)
        return;
    SortSession session;
    g_currentSortColumn = m_sortColumn;
    std::qsort(m_rows.data(), m_rows.size(), sizeof(VListCtrlItem*), CompareRows);
    if (g_sortFailure)
        std::rethrow_exception(g_sortFailure);
    if (m_hWnd)
        ::InvalidateRect(m_hWnd, nullptr, TRUE);
}

bool VListCtrl::Dispatch(VListEvent event, POINT point, UINT keyFlags, int row, int column)
{
    if (row < 0 || row >= GetRowCount())
        return false;
    RefPtr<VListCtrlItem> held(m_rows[row]);
    return held->OnEvent(event, point, keyFlags, row, column, this);
}

void VListCtrl::OnGetDispInfo(NMLVDISPINFOW& info)
{
    LVITEMW& item = info.item;
    if (item.iItem < 0 || item.iItem >= GetRowCount())
        return;
    RefPtr<VListCtrlItem> held(m_rows[item.iItem]);
    if ((item.mask & LVIF_TEXT) && item.pszText && item.cchTextMax > 0)
        held->GetText(item.iSubItem, item.pszText, item.cchTextMax);
    if (item.mask & LVIF_IMAGE)
        item.iImage = held->GetImage(item.iSubItem);
}

bool VListCtrl::OnChildNotify(UINT message, WPARAM, LPARAM lParam, LRESULT& result)
{
    if (message != WM_NOTIFY)
        return false;
    const NMHDR& header = *reinterpret_cast<const NMHDR*>(lParam);
    result = 0;
    switch (header.code) {
    case LVN_GETDISPINFOW:
        OnGetDispInfo(*reinterpret_cast<NMLVDISPINFOW*>(lParam));
        return true;
    case LVN_COLUMNCLICK: {
        const int clicked = reinterpret_cast<const NMLISTVIEW*>(lParam)->iSubItem + 1;
        Sort(m_sortColumn == 0 || std::abs(m_sortColumn) != clicked ? clicked : -m_sortColumn);
        return true;
    }
    default:
        return false;
    }
}

LRESULT VListCtrl::OnButton(VListEvent event, LPARAM lParam, UINT keyFlags)
{
    const POINT point = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    int row, column;
    if ((m_options & event) && HitTest(point, row, column) && Dispatch(event, point, keyFlags, row, column))
        return 0;
    return Default();
}

LRESULT VListCtrl::OnContextMenu(LPARAM lParam)
{
    if (!(m_options & VListContextMenu))
        return Default();
    const POINT point = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    int row, column;
    if (point.x == -1 && point.y == -1) {
        // From the keyboard: the first selected row.
        row = FirstSelected();
        column = 0;
        if (row < 0)
            return Default();
    } else {
        POINT client = point;
        ::ScreenToClient(m_hWnd, &client);
        if (!HitTest(client, row, column))
            return Default();
    }
    return Dispatch(VListContextMenu, point, 0, row, column) ? 0 : Default();
}

LRESULT VListCtrl::OnChar(WPARAM character, LPARAM lParam)
{
    if (character == kCtrlA && ::GetKeyState(VK_CONTROL) < 0 && !(lParam & kAutoRepeatBit)) {
        SetItemState(-1, LVIS_SELECTED, LVIS_SELECTED);
        return 0;
    }
    if (character == L' ' && (m_options & VListSpaceClicks)) {
        const int row = FirstSelected();
        RECT icon = {};
        if (row >= 0 && GetItemRect(row, &icon, LVIR_ICON))
            Dispatch(VListLeftButtonUp, POINT{icon.left + 1, icon.top}, 0, row, 0);
    }
    return Default();
}

LRESULT VListCtrl::OnKeyDown(WPARAM key, LPARAM lParam)
{
    if (key == VK_DELETE && LOWORD(lParam) == 1) {
        const int row = FirstSelected();
        if (row >= 0 && row < GetRowCount()) {
            RefPtr<VListCtrlItem> held(m_rows[row]);
            held->OnDelete();
        }
    }
    return Default();
}

LRESULT VListCtrl::OnAppendFileIcon(LPARAM lParam)
{
    // The path is an address in this process: only a message sent by this thread is answered, not one
    // that another thread or process could send with any address.
    if (::InSendMessageEx(nullptr) != ISMEX_NOSEND || !lParam)
        return 0;
    return AppendFileTypeIcon(GetImageList(LVSIL_SMALL), reinterpret_cast<const wchar_t*>(lParam));
}

LRESULT VListCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_LBUTTONDOWN:
        return OnButton(VListLeftButtonDown, lParam, static_cast<UINT>(wParam));
    case WM_LBUTTONUP:
        return OnButton(VListLeftButtonUp, lParam, static_cast<UINT>(wParam));
    case WM_RBUTTONDOWN:
        return OnButton(VListRightButtonDown, lParam, static_cast<UINT>(wParam));
    case WM_RBUTTONUP:
        return OnButton(VListRightButtonUp, lParam, static_cast<UINT>(wParam));
    case WM_LBUTTONDBLCLK:
        return OnButton(VListDoubleClick, lParam, 0);
    case WM_CONTEXTMENU:
        return OnContextMenu(lParam);
    case WM_CHAR:
        return OnChar(wParam, lParam);
    case WM_KEYDOWN:
        return OnKeyDown(wParam, lParam);
    case WM_VSCROLL: {
        const LRESULT result = Default();
        if (!m_rows.empty()) {
            RefPtr<VListCtrlItem> held(m_rows.front());
            held->OnScroll(this, LOWORD(wParam));
        }
        return result;
    }
    case WM_MOUSEWHEEL: {
        const LRESULT result = Default();
        if (!m_rows.empty()) {
            RefPtr<VListCtrlItem> held(m_rows.front());
            held->OnWheel(this, GET_KEYSTATE_WPARAM(wParam), GET_WHEEL_DELTA_WPARAM(wParam));
        }
        return result;
    }
    case RepaintMessage:
        ::InvalidateRect(m_hWnd, nullptr, TRUE);
        ::UpdateWindow(m_hWnd);
        return 0;
    case AppendFileIconMessage:
        return OnAppendFileIcon(lParam);
    default:
        return Default();
    }
}
