// The tree-list control's window: a report list view whose rows are the loaded nodes, indented by depth,
// with an expand glyph, the columns the caller asks for and a tick cell drawn from the caller's state.
#pragma once
#include <windows.h>
#include <commctrl.h>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "TreeListNode.h"

class TreeListView {
public:
    // Creates the window as a child of `parent`; null when it cannot. `cmd` is held uncounted until the
    // window is destroyed; the window owns the view and deletes it when it goes.
    static HWND Create(HWND parent, const RECT& rect, IFileRefCmd* cmd);
    // The view of a window made by Create, or null.
    static TreeListView* From(HWND window);

    // Discards every row and loads the roots again. S_OK also when the caller gives no roots (it tells
    // its user why); a failure when the window has no caller any more.
    HRESULT Reload();

    // For the probe interface: rows by path of names ("Top.asm\Part.prt").
    LONG CountNodes() const;
    TreeListNode* FindNode(const std::wstring& path) const;
    HRESULT Expand(TreeListNode& node);
    HRESULT ClickTick(TreeListNode& node);
    // The caller's tick state of the row: ticked and enabled (both false without a caller).
    void CheckState(const TreeListNode& node, LONG& ticked, LONG& enabled) const;

private:
    TreeListView(HWND window, IFileRefCmd* cmd);
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnNotify(NMHDR& header);
    LRESULT OnCustomDraw(NMLVCUSTOMDRAW& draw);
    void OnClick(const NMITEMACTIVATE& click, bool doubleClick);
    void OnKeyDown(const NMLVKEYDOWN& key);
    void OnDestroy();

    void ReadColumns();
    // Asks the caller for a list through `first` and `next`, appending a node per item under `parent`.
    template <class First, class Next>
    void LoadItems(TreeListNode* parent, std::vector<std::unique_ptr<TreeListNode>>& into, First first, Next next);
    std::unique_ptr<TreeListNode> MakeNode(IUnknown* unknown, TreeListNode* parent);
    int IconOf(IUnknown* unknown, const std::wstring& name);
    void Collapse(TreeListNode& node);
    void InsertRows(TreeListNode& node, int& row);
    int RowOf(const TreeListNode& node) const;
    TreeListNode* NodeAt(int row) const;
    std::wstring CellText(const TreeListNode& node, LONG column) const;
    void SetGlyph(int row, const TreeListNode& node);

    HWND m_window;
    HWND m_list = nullptr;
    IFileRefCmd* m_cmd;                 // uncounted: the caller outlives the window
    std::vector<LONG> m_columns;        // the caller's column numbers, in display order
    std::vector<std::unique_ptr<TreeListNode>> m_roots;
    HIMAGELIST m_icons = nullptr;       // row icons, owned
    HIMAGELIST m_glyphs = nullptr;      // expand glyphs as state images, owned
    std::map<std::wstring, int> m_iconByExtension;
    int m_vaultIcon = -1;
};
