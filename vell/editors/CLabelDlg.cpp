// CLabelDlg: the label name, and the label names known to the jump editor.
#include "editors/CLabelDlg.h"
#include <algorithm>
#include "admin/ActionLabelNames.h"
#include "editors/EditorIds.h"

CLabelDlg::CLabelDlg(const CString& labelName, HWND parent)
    : CCommandEditorDlg(IDD_LABEL, L"CLabelDlg", false, nullptr, nullptr, parent), m_labelName(labelName)
{
}

BOOL CLabelDlg::OnInitDialog()
{
    CCommandEditorDlg::OnInitDialog();
    SetDlgItemText(IDC_LABEL_NAME, m_labelName);
    return TRUE;
}

void CLabelDlg::OnOK()
{
    m_labelName = GetDlgItemText(IDC_LABEL_NAME);
    if (!m_labelName.IsEmpty() &&
        std::find(ActionLabelNames.begin(), ActionLabelNames.end(), m_labelName) == ActionLabelNames.end())
        ActionLabelNames.push_back(m_labelName);
    EndDialog(IDOK);
}
