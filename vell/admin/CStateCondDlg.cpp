// CStateCondDlg: the walk over the vault's workflows and their states.
#include "admin/CStateCondDlg.h"
#include "admin/AdminIds.h"
#include "commands/CommandFailure.h"
#include "AfxMessageBox.h"
#include "CComboBox.h"
#include "ComFailure.h"
#include "MessageBoxSeam.h"

namespace {
CString Text(const _bstr_t& text)
{
    return CString(text.length() ? static_cast<const wchar_t*>(text) : L"");
}
}

CStateCondDlg::CStateCondDlg(const CString& path, int stateId, bool after, IQorVault* vault, HWND parent)
    : CConditionDlg(IDD_STATE_COND, L"CStateCondDlg", path, after, parent), m_stateId(stateId), m_vault(vault)
{
}

CString CStateCondDlg::ListStates()
{
    ComPtr<IQorWorkflowMgr> workflows;
    // A vault without the interface is a null pointer's failure.
    if (!m_vault || FAILED(m_vault->QueryInterface(__uuidof(IQorWorkflowMgr), reinterpret_cast<void**>(workflows.ReleaseAndGetAddressOf()))))
        ThrowIfFailed(E_POINTER);
    CComboBox states(GetDlgItem(IDC_COND_CHOICE));
    CString chosen;
    ComPtr<IQorPosition> workflowPosition;
    ThrowIfFailed(workflows->GetFirstWorkflowPosition(&workflowPosition));
    while (!PositionAtEnd(workflowPosition.Get())) {
        ComPtr<IQorWorkflow> workflow;
        ThrowIfFailed(workflows->GetNextWorkflow(workflowPosition.Get(), &workflow));
        if (!workflow)
            ThrowIfFailed(E_POINTER);
        _bstr_t workflowName;
        ThrowIfFailed(workflow->GetName(workflowName.GetAddress()));
        ComPtr<IQorPosition> statePosition;
        ThrowIfFailed(workflow->GetFirstStatePosition(&statePosition));
        while (!PositionAtEnd(statePosition.Get())) {
            ComPtr<IQorWorkflowState> state;
            ThrowIfFailed(workflow->GetNextState(statePosition.Get(), &state));
            if (!state)
                ThrowIfFailed(E_POINTER);
            _bstr_t stateName;
            long id = 0;
            ThrowIfFailed(state->GetName(stateName.GetAddress()));
            ThrowIfFailed(state->GetId(&id));
            CString text = Text(workflowName);
            text += L".";
            text += Text(stateName);
            const int index = states.AddString(text);
            states.SetItemData(index, static_cast<DWORD_PTR>(id));
            if (id == m_stateId)
                chosen = text;
        }
    }
    return chosen;
}

BOOL CStateCondDlg::OnInitDialog()
{
    CConditionDlg::OnInitDialog();
    CString chosen;
    try {
        chosen = ListStates();
    } catch (const _com_error& failure) {
        const std::wstring description = VaultDescription(m_vault.Get(), failure.Error());
        ShowMessageBox(m_hWnd, description.c_str(), AfxGetAppName(), MB_OK);
        EndDialog(IDCANCEL);
        return TRUE;
    }
    CComboBox states(GetDlgItem(IDC_COND_CHOICE));
    int index = CB_ERR;
    if (!chosen.IsEmpty()) {
        // The exact text: a sorted list finds texts ignoring case.
        for (int i = 0; i < states.GetCount() && index == CB_ERR; ++i)
            if (states.GetLBText(i) == chosen)
                index = i;
    }
    states.SetCurSel(index == CB_ERR ? 0 : index);
    return TRUE;
}

void CStateCondDlg::OnOK()
{
    CComboBox states(GetDlgItem(IDC_COND_CHOICE));
    const int selected = states.GetCurSel();
    m_stateId = selected < 0 ? -1 : static_cast<int>(states.GetItemData(selected));
    CConditionDlg::OnOK();
}
