// CMenuCommandDlg: the setup page that decides whether a task offers a command in the vault explorer's menu,
// with its caption and status-bar text.
#pragma once
#include "CDialog.h"
#include "QorHost.h"
#include "StrWnd.h"
#include "TaskKind.h"

class CMenuCommandDlg : public CDialog, public StrWnd {
public:
    // The page of a task of the kind, made without a parent and created on the host's window.
    explicit CMenuCommandDlg(TaskKind kind, HWND parent = nullptr);

    // Loads the display choice ("__menucmd_display"; absent: on for convert and print tasks) and the task's
    // menu command (its first record; none: the kind's defaults) and shows them. The first failed host
    // call's result is returned and loads nothing after it; else the menu commands' result.
    HRESULT LoadSettings(IQorTaskProperties* properties);
    // Takes the controls' values, refusing a ticked box with an empty caption (1, nothing written), and
    // writes the display choice; the host's result.
    HRESULT SaveSettings(IQorTaskProperties* properties);

    bool GetDisplay() const { return m_display != 0; }
    const CString& GetMenuCaption() const { return m_caption; }
    const CString& GetStatusText() const { return m_statusText; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnButtonClicked(int id) override;

private:
    // The edits are enabled while the box is ticked.
    void EnableEdits();

    TaskKind m_taskKind;
    int m_display = 0;
    CString m_caption;
    CString m_statusText;
};
