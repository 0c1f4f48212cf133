// CFileDetailsPageDlg: the columns of the instance's kind and state, the page's images, the filling of the list
// from the instance's file list, and the layout.
#include "setup/CFileDetailsPageDlg.h"
#include <comdef.h>
#include "IconHandle.h"
#include "RefObj.h"
#include "SystemImageList.h"
#include "VaultIcons.h"
#include "cad/AddInText.h"
#include "run/TaskFileList.h"
#include "setup/SetupPageIds.h"

namespace {

// The list keeps its distance to all four edges of the page.
const unsigned AllEdges = 15;
// The icon library's printer icon, and the size code of the small list's size.
const UINT PrinterIconNumber = 257;
const int SmallSizeCode = 3;

struct ColumnSpec {
    DetailsColumn meaning;
    int textId;
    const wchar_t* text;
    int tenths;  // of the list's width
};

const ColumnSpec FileNameColumn = {DetailsColumn::FileName, 117, L"File Name", 3};
const ColumnSpec SourceFileColumn = {DetailsColumn::FileName, 116, L"Source File", 3};
const ColumnSpec ConfigurationColumn = {DetailsColumn::Configuration, 118, L"Configuration", 3};
const ColumnSpec PrinterColumn = {DetailsColumn::Printer, 119, L"Printer", 3};
const ColumnSpec VersionColumn = {DetailsColumn::Version, 120, L"Version", 1};
const ColumnSpec FoundInColumn = {DetailsColumn::FoundIn, 121, L"Found in", 6};
const ColumnSpec OutputFileColumn = {DetailsColumn::OutputFile, 122, L"Output File", 8};

std::vector<ColumnSpec> ColumnsOf(TaskKind kind, bool done)
{
    if (!done)
        return {FileNameColumn, VersionColumn, FoundInColumn};
    if (kind == ConvertTaskKind)
        return {SourceFileColumn, ConfigurationColumn, VersionColumn, FoundInColumn, OutputFileColumn};
    if (kind == PrintTaskKind)
        return {FileNameColumn, ConfigurationColumn, PrinterColumn, VersionColumn, FoundInColumn};
    return {FileNameColumn, ConfigurationColumn, VersionColumn, FoundInColumn};
}

// Appends the icon to the list; its index, or -1 without an icon.
int AppendIcon(CImageList& images, HICON icon)
{
    const IconHandle owned(icon);
    return owned ? images.Add(owned.Get()) : -1;
}

}  // namespace

CFileDetailsPageDlg::CFileDetailsPageDlg(IQorVaultExtended* vault, IQorTaskInstance* instance, TaskKind kind,
                                         bool done, HWND parent)
    : CDialog(IDD_FILE_DETAILS_PAGE, parent), m_instance(instance), m_taskKind(kind), m_vault(vault), m_done(done)
{
}

CFileDetailsPageDlg::~CFileDetailsPageDlg()
{
    DestroyWindow();
}

BOOL CFileDetailsPageDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    mbInitStrWnd(m_hWnd, nullptr, true, L"", L"", L"");
    m_list.SubclassDlgItem(IDC_DETAILS_LIST, this);
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_SUBITEMIMAGES);
    mvFixCtrl(IDC_DETAILS_LIST, AllEdges);
    InsertColumns();
    // The rows look up the shell's icons, which may grow the shell's list, before the page copies it.
    FillList();
    MakeImages();
    return TRUE;
}

void CFileDetailsPageDlg::InsertColumns()
{
    RECT client = {};
    ::GetClientRect(m_list, &client);
    const int width = client.right - client.left;
    m_columns.clear();
    for (const ColumnSpec& column : ColumnsOf(m_taskKind, m_done)) {
        m_list.InsertColumn(static_cast<int>(m_columns.size()), AddInText(column.textId, column.text).c_str(),
                            LVCFMT_LEFT, width * column.tenths / 10);
        m_columns.push_back(column.meaning);
    }
}

bool CFileDetailsPageDlg::ColumnAt(int column, DetailsColumn& meaning) const
{
    if (column < 0 || column >= static_cast<int>(m_columns.size()))
        return false;
    meaning = m_columns[column];
    return true;
}

void CFileDetailsPageDlg::MakeImages()
{
    m_systemImages = CopySystemSmallImageList(m_images) != FALSE;
    if (!m_systemImages)
        m_images.Create(GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), ILC_COLOR32 | ILC_MASK, 2, 2);
    m_printerImage = AppendIcon(m_images, static_cast<HICON>(LoadVaultIcon(PrinterIconNumber, 1, 0x8000, 0, 0)));
    m_folderImage = AppendIcon(m_images, LoadVaultPngIconForDpi(L"PNG_FOLDER_VAULT", SmallSizeCode));
    // The list shares the page's copy (LVS_SHAREIMAGELISTS): the page destroys it.
    m_list.SetImageList(m_images, LVSIL_SMALL);
    m_list.SendMessage(VListCtrl::RepaintMessage);
}

void CFileDetailsPageDlg::FillList()
{
    std::vector<TaskFileRecord> records;
    try {
        TaskFileList files;
        // A convert task's run records its outputs; the run of any other kind records none, so a finished
        // print or script instance shows the files the run worked on.
        const bool outputs = m_done && m_taskKind == ConvertTaskKind;
        if (files.ReadList(m_instance.Get(), records, outputs) != S_OK || records.empty())
            return;
        if (FAILED(files.Init(m_vault.Get(), 0, false)) || FAILED(files.ReadLatestVersions(records)))
            return;
    } catch (const _com_error&) {
        return;
    }
    for (const TaskFileRecord& record : records) {
        // Held here until the list holds it, so that a failing insertion frees it.
        const RefPtr<FileDetailsRow> row(new FileDetailsRow(this, record, m_taskKind == ConvertTaskKind));
        m_list.InsertItem(row.Get(), 0);
    }
    m_list.SetItemCountEx(m_list.GetRowCount(), LVSICF_NOINVALIDATEALL);
    m_list.SendMessage(VListCtrl::RepaintMessage);
}

void CFileDetailsPageDlg::OnSize(UINT, int, int)
{
    mvUpdateFixedCtrls();
}
