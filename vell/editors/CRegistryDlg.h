// CRegistryDlg: the editor of the registry command: the key path, the value and its kind.
#pragma once
#include "editors/CCommandEditorDlg.h"

class CRegistryDlg : public CCommandEditorDlg {
public:
    // A kind of 3 (none chosen yet) is shown as "String".
    CRegistryDlg(const CString& keyPath, const CString& value, int kind, Action* action, IQorVault* vault,
                 HWND parent);

    // Read after OK.
    CString m_keyPath;
    CString m_value;
    int m_kind;  // 0 string, 1 binary, 2 DWORD; unchanged by OK when no button is checked

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
};
