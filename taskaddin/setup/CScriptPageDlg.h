// CScriptPageDlg: the macro of a script task, its DRAVEX version and task kind; the "Script" setup page or the
// modal "Advanced Scripting Options" of convert and print tasks.
#pragma once
#include "CDialog.h"
#include "QorHost.h"
#include "StrWnd.h"

class CScriptPageDlg : public CDialog, public StrWnd {
public:
    // The page form (template 103, made without a parent and created on the host's window) or the modal form
    // (template 206 over the parent); the kind is the one a task without "__type" has.
    CScriptPageDlg(bool pageForm, int fallbackKind, HWND parent = nullptr);
    ~CScriptPageDlg() override;

    // Reads "__script", "__dv_version" and "__type" into the members; an absent value leaves its member. The
    // first failed read is returned at once, else S_OK. The controls are not touched: the page form loads
    // before its window is made.
    HRESULT LoadSettings(IQorTaskProperties* properties);
    // Writes "__script" (the page form takes the controls first) and, only when that succeeded,
    // "__dv_version" and "__type"; the result of the first write.
    HRESULT SaveSettings(IQorTaskProperties* properties);

    const CString& GetScript() const { return m_script; }
    int GetVersionYear() const { return m_versionYear; }
    int GetTaskKind() const { return m_taskKind; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnButtonClicked(int id) override;
    void OnComboSelChange(int id) override;
    void OnEditChange(int id) override;
    void OnSize(UINT type, int width, int height) override;

private:
    void FillKindList();
    void FillVersionList();
    void InsertMacro();
    void Reset();
    // The kind of the selected item of the kind list, or the member's kind when none is selected.
    int SelectedKind() const;
    // When the kind list names another kind than the one loaded: its template in the edit, and the message that
    // the dialog must be opened again.
    void TakeKindChange();
    // The members from the edit and the two lists.
    void CollectControls();

    bool m_pageForm;
    CString m_script;
    int m_versionYear = 0;
    int m_taskKind;
    HICON m_icon = nullptr;
};
