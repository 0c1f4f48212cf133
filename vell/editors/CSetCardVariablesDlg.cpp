// CSetCardVariablesDlg: the opening, the walk of the vault's card variables, the radio buttons and the checks of OK.
#include "editors/CSetCardVariablesDlg.h"
#include <comdef.h>
#include <cwctype>
#include <string>
#include "editors/EditorIds.h"
#include "CComboBoxEx.h"
#include "CDataExchange.h"
#include "CRichEditCtrl.h"
#include "ComOwners.h"
#include "VaultIcons.h"
#include "VellMessageBox.h"
#include "VellText.h"

namespace {
constexpr int kMaxPatternText = 260;

CString Trimmed(const wchar_t* text)
{
    std::wstring trimmed(text ? text : L"");
    const size_t first = trimmed.find_first_not_of(L" \t\r\n\v\f");
    if (first == std::wstring::npos)
        return CString();
    const size_t last = trimmed.find_last_not_of(L" \t\r\n\v\f");
    return CString(trimmed.substr(first, last - first + 1).c_str());
}

// The variant type a value of a card variable's type is stored as; VT_EMPTY for no type.
VARTYPE VariantTypeOf(int variableType)
{
    switch (variableType) {
    case 1:
        return VT_BSTR;
    case 2:
        return VT_I4;
    case 3:
        return VT_R4;
    case 4:
        return VT_BOOL;
    case 5:
        return VT_DATE;
    default:
        return VT_EMPTY;
    }
}

const int kRadios[] = {IDC_CARD_SELECTED_FILE, IDC_CARD_FILE_WITH_PATH, IDC_CARD_FOLDER_WITH_PATH};
}  // namespace

CSetCardVariablesDlg::CSetCardVariablesDlg(int target, const CString& folderPath, const CString& filePath,
                                           const CString& variableName, int variableType, const CString& value,
                                           CList<CString>& configurations, Action* action, IQorVault* vault,
                                           HWND parent)
    : CDialog(IDD_SET_CARD_VARIABLES, parent), m_target(target), m_filePath(filePath), m_folderPath(folderPath),
      m_variableName(variableName), m_variableType(variableType), m_value(value),
      m_filePathMenu(action, vault, IDC_CARD_FILE_PATH, &m_filePathEdit),
      m_folderPathMenu(action, vault, IDC_CARD_FOLDER_PATH, &m_folderPathEdit),
      m_valueMenu(action, vault, IDC_CARD_VALUE, &m_valueEdit), m_vault(vault), m_configurations(configurations)
{
}

void CSetCardVariablesDlg::DoDataExchange(CDataExchange* pDX)
{
    m_filePathEdit.mvDDX_Control(pDX, IDC_CARD_FILE_PATH);
    m_folderPathEdit.mvDDX_Control(pDX, IDC_CARD_FOLDER_PATH);
    m_valueEdit.mvDDX_Control(pDX, IDC_CARD_VALUE);
    if (pDX->m_bSaveAndValidate) {
        for (int i = 0; i < 3; ++i)
            if (::IsDlgButtonChecked(m_hWnd, kRadios[i]) == BST_CHECKED)
                m_target = i;
        m_filePath = m_filePathEdit.moGetText();
        m_folderPath = m_folderPathEdit.moGetText();
        m_value = m_valueEdit.moGetText();
    } else {
        m_filePathEdit.mvSetText(m_filePath);
        m_folderPathEdit.mvSetText(m_folderPath);
        m_valueEdit.mvSetText(m_value);
        if (m_target >= 0 && m_target < 3)
            ::CheckRadioButton(m_hWnd, kRadios[0], kRadios[2], kRadios[m_target]);
    }
}

BOOL CSetCardVariablesDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    mbInitStrWnd(m_hWnd, L"CSetCardVariablesDlg", false, L"", L"", L"");
    m_filePathMenu.Attach(GetDlgItem(IDC_CARD_FILE_PATH_MENU));
    m_folderPathMenu.Attach(GetDlgItem(IDC_CARD_FOLDER_PATH_MENU));
    m_valueMenu.Attach(GetDlgItem(IDC_CARD_VALUE_MENU));
    for (Blob* edit : {&m_filePathEdit, &m_folderPathEdit, &m_valueEdit})
        edit->mroGetCtrl().LimitText(kMaxPatternText);
    FillDestinations();
    EnableByTarget(m_target, false);
    SelectStoredDestination();

    CString lines;
    for (POSITION position = m_configurations.GetHeadPosition(); position;) {
        lines += m_configurations.GetNext(position);
        if (position)
            lines += L"\r\n";
    }
    SetDlgItemText(IDC_CARD_CONFIGURATIONS, lines);

    RECT label = {};
    ::GetWindowRect(GetDlgItem(IDC_CARD_CONFIGURATIONS_LABEL), &label);
    mvAutoSizeCtrl(IDC_CARD_CONFIGURATIONS_LABEL, 0, 0, label.right - label.left, true, 2);
    return TRUE;
}

bool CSetCardVariablesDlg::FillDestinations()
{
    CComboBoxEx destinations(GetDlgItem(IDC_CARD_DESTINATION));
    destinations.ResetContent();
    m_images.Create(16, 16, ILC_COLOR24, 1, 1);
    ImageList_SetBkColor(m_images, ::GetSysColor(COLOR_WINDOW));
    HICON icon = static_cast<HICON>(LoadVaultIcon(436, 1, 0, 16, 16));
    if (icon) {
        m_images.Add(icon);
        ::DestroyIcon(icon);
    }
    destinations.SetImageList(m_images);

    const CString unexpected = TsText(176, L"Unexpected error.");
    ComPtr<IQorVariableMgr> manager;
    if (!m_vault || FAILED(m_vault->QueryInterface(IID_PPV_ARGS(manager.ReleaseAndGetAddressOf())))) {
        VellMessageBox(m_hWnd, unexpected, MB_ICONEXCLAMATION);
        return false;
    }
    auto failed = [&](HRESULT code) {
        wchar_t text[512];
        swprintf(text, 512, L"%ls [0x%08X]", unexpected.GetString(), static_cast<unsigned>(code));
        VellMessageBox(m_hWnd, text, MB_ICONEXCLAMATION);
        return false;
    };
    ComPtr<IQorPosition> position;
    HRESULT hr = manager->GetFirstVariablePosition(&position);
    if (FAILED(hr) || !position)
        return failed(FAILED(hr) ? hr : E_POINTER);
    for (int index = 0;; ++index) {
        VARIANT_BOOL atEnd = VARIANT_TRUE;
        hr = position->IsNull(&atEnd);
        if (FAILED(hr))
            return failed(hr);
        if (atEnd != VARIANT_FALSE)
            return true;
        ComPtr<IQorVariable> variable;
        hr = manager->GetNextVariable(position.Get(), &variable);
        if (SUCCEEDED(hr) && !variable)
            hr = E_POINTER;
        ScopedBstr name;
        long type = 0;
        if (SUCCEEDED(hr))
            hr = variable->GetName(name.put());
        if (SUCCEEDED(hr))
            hr = variable->GetType(&type);
        if (FAILED(hr))
            return failed(hr);
        COMBOBOXEXITEMW item = {};
        item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE | CBEIF_LPARAM;
        item.iItem = index;
        const std::wstring text = name.Text();
        item.pszText = const_cast<wchar_t*>(text.c_str());
        item.lParam = type;
        destinations.InsertItem(&item);
    }
}

void CSetCardVariablesDlg::SelectStoredDestination()
{
    CComboBoxEx destinations(GetDlgItem(IDC_CARD_DESTINATION));
    if (m_variableName.IsEmpty()) {
        if (destinations.GetCount() > 0) {
            destinations.SetCurSel(0);
            m_variableName = Trimmed(destinations.GetItemText(0));
            m_variableType = static_cast<int>(destinations.GetItemData(0));
        }
        return;
    }
    for (int i = 0; i < destinations.GetCount(); ++i)
        if (Trimmed(destinations.GetItemText(i)) == m_variableName &&
            static_cast<int>(destinations.GetItemData(i)) == m_variableType) {
            destinations.SetCurSel(i);
            return;
        }
    destinations.SetCurSel(-1);
}

void CSetCardVariablesDlg::EnableByTarget(int target, bool emptyDisabled)
{
    const struct {
        Blob& edit;
        int menu;
        bool enabled;
    } fields[] = {{m_filePathEdit, IDC_CARD_FILE_PATH_MENU, target == 1},
                  {m_folderPathEdit, IDC_CARD_FOLDER_PATH_MENU, target == 2}};
    for (const auto& field : fields) {
        CRichEditCtrl& edit = field.edit.mroGetCtrl();
        if (!field.enabled && emptyDisabled)
            edit.SetWindowText(L"");
        ::EnableWindow(edit.GetSafeHwnd(), field.enabled);
        ::EnableWindow(GetDlgItem(field.menu), field.enabled);
    }
}

void CSetCardVariablesDlg::OnButtonClicked(int id)
{
    if (id == IDC_CARD_FILE_PATH_MENU)
        m_filePathMenu.OnClicked();
    else if (id == IDC_CARD_FOLDER_PATH_MENU)
        m_folderPathMenu.OnClicked();
    else if (id == IDC_CARD_VALUE_MENU)
        m_valueMenu.OnClicked();
    for (int i = 0; i < 3; ++i)
        if (id == kRadios[i])
            EnableByTarget(i, true);
}

bool CSetCardVariablesDlg::CheckAndStore()
{
    CComboBoxEx destinations(GetDlgItem(IDC_CARD_DESTINATION));
    const int selected = destinations.GetCurSel();
    const CString name = selected >= 0 ? Trimmed(destinations.GetItemText(selected)) : CString();
    const int type = selected >= 0 ? static_cast<int>(destinations.GetItemData(selected)) : 0;

    if (::IsDlgButtonChecked(m_hWnd, IDC_CARD_FILE_WITH_PATH) == BST_CHECKED &&
        Trimmed(m_filePathEdit.moGetText()).IsEmpty()) {
        VellMessageBox(m_hWnd, TsText(173, L"You must enter a path to the target file."), MB_ICONERROR);
        return false;
    }
    if (::IsDlgButtonChecked(m_hWnd, IDC_CARD_FOLDER_WITH_PATH) == BST_CHECKED &&
        Trimmed(m_folderPathEdit.moGetText()).IsEmpty()) {
        VellMessageBox(m_hWnd, TsText(174, L"You must enter a path to the target folder."), MB_ICONERROR);
        return false;
    }
    // A value with variables is checked only when they are expanded, as the command runs; without a
    // destination there is no type to check it against.
    const CString value = Trimmed(m_valueEdit.moGetText());
    const VARTYPE variantType = VariantTypeOf(type);
    if (!wcschr(value, L'%') && variantType != VT_EMPTY) {
        _variant_t converted(value.GetString());
        if (FAILED(VariantChangeType(&converted, &converted, 0, variantType))) {
            VellMessageBox(m_hWnd, TsText(175, L"Error, value entered doesn't match target variable type."),
                           MB_ICONERROR);
            return false;
        }
    }
    m_variableName = name;
    m_variableType = type;

    m_configurations.RemoveAll();
    const std::wstring lines(GetDlgItemText(IDC_CARD_CONFIGURATIONS).GetString());
    // Every carriage return and every line feed ends a name, also one alone in pasted text.
    for (size_t start = 0; start <= lines.size();) {
        size_t end = lines.find_first_of(L"\r\n", start);
        if (end == std::wstring::npos)
            end = lines.size();
        const CString line = Trimmed(lines.substr(start, end - start).c_str());
        if (!line.IsEmpty())
            m_configurations.AddTail(line);
        start = end + 1;
    }
    return true;
}

void CSetCardVariablesDlg::OnOK()
{
    if (CheckAndStore())
        CDialog::OnOK();
}
