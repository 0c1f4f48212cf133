// CFilePathDlg: what the file, folder and vault file editors share: a path field and, in some of them, a second
// text (destination, new name or comment), each with its "->".
#pragma once
#include "editors/CCommandEditorDlg.h"

class CFilePathDlg : public CCommandEditorDlg {
public:
    // Read after OK.
    CString m_path;
    CString m_second;  // kept as given by an editor without the second field

protected:
    // An editor with the path only.
    CFilePathDlg(UINT templateId, const wchar_t* section, const CString& path, Action* action, IQorVault* vault,
                 HWND parent);
    // An editor with the path and the second text.
    CFilePathDlg(UINT templateId, const wchar_t* section, const CString& path, const CString& second,
                 Action* action, IQorVault* vault, HWND parent);

    BOOL OnInitDialog() override;
    // Reads the fields and closes the editor; editors with options read them first.
    void OnOK() override;

private:
    bool m_hasSecond;
};
