// CGenerateFileDlg: the fields at opening, the two browse buttons and the values read back on OK.
#include "editors/CGenerateFileDlg.h"
#include "editors/EditorIds.h"
#include "CFileDialog.h"

CGenerateFileDlg::CGenerateFileDlg(const CString& outputPath, const CString& templatePath,
                                   const CString& variableName, int useCounter, int append, Action* action,
                                   IQorVault* vault, HWND parent)
    : CCommandEditorDlg(IDD_GENERATE_FILE, L"CGenerateFileDlg", false, action, vault, parent),
      m_outputPath(outputPath), m_templatePath(templatePath), m_variableName(variableName),
      m_useCounter(useCounter), m_append(append)
{
    AddVariablePicker(IDC_PICKER, IDC_PICKER_VARIABLES, m_variableName);
}

BOOL CGenerateFileDlg::OnInitDialog()
{
    CCommandEditorDlg::OnInitDialog();
    SetDlgItemText(IDC_GEN_TEMPLATE, m_templatePath);
    SetDlgItemText(IDC_GEN_OUTPUT, m_outputPath);
    ::CheckDlgButton(m_hWnd, IDC_GEN_COUNTER, m_useCounter ? BST_CHECKED : BST_UNCHECKED);
    ::CheckDlgButton(m_hWnd, IDC_GEN_APPEND, m_append ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

void CGenerateFileDlg::OnEditorButton(int id)
{
    if (id == IDC_GEN_TEMPLATE_BROWSE)
        Browse(IDC_GEN_TEMPLATE, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_OVERWRITEPROMPT | OFN_EXPLORER);
    else if (id == IDC_GEN_OUTPUT_BROWSE)
        Browse(IDC_GEN_OUTPUT, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST);
}

void CGenerateFileDlg::Browse(int editId, DWORD flags)
{
    CFileDialog dialog(TRUE, L"acn", nullptr, flags, L"All files (*.*) | *.*||", m_hWnd);
    if (dialog.DoModal() == IDOK)
        SetDlgItemText(editId, dialog.GetPathName());
}

void CGenerateFileDlg::OnOK()
{
    m_variableName = PickedVariable();
    m_useCounter = ::IsDlgButtonChecked(m_hWnd, IDC_GEN_COUNTER) == BST_CHECKED ? 1 : 0;
    m_append = ::IsDlgButtonChecked(m_hWnd, IDC_GEN_APPEND) == BST_CHECKED ? 1 : 0;
    m_outputPath = GetDlgItemText(IDC_GEN_OUTPUT);
    m_templatePath = GetDlgItemText(IDC_GEN_TEMPLATE);
    EndDialog(IDOK);
}
