// CGenerateFileDlg: the editor of the generate-file command: the template and the output file with their browse
// buttons, the counter and append options and the variable that receives the output's name.
#pragma once
#include "editors/CCommandEditorDlg.h"

class CGenerateFileDlg : public CCommandEditorDlg {
public:
    CGenerateFileDlg(const CString& outputPath, const CString& templatePath, const CString& variableName,
                     int useCounter, int append, Action* action, IQorVault* vault, HWND parent);

    // Read after OK; the flags are 1 when their box is checked.
    CString m_outputPath;
    CString m_templatePath;
    CString m_variableName;
    int m_useCounter;
    int m_append;

protected:
    BOOL OnInitDialog() override;
    void OnEditorButton(int id) override;
    void OnOK() override;

private:
    // The open-file dialog with the flags; the chosen full path replaces the edit's text, a dismissed
    // dialog leaves it.
    void Browse(int editId, DWORD flags);
};
