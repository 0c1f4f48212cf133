// CTemplateViewsDlg: the 3D PDF template page of one document kind: the theme file to publish with, the views to
// include and whether the user may change either at run time. CAsmTemplateDlg and CPartTemplateDlg are its two
// kinds.
#pragma once
#include <map>
#include <string>
#include "CDialog.h"
#include "ComOwners.h"
#include "Markedit.h"
#include "QorHost.h"
#include "StrWnd.h"
#include "setup/PngBitmaps.h"

// What distinguishes the two kinds of page.
struct TemplatePageKind {
    UINT templateId;
    int firstControlId;  // the controls lie at the TEMPLATE_ offsets from it
    const wchar_t* themePathKey;
    const wchar_t* checksKey;
    const wchar_t* primaryViewsKey;
};

class CTemplateViewsDlg : public CDialog, public BlobCallback, public StrWnd {
public:
    // A page over the vault, for setup (false) or the run-time prompt (true); created later as a child window.
    CTemplateViewsDlg(const TemplatePageKind& kind, IQorVault* vault, bool runTime, HWND parent);
    ~CTemplateViewsDlg() override;

    // Shows the stored theme path, checks and primary views of the task object (setup object or instance); a
    // failed read raises its COM failure.
    void LoadSettings(IUnknown* task);
    // Stores the theme path, checks and primary views; a failed write raises its COM failure.
    void SaveSettings(IUnknown* task);
    // Whether the stored checks let the user change the theme path or the views; valid after a load.
    bool MayChange() const { return m_mayChange; }
    // Takes the page out of the run-time prompt's count: its tab is gone.
    void ClearMayChange() { m_mayChange = false; }
    // True when nothing would be published: neither chosen primary views nor the 3D views alone.
    bool NoViewsSelected() const;
    // The chosen views, a sum of view bits.
    int PrimaryViews() const { return m_primaryViews; }

    // The theme path's text changed: the example line follows, and a typed vault root becomes "<VaultPath>".
    void mvTextChanged(Blob* blob) override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnButtonClicked(int id) override;

private:
    struct ViewButton {
        int controlId;
        int normalImage;
        int selectedImage;
        int viewBit;
    };

    int Id(int offset) const { return m_kind.firstControlId + offset; }
    void RegisterVaultPathPattern();
    void ShowVaultPathMenu();
    // "Example: " and the theme path with the vault's root in place of "<VaultPath>"; raises E_POINTER without
    // a vault.
    std::wstring MakeThemePathExample() const;
    void ShowViewImage(const ViewButton& button, bool selected);
    void ToggleView(const ViewButton& button);
    // With "Primary Views" ticked the view buttons are usable; unticked, no view is chosen.
    void ApplyPrimaryViewsRule();
    void ApplyRunTimeLayout(int checks);
    bool IsChecked(int offset) const;
    void SetChecked(int offset, bool checked);

    TemplatePageKind m_kind;
    std::map<int, ViewButton> m_buttons;
    int m_primaryViews = 0;
    Blob m_themePath;
    ComPtr<IQorVault> m_vault;
    bool m_runTime;
    bool m_mayChange = false;
    PngBitmaps m_images;
};
