// CAsmTemplateDlg and CPartTemplateDlg: the 3D PDF template pages of assemblies (template 215, keys "Asm...") and
// of parts (template 216, keys "Part...").
#pragma once
#include "setup/CTemplateViewsDlg.h"

class CAsmTemplateDlg : public CTemplateViewsDlg {
public:
    CAsmTemplateDlg(IQorVault* vault, bool runTime, HWND parent);
};

class CPartTemplateDlg : public CTemplateViewsDlg {
public:
    CPartTemplateDlg(IQorVault* vault, bool runTime, HWND parent);
};
