// CConvOpDlg: binding, loading and writing an option page's task values, and the helpers its controls share.
#include "formats/CConvOpDlg.h"
#include "AfxMessageBox.h"
#include "CButton.h"
#include "CComboBox.h"
#include "Lexicon.h"
#include "TaskValues.h"
#include "VaultErrorText.h"
#include "cad/AddInText.h"

namespace {

// The vault's text for the failure, in the framework's box: the user learns that the pass stopped there.
void ShowFailure(const _com_error& failure)
{
    AfxMessageBox(static_cast<const wchar_t*>(GetVaultErrorText(failure.Error())), MB_OK);
}

}  // namespace

// The template id is kept as well as passed on, because Create needs it again. The task is not
// read here, and the members to bind belong to the derived page, whose constructor must set their
// defaults.
CConvOpDlg::CConvOpDlg(UINT templateId, IUnknown* task, const CString& caption, HWND parent)
    : CDialog(templateId, parent), m_task(task), m_caption(caption), m_templateId(templateId)
{
}

SettingBinding CConvOpDlg::MakeBinding(VARTYPE type, int* member)
{
    return SettingBinding{type, member};
}

// A failure in the middle leaves a mixed set: keys earlier in the map's order have their stored
// values, while the failing one and those after it keep what the members held before.
int CConvOpDlg::LoadSettings(bool reset)
{
    SettingBindingMap bindings;
    BindSettings(bindings, reset);
    if (!reset) {
        try {
            for (const auto& [key, binding] : bindings) {
                ScopedVariant value;
                if (!GetTaskValue(m_task.Get(), key.c_str(), value.put()))
                    continue;
                *binding.member = binding.type == VT_BOOL ? (TaskValueBoolean(value.get()) ? 1 : 0)
                                                          : TaskValueInteger(value.get());
            }
        } catch (const _com_error& failure) {
            ShowFailure(failure);
        }
    }
    if (HasWindow()) {
        // The exchange has to come first: the pages' enable rules, run from UpdateControls, read
        // the check boxes and not the members.
        UpdateData(FALSE);
        UpdateControls();
    }
    return 0;
}

// Check boxes reach their members only through UpdateData(TRUE), so it must precede the writing.
// Nothing is rolled back on failure: if "AcisOutputAsUnit" fails, "AcisGeometry" has been written
// and "AcisVersion" is not attempted.
void CConvOpDlg::OnOK()
{
    if (HasWindow())
        UpdateData(TRUE);
    SettingBindingMap bindings;
    BindSettings(bindings, false);
    try {
        for (const auto& [key, binding] : bindings) {
            VARIANT value;
            VariantInit(&value);
            if (binding.type == VT_BOOL) {
                V_VT(&value) = VT_BOOL;
                // VARIANT_TRUE is -1, not 1, so the member's value is translated rather than
                // copied.
                V_BOOL(&value) = *binding.member ? VARIANT_TRUE : VARIANT_FALSE;
            } else {
                V_VT(&value) = VT_I4;
                V_I4(&value) = *binding.member;
            }
            SetTaskValue(m_task.Get(), key.c_str(), value);
        }
    } catch (const _com_error& failure) {
        ShowFailure(failure);
    }
    if (HasWindow())
        EndDialog(IDOK);
}

BOOL CConvOpDlg::Create(HWND parent)
{
    return CDialog::Create(m_templateId, parent);
}

// Does nothing on an empty combo box, which is the case when LoadSettings first runs during
// OnInitDialog. If two items carry the same data, the first is selected.
void CConvOpDlg::SelectComboItemByData(int comboId, int value)
{
    CComboBox combo(GetDlgItem(comboId));
    const int count = combo.GetCount();
    for (int i = 0; i < count; ++i) {
        if (static_cast<int>(combo.GetItemData(i)) == value) {
            combo.SetCurSel(i);
            return;
        }
    }
}

// Derived pages call this first and fill their combo boxes afterwards, so that FillCombo receives
// the loaded values instead of the defaults.
BOOL CConvOpDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    LoadSettings(false);
    return TRUE;
}

void CConvOpDlg::InitStrWnd(const wchar_t* section)
{
    gvPushDefaultFile(L"DVTaskAddIn");
    mbInitStrWnd(m_hWnd, section, true, L"", L"", L"");
    gvPopDefaultFile();
}

void CConvOpDlg::FillCombo(int comboId, const ComboItem* items, size_t count, int value)
{
    CComboBox combo(GetDlgItem(comboId));
    for (size_t i = 0; i < count; ++i) {
        // A text id of 0 marks a literal, such as a version number, that is used without a lookup.
        const std::wstring text = items[i].textId ? AddInText(items[i].textId, items[i].text) : items[i].text;
        // The index returned by AddString is the item's real place, which in a sorted combo box
        // can differ from i; the data must go to that item.
        const int index = combo.AddString(text.c_str());
        combo.SetItemData(index, static_cast<DWORD_PTR>(items[i].value));
    }
    // A sorted combo box moves earlier items when a later one goes before them: select by data at the end.
    SelectComboItemByData(comboId, value);
}

int CConvOpDlg::SelectedComboData(int comboId, int current) const
{
    const CComboBox combo(GetDlgItem(comboId));
    const int index = combo.GetCurSel();
    return index == CB_ERR ? current : static_cast<int>(combo.GetItemData(index));
}

// A box in the indeterminate state counts as not checked.
bool CConvOpDlg::IsChecked(int id) const
{
    return CButton(GetDlgItem(id)).GetCheck() == BST_CHECKED;
}

void CConvOpDlg::SetChecked(int id, bool checked)
{
    CButton(GetDlgItem(id)).SetCheck(checked ? BST_CHECKED : BST_UNCHECKED);
}

void CConvOpDlg::EnableControl(int id, bool enable)
{
    ::EnableWindow(GetDlgItem(id), enable);
}
