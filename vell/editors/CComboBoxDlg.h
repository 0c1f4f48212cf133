// CComboBoxDlg: the editor of the combo-box command: the prompt, the variable that receives the choice and the
// choices, one a line.
#pragma once
#include <vector>
#include "editors/CCommandEditorDlg.h"
#include "CList.h"

class CComboBoxDlg : public CCommandEditorDlg {
public:
    // The choices are the command's own list: OK writes the lines into it.
    CComboBoxDlg(const CString& variableName, const CString& prompt, CList<CString>& choices, Action* action,
                 IQorVault* vault, HWND parent);

    // Read after OK.
    CString m_variableName;
    CString m_prompt;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CList<CString>& m_choices;
};

// The lines of a multi-line text: broken at every carriage return + line feed and every line feed + carriage
// return (a lone one stays in its line); lines of nothing or only white space are dropped, the others kept as
// they are.
std::vector<CString> ChoiceLines(const CString& text);
