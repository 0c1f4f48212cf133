// CDllDlg: a dialog whose template is found in the add-in's resource module rather than the running module.
#pragma once
#include "CDialog.h"

class CDllDlg : public CDialog {
public:
    CDllDlg(UINT templateId, HWND parent) : CDialog(templateId, parent), m_templateId(templateId), m_parent(parent) {}

    // Runs the dialog modally from the template of the resource module; IDCANCEL, showing nothing, without a
    // resource module or template id, or when the template cannot be found or loaded.
    INT_PTR DoModal() override;
    // Creates the dialog modeless from the template of the resource module, by id or by name; FALSE when
    // the template is missing.
    BOOL Create(UINT templateId, HWND parent);
    BOOL Create(const wchar_t* templateName, HWND parent);

private:
    // The loaded template of the resource module, or null.
    static const DLGTEMPLATE* FindTemplate(HINSTANCE module, const wchar_t* name);

    UINT m_templateId;
    HWND m_parent;
};
