// TreeListView.
#include "TreeListView.h"
#include <shellapi.h>
#include <algorithm>
#include <new>
#include "CTreeListProbe.h"
#include "TreeListModule.h"

using Microsoft::WRL::ComPtr;

namespace {

// Shows a tree of the caller's items in a report-mode list view, with indentation for depth and
// state images as expand glyphs. Create makes the host window, which owns its view through
// GWLP_USERDATA. Reload fetches the roots from the IFileRefCmd, Expand fetches a node's children
// the first time, and InsertRows turns nodes into rows. Each row's lParam points at its node, so
// rows must be deleted before their nodes. Tick states are not stored: CheckState asks the item on
// painting and on clicking. OnDestroy clears m_cmd, which ends all loading.
const wchar_t kClassName[] = L"DvXRefTreeList";
// The column whose cells hold check boxes: OnCustomDraw paints them, CellText leaves them blank,
// and the caller supplies the heading.
const LONG kTickColumn = 27;
// The option bit GetColumns must return for the tick column to be shown.
const LONG kShowTicks = 1024;
const int kGlyphCollapsed = 1;   // state image numbers: 0 none, then the glyph list's images from 1
const int kGlyphExpanded = 2;

// The text a call of the caller gave back, taken and freed (whatever the call answered), the BSTR nulled.
std::wstring TakeText(BSTR& text)
{
    // The length comes from the BSTR itself, so embedded null characters are kept; a null BSTR
    // gives an empty text.
    std::wstring result = text ? std::wstring(text, SysStringLen(text)) : std::wstring();
    SysFreeString(text);
    // Lets the same variable go into the next call: if that call leaves it untouched, the old text
    // is not freed twice.
    text = nullptr;
    return result;
}

// Takes the caller's column number, not the position in the list. The tick column is absent here
// because ReadColumns asks the caller for its heading.
const wchar_t* HeaderOf(LONG column)
{
    switch (column) {
    case 0: return L"Name";
    case 1: return L"Folder";
    case 2: return L"Configuration";
    case 29: return L"Version";
    case 4: return L"Latest version";
    case 19: return L"Status";
    default: return L"";
    }
}

int WidthOf(LONG column)
{
    switch (column) {
    case 0: return 180;
    case 1: return 180;
    case 19: return 140;
    case kTickColumn: return 48;
    default: return 80;
    }
}

// The expand glyphs, drawn once: a box with a plus, and one with a minus.
HIMAGELIST MakeGlyphs()
{
    const int edge = 16;
    // A masked list for two 16-pixel images, cut below from one strip 32 pixels wide.
    HIMAGELIST list = ImageList_Create(edge, edge, ILC_COLOR24 | ILC_MASK, 2, 0);
    if (!list)
        return nullptr;
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, edge * 2, edge);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    RECT all{0, 0, edge * 2, edge};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    HGDIOBJ pen = SelectObject(dc, GetStockObject(BLACK_PEN));
    for (int image = 0; image < 2; ++image) {
        // The second box starts at 16 + 3 = 19. Rectangle and LineTo leave out their end
        // coordinates, so the box is 11 pixels wide and the strokes 7, centred at left + 5.
        const int left = image * edge + 3;
        Rectangle(dc, left, 3, left + 11, 14);
        MoveToEx(dc, left + 2, 8, nullptr);
        LineTo(dc, left + 9, 8);
        if (image == 0) {
            MoveToEx(dc, left + 5, 5, nullptr);
            LineTo(dc, left + 5, 12);
        }
    }
    SelectObject(dc, pen);
    // The bitmap must be out of the device context before the image list reads it and before it is
    // deleted.
    SelectObject(dc, old);
    DeleteDC(dc);
    // The mask colour does not occur in the drawing, so both glyphs are fully opaque. The image
    // list copies the pixels, and the bitmap can go.
    ImageList_AddMasked(list, bitmap, RGB(255, 0, 255));
    DeleteObject(bitmap);
    return list;
}

// A vault icon of the client's icon library beside this library; null when either is missing.
HICON LoadVaultIcon(UINT number)
{
    wchar_t path[MAX_PATH] = {};
    DWORD length = GetModuleFileNameW(TreeListModule::instance, path, MAX_PATH);
    if (length == 0 || length == MAX_PATH)
        return nullptr;
    std::wstring library(path);
    // Keeps the path up to and including the last backslash, so the library is loaded by full path
    // from this folder and not by the search order.
    library.erase(library.find_last_of(L'\\') + 1);
    library += L"Pictrel.dll";
    HMODULE pictrel = LoadLibraryExW(library.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (!pictrel)
        return nullptr;
    using LoadIconFunc = HICON(WINAPI*)(UINT, int, UINT, int, int);
    auto load = reinterpret_cast<LoadIconFunc>(reinterpret_cast<void*>(GetProcAddress(pictrel, "ghLoadWfIconImpl")));
    HICON icon = load ? load(number, 1, 0, 16, 16) : nullptr;
    // The image list keeps its own copy; the library's icon goes with the library.
    HICON copy = icon ? CopyIcon(icon) : nullptr;
    if (icon)
        DestroyIcon(icon);
    // Only the icon function was used, and it does not start GDI+, so the library can be unloaded
    // again at once.
    FreeLibrary(pictrel);
    return copy;
}

} // namespace

TreeListView::TreeListView(HWND window, IFileRefCmd* cmd) : m_window(window), m_cmd(cmd) {}

HWND TreeListView::Create(HWND parent, const RECT& rect, IFileRefCmd* cmd)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    // The window class is registered on the first creation; later ones find it and skip this.
    if (!GetClassInfoExW(TreeListModule::instance, kClassName, &windowClass)) {
        windowClass.lpfnWndProc = WindowProc;
        windowClass.hInstance = TreeListModule::instance;
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.lpszClassName = kClassName;
        if (!RegisterClassExW(&windowClass))
            return nullptr;
    }
    auto view = std::unique_ptr<TreeListView>(new TreeListView(nullptr, cmd));
    // The view travels as the creation parameter, and WindowProc attaches it at WM_NCCREATE. The
    // caller's GetColumns already runs during this call, from WM_CREATE.
    HWND window = CreateWindowExW(WS_EX_CONTROLPARENT, kClassName, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN,
                                  rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, parent,
                                  nullptr, TreeListModule::instance, view.get());
    if (window)
        view.release();   // the window owns it now and deletes it at WM_NCDESTROY
    return window;
}

// The view of a window of this class, or null. The class is compared before the user data is read,
// because a stale handle may by now belong to another window whose user data is no view.
TreeListView* TreeListView::From(HWND window)
{
    if (!window || !IsWindow(window))
        return nullptr;
    wchar_t name[32] = {};
    GetClassNameW(window, name, 32);
    if (lstrcmpW(name, kClassName) != 0)
        return nullptr;
    return reinterpret_cast<TreeListView*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

LRESULT CALLBACK TreeListView::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    try {
        // The first message that carries the creation parameter. Messages that arrive earlier find
        // no view and go to DefWindowProcW.
        if (message == WM_NCCREATE) {
            auto* view = static_cast<TreeListView*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
            view->m_window = window;
            SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(view));
        }
        auto* view = reinterpret_cast<TreeListView*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (!view)
            return DefWindowProcW(window, message, wParam, lParam);
        if (message == WM_NCDESTROY) {
            // The last message of the window: the pointer is cleared before the delete, so From
            // returns null from here on.
            SetWindowLongPtrW(window, GWLP_USERDATA, 0);
            delete view;
            return DefWindowProcW(window, message, wParam, lParam);
        }
        return view->OnMessage(message, wParam, lParam);
    } catch (...) {
        // No exception may pass through the system's message dispatch. -1 makes the window's
        // creation fail; for other messages 0 is the plain answer.
        return message == WM_CREATE ? -1 : 0;
    }
}

LRESULT TreeListView::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: {
        RECT client{};
        GetClientRect(m_window, &client);
        // LVS_SHAREIMAGELISTS keeps the list view from destroying the two image lists; OnDestroy
        // does that.
        m_list = CreateWindowExW(WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"",
                                 WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL |
                                     LVS_SHOWSELALWAYS | LVS_SHAREIMAGELISTS,
                                 0, 0, client.right, client.bottom, m_window, nullptr, TreeListModule::instance,
                                 nullptr);
        if (!m_list)
            return -1;
        ListView_SetExtendedListViewStyle(m_list, LVS_EX_FULLROWSELECT);
        m_icons = ImageList_Create(GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON),
                                   ILC_COLOR32 | ILC_MASK, 4, 4);
        m_glyphs = MakeGlyphs();
        ListView_SetImageList(m_list, m_icons, LVSIL_SMALL);
        ListView_SetImageList(m_list, m_glyphs, LVSIL_STATE);
        ReadColumns();
        return 0;
    }
    case WM_SIZE:
        MoveWindow(m_list, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
        return 0;
    case WM_SETFOCUS:
        // The list needs the focus itself, or no LVN_KEYDOWN would come for the keys OnKeyDown
        // handles.
        SetFocus(m_list);
        return 0;
    case WM_NOTIFY:
        return OnNotify(*reinterpret_cast<NMHDR*>(lParam));
    case WM_DESTROY:
        OnDestroy();
        return 0;
    // The probe's first reference passes to the sender, who must release it. If the allocation
    // throws, WindowProc answers 0, which is FALSE.
    case XREFTREELIST_GETPROBE: {
        auto** out = reinterpret_cast<IXRefTreeListProbe**>(lParam);
        if (!out)
            return FALSE;
        *out = new CTreeListProbe(m_window);
        return TRUE;
    }
    default:
        return DefWindowProcW(m_window, message, wParam, lParam);
    }
}

void TreeListView::OnDestroy()
{
    // Nothing is asked of the caller after this: it may be going away with its window.
    m_cmd = nullptr;
    // The rows go before the nodes they point to, and the image lists below go only after the list
    // view that draws from them.
    ListView_DeleteAllItems(m_list);
    m_roots.clear();
    DestroyWindow(m_list);
    m_list = nullptr;
    ImageList_Destroy(m_icons);
    ImageList_Destroy(m_glyphs);
    m_icons = m_glyphs = nullptr;
}

void TreeListView::ReadColumns()
{
    SAFEARRAY* shown = nullptr;
    SAFEARRAY* asked = nullptr;
    LONG options = 0;
    HRESULT hr = m_cmd->GetColumns(&shown, &asked, &options);
    std::vector<LONG> shownColumns, askedColumns;
    // Both arrays belong to us after the call, so each is destroyed even when the call failed or
    // the array could not be read.
    for (auto [array, into] : {std::pair{shown, &shownColumns}, std::pair{asked, &askedColumns}}) {
        LONG* values = nullptr;
        if (SUCCEEDED(hr) && array && SafeArrayGetDim(array) == 1 &&
            SUCCEEDED(SafeArrayAccessData(array, reinterpret_cast<void**>(&values)))) {
            into->assign(values, values + array->rgsabound[0].cElements);
            SafeArrayUnaccessData(array);
        }
        if (array)
            SafeArrayDestroy(array);
    }
    m_columns.clear();
    for (LONG column : shownColumns) {
        bool isAsked = false;
        for (LONG other : askedColumns)
            isAsked = isAsked || other == column;
        // Keeps the shown order but only the columns also asked for. Shown 4, 1, 0, 27 and asked
        // 0, 4, 27 leave 4, 0, 27, and moving the name makes 0, 4, 27; without the option bit the
        // result is 0, 4.
        if (isAsked && (column != kTickColumn || (options & kShowTicks)))
            m_columns.push_back(column);
    }
    // The name column carries the tree, so it comes first whatever the caller asked.
    m_columns.erase(std::remove(m_columns.begin(), m_columns.end(), 0), m_columns.end());
    m_columns.insert(m_columns.begin(), 0);

    std::wstring tickHeader;
    if (std::find(m_columns.begin(), m_columns.end(), kTickColumn) != m_columns.end()) {
        BSTR text = nullptr;
        m_cmd->GetText(6, &text);
        tickHeader = TakeText(text);
    }
    for (size_t index = 0; index < m_columns.size(); ++index) {
        std::wstring header = m_columns[index] == kTickColumn ? tickHeader : HeaderOf(m_columns[index]);
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
        column.pszText = header.data();
        column.cx = WidthOf(m_columns[index]);
        // The subitem number equals the index in m_columns; painting and clicking rely on that to
        // find the column of a cell.
        column.iSubItem = static_cast<int>(index);
        ListView_InsertColumn(m_list, static_cast<int>(index), &column);
    }
}

// Starts over from the caller's roots. The old nodes are freed, so pointers to them are invalid
// afterwards, and every branch is collapsed again.
HRESULT TreeListView::Reload()
{
    if (!m_cmd)
        return E_UNEXPECTED;
    // Rows first, since their lParam values point into m_roots.
    ListView_DeleteAllItems(m_list);
    m_roots.clear();
    LoadItems(nullptr, m_roots, [this](IUnknown** position) { return m_cmd->GetRootItems(0, position); },
              [this](IUnknown* position, IUnknown** item) { return m_cmd->GetNextItem(0, position, item); });
    int row = 0;
    for (auto& root : m_roots)
        InsertRows(*root, row);
    if (m_cmd)
        m_cmd->Acknowledge();
    return S_OK;
}

// Walks one enumeration of the caller: `first` yields a position, `next` the items from it until
// it returns something other than S_OK or a null item. It appends to `into` without clearing it,
// so Expand can run two enumerations into the same children.
template <class First, class Next>
void TreeListView::LoadItems(TreeListNode* parent, std::vector<std::unique_ptr<TreeListNode>>& into, First first,
                             Next next)
{
    if (!m_cmd)
        return;
    ComPtr<IUnknown> position;
    if (FAILED(first(position.ReleaseAndGetAddressOf())) || !position)
        return;
    while (m_cmd) {
        ComPtr<IUnknown> item;
        if (next(position.Get(), item.ReleaseAndGetAddressOf()) != S_OK || !item)
            break;
        // An item that lacks IFileRefItem is left out, and the walk goes on.
        if (auto node = MakeNode(item.Get(), parent))
            into.push_back(std::move(node));
    }
}

std::unique_ptr<TreeListNode> TreeListView::MakeNode(IUnknown* unknown, TreeListNode* parent)
{
    auto node = std::make_unique<TreeListNode>();
    // The one interface a row can't do without. The two after it are optional, and their pointers
    // stay null when the item has none.
    if (FAILED(unknown->QueryInterface(IID_IFileRefItem, reinterpret_cast<void**>(node->item.GetAddressOf()))))
        return nullptr;
    unknown->QueryInterface(IID_IFileRefItem2, reinterpret_cast<void**>(node->item2.GetAddressOf()));
    unknown->QueryInterface(IID_IFileRefItem3, reinterpret_cast<void**>(node->item3.GetAddressOf()));
    node->parent = parent;
    node->depth = parent ? parent->depth + 1 : 0;
    BSTR text = nullptr;
    node->item->GetName(0, &text);
    node->name = TakeText(text);
    node->item->GetFolderPath(0, &text);
    node->folder = TakeText(text);
    if (node->item3) {
        VARIANT value;
        VariantInit(&value);
        // A property of any other type leaves the configuration empty; the VARIANT is cleared in
        // either case.
        if (SUCCEEDED(node->item3->GetProperty(0, 0, &value)) && value.vt == VT_BSTR && value.bstrVal)
            node->configuration = value.bstrVal;
        VariantClear(&value);
    }
    node->item->GetVersionNumber(8, &node->version);
    node->item->GetVersionNumber(4, &node->otherVersion);
    LONG kind = 0, state = 0;
    HRESULT hr = node->item->GetStatus(0, &kind, &state, &text);
    // Taken before the status is judged, so the BSTR is freed even when its text is not shown.
    std::wstring status = TakeText(text);
    if (SUCCEEDED(hr) && kind == 36)
        node->status = status;
    node->image = IconOf(unknown, node->name);
    return node;
}

// The index of the row's image in m_icons: the vault icon if the item names one and it loads,
// otherwise the shell's icon for the extension.
int TreeListView::IconOf(IUnknown* unknown, const std::wstring& name)
{
    ComPtr<IFileRefItemIcon> icon;
    if (SUCCEEDED(unknown->QueryInterface(IID_IFileRefItemIcon, reinterpret_cast<void**>(icon.GetAddressOf())))) {
        VARIANT number;
        VariantInit(&number);
        HRESULT hr = icon->GetIcon(&number);
        const bool vaultIcon = SUCCEEDED(hr) && number.vt == VT_I4;
        const LONG vaultNumber = vaultIcon ? number.lVal : 0;
        VariantClear(&number);
        if (vaultIcon) {
            // Once loaded, the vault icon's index is reused. A failed load leaves it negative, so
            // the next such item tries again and this one falls back to the shell's icon.
            if (m_vaultIcon < 0) {
                if (HICON loaded = LoadVaultIcon(static_cast<UINT>(vaultNumber))) {
                    m_vaultIcon = ImageList_AddIcon(m_icons, loaded);
                    DestroyIcon(loaded);
                }
            }
            if (m_vaultIcon >= 0)
                return m_vaultIcon;
        }
    }
    // The shell's icon of the file type, once per extension.
    const size_t dot = name.find_last_of(L'.');
    // "plate.v2.txt" gives ".txt"; a name without a dot gives an empty extension, which is looked
    // up under the name "file".
    const std::wstring extension = dot == std::wstring::npos ? L"" : name.substr(dot);
    auto found = m_iconByExtension.find(extension);
    if (found != m_iconByExtension.end())
        return found->second;
    SHFILEINFOW info{};
    int image = -1;
    // SHGFI_USEFILEATTRIBUTES makes the shell go by the name alone, so the file need not exist on
    // this machine.
    if (SHGetFileInfoW(extension.empty() ? L"file" : extension.c_str(), FILE_ATTRIBUTE_NORMAL, &info, sizeof(info),
                       SHGFI_ICON | SHGFI_SMALLICON | SHGFI_USEFILEATTRIBUTES) && info.hIcon) {
        image = ImageList_AddIcon(m_icons, info.hIcon);
        DestroyIcon(info.hIcon);
    }
    // A failure is remembered as -1 too, so the shell is not asked again for that extension.
    m_iconByExtension[extension] = image;
    return image;
}

// Inserts the node at `row` and, if it is expanded, its descendants below it, parents before
// children. `row` moves on with each insertion: an expanded node with two collapsed children
// inserted at 0 fills rows 0 to 2 and leaves `row` at 3.
void TreeListView::InsertRows(TreeListNode& node, int& row)
{
    LVITEMW item{};
    item.mask = LVIF_TEXT | LVIF_PARAM | LVIF_INDENT | LVIF_IMAGE;
    item.iItem = row;
    item.pszText = node.name.data();
    item.lParam = reinterpret_cast<LPARAM>(&node);
    item.iIndent = node.depth;
    item.iImage = node.image;
    const int inserted = ListView_InsertItem(m_list, &item);
    // Without its own row the node's children are not shown either, and `row` keeps its value for
    // the next sibling.
    if (inserted < 0)
        return;
    for (size_t index = 1; index < m_columns.size(); ++index) {
        std::wstring text = CellText(node, m_columns[index]);
        ListView_SetItemText(m_list, inserted, static_cast<int>(index), text.data());
    }
    SetGlyph(inserted, node);
    ++row;
    if (node.expanded)
        for (auto& child : node.children)
            InsertRows(*child, row);
}

void TreeListView::SetGlyph(int row, const TreeListNode& node)
{
    // A node whose children were never asked for is no leaf yet, so it shows a plus; if Expand
    // then finds no children, the glyph disappears.
    const int glyph = node.IsLeaf() ? 0 : node.expanded ? kGlyphExpanded : kGlyphCollapsed;
    ListView_SetItemState(m_list, row, INDEXTOSTATEIMAGEMASK(glyph), LVIS_STATEIMAGEMASK);
}

std::wstring TreeListView::CellText(const TreeListNode& node, LONG column) const
{
    switch (column) {
    case 0: return node.name;
    case 1: return node.folder;
    case 2: return node.configuration;
    case 29: return std::to_wstring(node.version);
    case 4: return std::to_wstring(node.otherVersion);
    case 19: return node.status;
    default: return L"";
    }
}

// Returns -1 when the node has no row, as under a collapsed parent.
int TreeListView::RowOf(const TreeListNode& node) const
{
    LVFINDINFOW find{};
    find.flags = LVFI_PARAM;
    find.lParam = reinterpret_cast<LPARAM>(&node);
    return ListView_FindItem(m_list, -1, &find);
}

// Null for -1 and for a row past the end; Collapse ends its loop on that, and OnKeyDown passes -1
// when nothing is selected.
TreeListNode* TreeListView::NodeAt(int row) const
{
    LVITEMW item{};
    item.mask = LVIF_PARAM;
    item.iItem = row;
    return row >= 0 && ListView_GetItem(m_list, &item) ? reinterpret_cast<TreeListNode*>(item.lParam) : nullptr;
}

HRESULT TreeListView::Expand(TreeListNode& node)
{
    if (!m_cmd)
        return E_UNEXPECTED;
    if (!node.childrenLoaded) {
        // Set before the calls, so a nested Expand made during them does not load the children a
        // second time.
        node.childrenLoaded = true;
        IFileRefItem* item = node.item.Get();
        LONG flag = 0;
        LoadItems(&node, node.children, [&](IUnknown** position) { return item->GetChildrenEx(0, 0, position); },
                  [&](IUnknown* position, IUnknown** child) {
                      return item->GetNextChildEx(0, 0, position, &flag, child);
                  });
        // Items with the second interface have another set of children, appended after the first.
        if (IFileRefItem2* item2 = node.item2.Get())
            LoadItems(&node, node.children,
                      [&](IUnknown** position) { return item2->GetOtherChildren(0, 0, position); },
                      [&](IUnknown* position, IUnknown** child) {
                          return item2->GetNextOtherChild(0, 0, position, child);
                      });
    }
    // Looked up only after loading, because the calls to the caller may have changed the rows.
    int row = RowOf(node);
    if (node.expanded || node.children.empty()) {
        if (row >= 0)
            SetGlyph(row, node);
        return S_OK;
    }
    // Set even when the node has no row: its children then appear once the branch above is opened,
    // through InsertRows.
    node.expanded = true;
    if (row >= 0) {
        SetGlyph(row, node);
        ++row;
        for (auto& child : node.children)
            InsertRows(*child, row);
    }
    return S_OK;
}

void TreeListView::Collapse(TreeListNode& node)
{
    if (!node.expanded)
        return;
    const int row = RowOf(node);
    // The children stay loaded and keep their own expanded flags, so opening the node again
    // restores the branch as it was, without asking the caller.
    node.expanded = false;
    if (row < 0)
        return;
    // The rows below that lie deeper than the node are its shown descendants.
    while (TreeListNode* next = NodeAt(row + 1)) {
        // For a node at depth 1 followed by rows of depth 2, 3, 2 and 1, three rows are deleted
        // and the last one ends the loop.
        if (next->depth <= node.depth)
            break;
        // The same index each time, as the rows below move up after a deletion.
        ListView_DeleteItem(m_list, row + 1);
    }
    SetGlyph(row, node);
}

void TreeListView::CheckState(const TreeListNode& node, LONG& ticked, LONG& enabled) const
{
    ticked = enabled = 0;
    // Reset after a failure as well, since the call may have written one of the values before
    // failing. Unknown thus reads as unticked and disabled.
    if (!m_cmd || FAILED(node.item->GetCheckState(0, 0, kTickColumn, &ticked, &enabled)))
        ticked = enabled = 0;
}

HRESULT TreeListView::ClickTick(TreeListNode& node)
{
    LONG ticked = 0, enabled = 0;
    CheckState(node, ticked, enabled);
    // S_FALSE tells the caller that the box is disabled and nothing was changed.
    if (!enabled)
        return S_FALSE;
    HRESULT hr = node.item->SetCheckState(0, 0, 0, kTickColumn, ticked ? 0 : 1);
    const int row = RowOf(node);
    // The redraw makes OnCustomDraw ask for the state again, so the box shows what the item really
    // holds, even if the change was refused.
    if (row >= 0)
        ListView_RedrawItems(m_list, row, row);
    // Folds other success codes into S_OK, which leaves S_FALSE with the single meaning of a
    // disabled box.
    return FAILED(hr) ? hr : S_OK;
}

// Counts the nodes loaded so far, including those hidden in collapsed branches; children not yet
// fetched are missing from the number.
LONG TreeListView::CountNodes() const
{
    LONG count = 0;
    std::vector<const TreeListNode*> pending;
    for (auto& root : m_roots)
        pending.push_back(root.get());
    while (!pending.empty()) {
        const TreeListNode* node = pending.back();
        pending.pop_back();
        ++count;
        for (auto& child : node->children)
            pending.push_back(child.get());
    }
    return count;
}

// Matches names exactly, case included, one level for each part of the path; among equal names the
// first wins. It loads nothing, so a row is found only after its parent was expanded once.
TreeListNode* TreeListView::FindNode(const std::wstring& path) const
{
    const std::vector<std::unique_ptr<TreeListNode>>* level = &m_roots;
    TreeListNode* found = nullptr;
    size_t start = 0;
    // With "Top\Part" the parts are 0 to 3 and 4 to 8, then start is 9 and the loop ends. The <=
    // gives an empty path, or one ending in a backslash, an empty last name to look for.
    while (start <= path.size()) {
        const size_t end = std::min(path.find(L'\\', start), path.size());
        const std::wstring name = path.substr(start, end - start);
        found = nullptr;
        for (auto& node : *level)
            if (node->name == name) {
                found = node.get();
                break;
            }
        if (!found)
            return nullptr;
        level = &found->children;
        start = end + 1;
    }
    return found;
}

LRESULT TreeListView::OnNotify(NMHDR& header)
{
    if (header.hwndFrom != m_list)
        return 0;
    switch (header.code) {
    case NM_CUSTOMDRAW:
        return OnCustomDraw(reinterpret_cast<NMLVCUSTOMDRAW&>(header));
    case NM_CLICK:
        OnClick(reinterpret_cast<NMITEMACTIVATE&>(header), false);
        return 0;
    case NM_DBLCLK:
        OnClick(reinterpret_cast<NMITEMACTIVATE&>(header), true);
        return 0;
    case LVN_KEYDOWN:
        OnKeyDown(reinterpret_cast<NMLVKEYDOWN&>(header));
        return 0;
    default:
        return 0;
    }
}

// The list asks stage by stage: the first two answers request notifications for each row and then
// each cell, and without them the tick cells would never reach the third case.
LRESULT TreeListView::OnCustomDraw(NMLVCUSTOMDRAW& draw)
{
    switch (draw.nmcd.dwDrawStage) {
    case CDDS_PREPAINT:
        return CDRF_NOTIFYITEMDRAW;
    case CDDS_ITEMPREPAINT:
        return CDRF_NOTIFYSUBITEMDRAW;
    case CDDS_ITEMPREPAINT | CDDS_SUBITEM: {
        const int subItem = draw.iSubItem;
        if (subItem <= 0 || static_cast<size_t>(subItem) >= m_columns.size() || m_columns[subItem] != kTickColumn)
            return CDRF_DODEFAULT;
        auto* node = reinterpret_cast<TreeListNode*>(draw.nmcd.lItemlParam);
        if (!node)
            return CDRF_DODEFAULT;
        LONG ticked = 0, enabled = 0;
        // Asks the caller's item whenever a tick cell is painted, so a slow GetCheckState slows
        // down scrolling.
        CheckState(*node, ticked, enabled);
        RECT cell{};
        ListView_GetSubItemRect(m_list, static_cast<int>(draw.nmcd.dwItemSpec), subItem, LVIR_BOUNDS, &cell);
        FillRect(draw.nmcd.hdc, &cell, GetSysColorBrush(COLOR_WINDOW));
        const int edge = 13;
        // Centres the box: a cell from 100 to 148 gives (248 - 13) / 2 = 117, so the box spans 117
        // to 130.
        RECT box{(cell.left + cell.right - edge) / 2, (cell.top + cell.bottom - edge) / 2, 0, 0};
        box.right = box.left + edge;
        box.bottom = box.top + edge;
        DrawFrameControl(draw.nmcd.hdc, &box, DFC_BUTTON,
                         DFCS_BUTTONCHECK | (ticked ? DFCS_CHECKED : 0) | (enabled ? 0 : DFCS_INACTIVE));
        // Keeps the list view from painting its own blank cell over the box.
        return CDRF_SKIPDEFAULT;
    }
    default:
        return CDRF_DODEFAULT;
    }
}

void TreeListView::OnClick(const NMITEMACTIVATE& click, bool doubleClick)
{
    LVHITTESTINFO hit{};
    hit.pt = click.ptAction;
    // The subitem test is used because the column decides what a click does.
    if (ListView_SubItemHitTest(m_list, &hit) < 0)
        return;
    TreeListNode* node = NodeAt(hit.iItem);
    if (!node)
        return;
    const bool onTick = hit.iSubItem > 0 && static_cast<size_t>(hit.iSubItem) < m_columns.size() &&
                        m_columns[hit.iSubItem] == kTickColumn;
    // A double click arrives as NM_CLICK and then NM_DBLCLK, so on a tick cell it toggles twice.
    // Beside the glyph in the name column a single click does nothing here, and a double click
    // opens or closes the node once.
    if (onTick)
        ClickTick(*node);
    else if (hit.iSubItem == 0 && (doubleClick || (hit.flags & LVHT_ONITEMSTATEICON))) {
        if (node->expanded)
            Collapse(*node);
        else
            Expand(*node);
    }
}

void TreeListView::OnKeyDown(const NMLVKEYDOWN& key)
{
    TreeListNode* node = NodeAt(ListView_GetNextItem(m_list, -1, LVNI_SELECTED));
    if (!node)
        return;
    switch (key.wVKey) {
    case VK_SPACE:
        ClickTick(*node);
        break;
    case VK_RIGHT:
    case VK_ADD:
        // On a node that is already open this only refreshes the glyph, just as Collapse does
        // nothing on a closed one.
        Expand(*node);
        break;
    case VK_LEFT:
    case VK_SUBTRACT:
        Collapse(*node);
        break;
    default:
        break;
    }
}
