// CComboBoxDlg: the choices shown one a line and split into lines again on OK.
#include "editors/CComboBoxDlg.h"
#include <cwctype>
#include <string>
#include "editors/EditorIds.h"

std::vector<CString> ChoiceLines(const CString& text)
{
    std::vector<CString> lines;
    const std::wstring whole(text.GetString());
    std::wstring line;
    const auto take = [&] {
        for (wchar_t c : line)
            if (!std::iswspace(c)) {
                lines.emplace_back(line.c_str());
                break;
            }
        line.clear();
    };
    for (size_t i = 0; i < whole.size(); ++i) {
        const wchar_t c = whole[i];
        const bool pair = i + 1 < whole.size() && ((c == L'\r' && whole[i + 1] == L'\n') ||
                                                   (c == L'\n' && whole[i + 1] == L'\r'));
        if (pair) {
            take();
            ++i;
        } else {
            line += c;
        }
    }
    take();
    return lines;
}

CComboBoxDlg::CComboBoxDlg(const CString& variableName, const CString& prompt, CList<CString>& choices,
                           Action* action, IQorVault* vault, HWND parent)
    : CCommandEditorDlg(IDD_COMBO_BOX, L"CComboBoxDlg", false, action, vault, parent), m_variableName(variableName),
      m_prompt(prompt), m_choices(choices)
{
    AddVariablePicker(IDC_PICKER, IDC_PICKER_VARIABLES, m_variableName);
}

BOOL CComboBoxDlg::OnInitDialog()
{
    CCommandEditorDlg::OnInitDialog();
    SetDlgItemText(IDC_PROMPT_TEXT, m_prompt);
    CString joined;
    for (POSITION position = m_choices.GetHeadPosition(); position;) {
        joined += m_choices.GetNext(position);
        if (position)
            joined += L"\r\n";
    }
    SetDlgItemText(IDC_CHOICES, joined);
    return TRUE;
}

void CComboBoxDlg::OnOK()
{
    m_choices.RemoveAll();
    for (const CString& line : ChoiceLines(GetDlgItemText(IDC_CHOICES)))
        m_choices.AddTail(line);
    m_variableName = PickedVariable();
    m_prompt = GetDlgItemText(IDC_PROMPT_TEXT);
    EndDialog(IDOK);
}
