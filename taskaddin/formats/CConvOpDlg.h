// CConvOpDlg: the base of the output formats' option pages; it binds named task values to the page's members and
// reads and writes them as one set.
#pragma once
#include <windows.h>
#include <comdef.h>
#include <cstddef>
#include <map>
#include <string>
#include "CDialog.h"
#include "ComOwners.h"
#include "StrWnd.h"
#include "formats/ConvOpCombos.h"

// A task value's type (VT_I4 or VT_BOOL) and the page's 32-bit member that holds it (0 or 1 for a BOOL).
struct SettingBinding {
    VARTYPE type;
    int* member;
};
// The bound keys to their members, in ordinal order of the keys (letter case significant): loading and writing
// go in this order.
using SettingBindingMap = std::map<std::wstring, SettingBinding>;

class CConvOpDlg : public CDialog, public StrWnd {
public:
    // A page on the task object (its setup object or its instance) for the format of the caption; it has no
    // window until Create.
    CConvOpDlg(UINT templateId, IUnknown* task, const CString& caption, HWND parent);

    // Enters every key of the page with its member; with reset, sets the members to their defaults first.
    virtual void BindSettings(SettingBindingMap& bindings, bool reset) = 0;
    // Shows the members that the data exchange does not cover and applies the page's enable rules.
    virtual void UpdateControls() = 0;
    virtual SettingBinding MakeBinding(VARTYPE type, int* member);
    // With reset: the members go back to their defaults, nothing is read. Without: every bound key that the
    // task holds is read into its member (an absent one keeps it); a failure is shown in a message box with
    // the vault's text and ends the reading. A page with a window then shows the members. Always 0.
    virtual int LoadSettings(bool reset);
    // Creates the page window from its template as a child of the parent, hidden.
    virtual BOOL Create(HWND parent);
    // Selects the first item of the combo box whose item data is the value; without one the selection stays.
    virtual void SelectComboItemByData(int comboId, int value);

    // Takes the controls into the members (with a window), then writes every bound key, a BOOL as VT_BOOL and
    // anything else as VT_I4; a failure is shown as in LoadSettings and ends the writing. A page with a
    // window is closed with OK.
    void OnOK() override;

protected:
    BOOL OnInitDialog() override;
    // Binds StrWnd to the page's section of the add-in's string file.
    void InitStrWnd(const wchar_t* section);
    // Adds the items in their order, each with its value as item data, and selects the one of the value.
    void FillCombo(int comboId, const ComboItem* items, size_t count, int value);
    template <size_t N>
    void FillCombo(int comboId, const ComboItem (&items)[N], int value)
    {
        FillCombo(comboId, items, N, value);
    }
    // The item data of the combo box's selected item; `current` when none is selected.
    int SelectedComboData(int comboId, int current) const;
    bool IsChecked(int id) const;
    void SetChecked(int id, bool checked);
    void EnableControl(int id, bool enable);
    bool HasWindow() const { return ::IsWindow(m_hWnd) != FALSE; }

private:
    ComPtr<IUnknown> m_task;
    CString m_caption;
    UINT m_templateId;
};
