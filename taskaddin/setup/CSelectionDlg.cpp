// CSelectionDlg and SelectionFileFilter.
#include "setup/CSelectionDlg.h"
#include <shellapi.h>
#include <vector>
#include "AfxMessageBox.h"
#include "CListCtrl.h"
#include "ComFailure.h"
#include "Lexicon.h"
#include "TypedSafeArray.h"
#include "VaultErrorText.h"
#include "cad/AddInText.h"
#include "setup/SetupPageIds.h"

namespace {

struct FilterRow {
    int textId;
    const wchar_t* description;
    std::vector<const wchar_t*> extensions;
};

const FilterRow kFilterRows[] = {
    {145, L"Dravex Files", {L"dvxasm", L"dvxprt", L"dvxdrw"}},
    {146, L"Part", {L"prt", L"dvxprt"}},
    {147, L"Assembly", {L"asm", L"dvxasm"}},
    {148, L"Drawing", {L"drw", L"dvxdrw"}},
    {149, L"DXF", {L"dxf"}},
    {150, L"DWG", {L"dwg"}},
    {151, L"Adobe Photoshop Files", {L"psd"}},
    {152, L"Adobe Illustrator Files", {L"ai"}},
    {153, L"Lib Feat Part", {L"lfp", L"dvxlfp"}},
    {154, L"Template", {L"prtdot", L"asmdot", L"drwdot"}},
    {155, L"Parasolid", {L"x_t", L"x_b", L"xmt_txt", L"xmt_bin"}},
    {156, L"IGES", {L"igs", L"iges"}},
    {157, L"STEP AP203/214", {L"step", L"stp"}},
    {158, L"ACIS", {L"sat"}},
    {159, L"VDAFS", {L"vda"}},
    {171, L"VRML", {L"wrl"}},
    {172, L"STL", {L"stl"}},
    {173, L"Ombrix Graphics", {L"ogx"}},
    {174, L"ProE Part", {L"prt", L"prt", L"xpr"}},
    {175, L"ProE Assembly", {L"asm", L"asm", L"xas"}},
    {176, L"UGII", {L"prt"}},
    {177, L"Inventor Part", {L"ipt"}},
    {178, L"Inventor Assembly", {L"iam"}},
    {179, L"Solid Edge Part", {L"par", L"psm"}},
    {180, L"Solid Edge Assembly", {L"asm"}},
    {181, L"CADKEY", {L"prt", L"ckd"}},
    {182, L"IDF", {L"emn", L"brd", L"bdf", L"idb"}},
    {183, L"Rhino", {L"3dm"}},
    {184, L"All files", {L"*"}},
};

bool AtEnd(IQorPosition* position)
{
    VARIANT_BOOL atEnd = VARIANT_TRUE;
    if (position)
        ThrowIfFailed(position->IsNull(&atEnd));
    return atEnd != VARIANT_FALSE;
}

void ShowVaultError(HRESULT code)
{
    AfxMessageBox(static_cast<const wchar_t*>(GetVaultErrorText(code)));
}

// The system's small icon of a folder or of a file's type, by attributes alone.
int SystemIconOf(const std::wstring& path, bool folder)
{
    SHFILEINFOW info{};
    const wchar_t* dot = folder ? nullptr : wcsrchr(path.c_str(), L'.');
    const std::wstring asked = folder ? path : (dot ? std::wstring(dot) : std::wstring(L"file"));
    if (!SHGetFileInfoW(asked.c_str(), folder ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL, &info,
                        sizeof(info), SHGFI_SYSICONINDEX | SHGFI_SMALLICON | SHGFI_USEFILEATTRIBUTES))
        return -1;
    return info.iIcon;
}

HIMAGELIST SystemSmallImages()
{
    SHFILEINFOW info{};
    return reinterpret_cast<HIMAGELIST>(SHGetFileInfoW(L".txt", FILE_ATTRIBUTE_NORMAL, &info, sizeof(info),
                                                       SHGFI_SYSICONINDEX | SHGFI_SMALLICON |
                                                           SHGFI_USEFILEATTRIBUTES));
}

}  // namespace

std::wstring SelectionFileFilter()
{
    std::wstring filter;
    for (const FilterRow& row : kFilterRows) {
        std::wstring compact, spaced;
        for (const wchar_t* extension : row.extensions) {
            const std::wstring pattern = std::wstring(L"*.") + extension;
            compact += (compact.empty() ? L"" : L";") + pattern;
            spaced += (spaced.empty() ? L"" : L"; ") + pattern;
        }
        filter += AddInText(row.textId, row.description) + L" (" + compact + L")|" + spaced + L"|";
    }
    return filter + L"|";
}

CSelectionDlg::CSelectionDlg(IQorVaultExtended* vault, const std::wstring& taskName, HWND parent)
    : CDialog(IDD_SELECTION, parent), m_vault(vault), m_taskName(taskName)
{
}

BOOL CSelectionDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CListCtrl list(GetDlgItem(IDC_SELECTION_LIST));
    ListView_SetImageList(list.GetSafeHwnd(), SystemSmallImages(), LVSIL_SMALL);
    ScopedBstr root;
    if (m_vault && SUCCEEDED(m_vault->GetRootFolderPath(root.put())) && root.get())
        m_root = root.Text();
    gvPushDefaultFile(L"DVTaskAddIn");
    mbInitStrWnd(m_hWnd, L"SelectionDlg", true, L"", L"", L"");
    gvPopDefaultFile();
    if (!m_taskName.empty()) {
        std::wstring title = AddInText(161, L"Select Files and Folders for %s");
        const size_t at = title.find(L"%s");
        if (at != std::wstring::npos)
            title.replace(at, 2, m_taskName);
        SetWindowText(title.c_str());
    }
    return TRUE;
}

void CSelectionDlg::OnButtonClicked(int id)
{
    switch (id) {
    case IDC_SELECTION_ADD_FILES:
        AddFiles();
        break;
    case IDC_SELECTION_ADD_FOLDER:
        AddFolder();
        break;
    case IDC_SELECTION_REMOVE:
        RemoveSelected();
        break;
    default:
        break;  // Help has nothing to show
    }
}

bool CSelectionDlg::OnNotify(const NMHDR& header, LRESULT& result)
{
    if (header.idFrom != IDC_SELECTION_LIST)
        return false;
    if (header.code == LVN_ITEMCHANGED || header.code == LVN_DELETEITEM || header.code == LVN_INSERTITEM) {
        UpdateRemove();
    } else if (header.code == LVN_KEYDOWN && reinterpret_cast<const NMLVKEYDOWN&>(header).wVKey == VK_DELETE) {
        RemoveSelected();
    } else {
        return false;
    }
    result = 0;
    return true;
}

void CSelectionDlg::OnOK()
{
    if (CListCtrl(GetDlgItem(IDC_SELECTION_LIST)).GetItemCount() == 0) {
        AfxMessageBox(AddInText(7, L"Please select at least one folder or file.").c_str());
        return;
    }
    CDialog::OnOK();
}

void CSelectionDlg::AddFiles()
{
    const ScopedBstr filter{SelectionFileFilter()};
    const ScopedBstr title{AddInText(5, L"Select Files")};
    ComPtr<IQorStringList> paths;
    const HRESULT browsed = m_vault->BrowseForFiles(static_cast<long>(reinterpret_cast<LONG_PTR>(m_hWnd)), 10,
                                                    filter.get(), 0, 0, 0, title.get(), &paths);
    if (browsed != S_OK || !paths)
        return;
    try {
        ComPtr<IQorPosition> position;
        ThrowIfFailed(paths->GetHeadPosition(&position));
        while (!AtEnd(position.Get())) {
            ScopedBstr path;
            ThrowIfFailed(paths->GetNext(position.Get(), path.put()));
            ComPtr<IQorFile> file;
            ComPtr<IQorFolder> folder;
            const HRESULT found = m_vault->GetFileFromPath(path.get(), &file, &folder);
            ThrowIfFailed(found);
            if (found != S_OK || !file || !folder)
                continue;
            Entry entry{0, 1, 0, 0};
            ThrowIfFailed(file->GetId(&entry.objectId));
            ThrowIfFailed(folder->GetId(&entry.folderId));
            ThrowIfFailed(file->GetCurrentVersion(&entry.version));
            AddEntry(path.Text(), entry);
        }
    } catch (const _com_error& e) {
        ShowVaultError(e.Error());
    }
}

void CSelectionDlg::AddFolder()
{
    const ScopedBstr caption{AddInText(6, L"Please select a folder:")};
    ComPtr<IQorFolder> folder;
    const HRESULT browsed =
        m_vault->BrowseForFolder(static_cast<long>(reinterpret_cast<LONG_PTR>(m_hWnd)), caption.get(), &folder);
    if (FAILED(browsed)) {
        ShowVaultError(browsed);
        return;
    }
    if (browsed != S_OK || !folder)
        return;
    try {
        Entry entry{0, 2, 0, 0};
        ThrowIfFailed(folder->GetId(&entry.objectId));
        ScopedBstr path;
        ThrowIfFailed(folder->GetLocalPath(path.put()));
        AddEntry(path.Text(), entry);
    } catch (const _com_error& e) {
        ShowVaultError(e.Error());
    }
}

void CSelectionDlg::AddEntry(const std::wstring& path, const Entry& entry)
{
    std::wstring relative = path;
    if (!m_root.empty() && relative.compare(0, m_root.size(), m_root) == 0)
        relative.erase(0, m_root.size());
    if (m_entries.count(relative))
        return;
    const int icon = SystemIconOf(path, entry.objectKind == 2);
    m_entries.emplace(relative, entry);
    CListCtrl list(GetDlgItem(IDC_SELECTION_LIST));
    list.InsertItem(list.GetItemCount(), relative.c_str(), icon);
}

void CSelectionDlg::RemoveSelected()
{
    CListCtrl list(GetDlgItem(IDC_SELECTION_LIST));
    for (int row = list.GetItemCount() - 1; row >= 0; --row) {
        if (!(ListView_GetItemState(list.GetSafeHwnd(), row, LVIS_SELECTED) & LVIS_SELECTED))
            continue;
        m_entries.erase(static_cast<const wchar_t*>(list.GetItemText(row, 0)));
        list.DeleteItem(row);
    }
    UpdateRemove();
}

void CSelectionDlg::UpdateRemove()
{
    mbEnableCtrl(IDC_SELECTION_REMOVE,
                 ListView_GetSelectedCount(GetDlgItem(IDC_SELECTION_LIST)) > 0);
}

HRESULT CSelectionDlg::GetSelection(SAFEARRAY** items) const
{
    try {
        TypedSafeArray<CommandFileRecord> selection(static_cast<ULONG>(m_entries.size()));
        ULONG index = 0;
        for (const auto& [relative, entry] : m_entries) {
            CommandFileRecord& record = selection[index++];
            record.objectId = entry.objectId;
            record.objectKind = entry.objectKind;
            record.folderId = entry.folderId;
            record.extraValue = entry.version;
            record.path = SysAllocString((m_root + relative).c_str());
            if (!record.path)
                ThrowComError(E_OUTOFMEMORY, nullptr);
        }
        if (*items)
            SafeArrayDestroy(*items);
        *items = selection.Detach();
        return S_OK;
    } catch (const _com_error& e) {
        return e.Error();
    }
}
