// CDllDlg: finding a dialog template in the resource module and running the dialog from it.
#include "print/CDllDlg.h"
#include "addin/ResourceModule.h"

// Finds a dialog template in the module from GetResourceModule and hands the base class the
// template itself instead of an id. DoModal and both Create overloads share this lookup. The
// returned pointer refers to the module's own resource data, so nobody frees it and it holds only
// while the module stays loaded.
const DLGTEMPLATE* CDllDlg::FindTemplate(HINSTANCE module, const wchar_t* name)
{
    if (!module)
        return nullptr;
    HRSRC resource = ::FindResourceW(module, name, MAKEINTRESOURCEW(5));  // RT_DIALOG
    if (!resource)
        return nullptr;
    HGLOBAL loaded = ::LoadResource(module, resource);
    return loaded ? static_cast<const DLGTEMPLATE*>(::LockResource(loaded)) : nullptr;
}

INT_PTR CDllDlg::DoModal()
{
    if (!m_templateId)
        return IDCANCEL;
    const DLGTEMPLATE* dialogTemplate = FindTemplate(GetResourceModule(), MAKEINTRESOURCEW(m_templateId));
    if (!dialogTemplate || !InitModalIndirect(dialogTemplate, m_parent))
        return IDCANCEL;
    return CDialog::DoModal();
}

BOOL CDllDlg::Create(UINT templateId, HWND parent)
{
    // Kept for DoModal, the only reader of the id.
    m_templateId = templateId;
    return Create(MAKEINTRESOURCEW(templateId), parent);
}

BOOL CDllDlg::Create(const wchar_t* templateName, HWND parent)
{
    m_parent = parent;
    const DLGTEMPLATE* dialogTemplate = FindTemplate(GetResourceModule(), templateName);
    return dialogTemplate && CreateIndirect(dialogTemplate, parent);
}
