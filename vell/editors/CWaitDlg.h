// CWaitDlg: the editor of the wait command: what to wait for and the path of the file or registry value.
#pragma once
#include <map>
#include "editors/CCommandEditorDlg.h"

class CWaitDlg : public CCommandEditorDlg {
public:
    // The texts of the conditions the administrator may choose, by condition.
    CWaitDlg(const CString& path, int condition, const std::map<int, CString>& conditionTexts, Action* action,
             IQorVault* vault, HWND parent);

    // Read after OK.
    CString m_path;
    int m_condition;  // the last one chosen; a command without one takes the first entry of the list

protected:
    BOOL OnInitDialog() override;
    void OnComboSelChange(int id) override;
    void OnOK() override;

private:
    // "Registry value:" above the path for the registry condition, "Filename:" for the others.
    void ShowPathLabel();

    const std::map<int, CString>& m_conditionTexts;
};
