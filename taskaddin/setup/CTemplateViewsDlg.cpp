// CTemplateViewsDlg: the theme path edit with its vault root marker, the view buttons of the unfolded cube, the
// run-time layout, and loading and saving the page's three task values.
#include "setup/CTemplateViewsDlg.h"
#include "AfxModuleState.h"
#include "CButton.h"
#include "CMenu.h"
#include "CRichEditCtrl.h"
#include "ComFailure.h"
#include "Lexicon.h"
#include "TaskValues.h"
#include "cad/AddInText.h"
#include "setup/PathPatterns.h"
#include "setup/SetupPageIds.h"

namespace {

// Edits the theme folder and view choices of a template page and keeps them as three task values:
// a path, a sum of check bits and a sum of view bits. OnInitDialog has to run before LoadSettings,
// because it attaches the path edit and fills m_buttons, the map through which clicks and loaded
// bits find their images. A click flips a bit in m_primaryViews, and ApplyPrimaryViewsRule clears
// that sum whenever the primary views box is unticked. Changes of the path arrive in
// mvTextChanged, which refreshes the example and swaps a typed vault root for the marker.
const wchar_t VaultPathPattern[] = L"<VaultPath>";
const wchar_t ThemeFileName[] = L"theme.xml";
const int VaultPathCommand = 27;

// The bits of the checks value.
const int AllowThemeBit = 1;
const int PrimaryViewsBit = 2;
const int ThreeDViewsBit = 4;
const int AllowViewsBit = 8;

// The Lexicon control groups of the page.
const int ButtonsGroup = 1;
const int ViewsGroup = 2;
const int ThemeGroup = 4;

// The nine view buttons in control order: view bit, normal and selected image.
const struct {
    int viewBit;
    int normalImage;
    int selectedImage;
} Views[9] = {
    {16, IDB_VIEW_TOP, IDB_VIEW_TOP_SELECTED},
    {4, IDB_VIEW_FRONT, IDB_VIEW_FRONT_SELECTED},
    {32, IDB_VIEW_BOTTOM, IDB_VIEW_BOTTOM_SELECTED},
    {128, IDB_VIEW_RIGHT, IDB_VIEW_RIGHT_SELECTED},
    {256, IDB_VIEW_PICTORIAL1, IDB_VIEW_PICTORIAL1_SELECTED},
    {512, IDB_VIEW_PICTORIAL2, IDB_VIEW_PICTORIAL2_SELECTED},
    {1024, IDB_VIEW_PICTORIAL3, IDB_VIEW_PICTORIAL3_SELECTED},
    {64, IDB_VIEW_LEFT, IDB_VIEW_LEFT_SELECTED},
    {8, IDB_VIEW_BACK, IDB_VIEW_BACK_SELECTED},
};
const int FirstToolTipText = 501;

void RemoveAll(std::wstring& text, const std::wstring& part)
{
    // The search resumes at the same position because the erase moves the following text there.
    // The part must not be empty: an empty one would be found at the same place forever.
    for (size_t at = text.find(part); at != std::wstring::npos; at = text.find(part, at))
        text.erase(at, part.size());
}

void ReplaceAll(std::wstring& text, const std::wstring& part, const std::wstring& by)
{
    // The search resumes behind the inserted text, so a replacement that itself contains the part
    // is not replaced again and the loop ends.
    for (size_t at = text.find(part); at != std::wstring::npos; at = text.find(part, at + by.size()))
        text.replace(at, part.size(), by);
}

VARIANT IntegerValue(int number)
{
    VARIANT value;
    VariantInit(&value);
    V_VT(&value) = VT_I4;
    // A VT_I4 value owns no memory, so callers can pass the result on without clearing it.
    V_I4(&value) = number;
    return value;
}

}  // namespace

CTemplateViewsDlg::CTemplateViewsDlg(const TemplatePageKind& kind, IQorVault* vault, bool runTime, HWND parent)
    : CDialog(kind.templateId, parent), m_kind(kind), m_themePath(0), m_vault(vault), m_runTime(runTime)
{
    // The rich edit window class must be registered before a dialog template that uses it is
    // created, otherwise creating the dialog fails.
    AfxInitRichEdit2();
}

CTemplateViewsDlg::~CTemplateViewsDlg() = default;

BOOL CTemplateViewsDlg::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches m_themePath to its control; the pattern
    // registration below relies on that.
    CDialog::OnInitDialog();
    gvPushDefaultFile(L"DVTaskAddIn");
    mbInitStrWnd(m_hWnd, L"AsmPartTemplateDlg", true, L"", L"", L"");
    RegisterVaultPathPattern();

    for (int offset : {TEMPLATE_THEME_GROUP, TEMPLATE_THEME_LABEL, TEMPLATE_THEME_PATH, TEMPLATE_THEME_INSERT,
                       TEMPLATE_THEME_EXAMPLE, TEMPLATE_ALLOW_THEME})
        mvAddControl(ThemeGroup, Id(offset));
    for (int offset : {TEMPLATE_VIEWS_LABEL, TEMPLATE_3D_VIEWS, TEMPLATE_PRIMARY_VIEWS, TEMPLATE_ALLOW_VIEWS,
                       TEMPLATE_VIEWS_GROUP})
        mvAddControl(ViewsGroup, Id(offset));
    // These ticks stay in force for a task without a stored checks value, since LoadSettings then
    // leaves the boxes alone.
    SetChecked(TEMPLATE_ALLOW_THEME, true);
    SetChecked(TEMPLATE_3D_VIEWS, true);
    SetChecked(TEMPLATE_ALLOW_VIEWS, true);
    SetChecked(TEMPLATE_PRIMARY_VIEWS, false);
    if (m_runTime) {
        mbShowCtrl(Id(TEMPLATE_ALLOW_THEME), false);
        mbShowCtrl(Id(TEMPLATE_ALLOW_VIEWS), false);
    }

    // The index ties everything together: control id, images, view bit and tooltip text follow the
    // order of Views, so index 7 is the left view with bit 64 and text 508.
    for (int i = 0; i < 9; ++i) {
        const ViewButton button{Id(TEMPLATE_VIEW_BUTTON + i), Views[i].normalImage, Views[i].selectedImage,
                                Views[i].viewBit};
        m_buttons[button.controlId] = button;
        // A button is in two groups: ButtonsGroup enables and disables the buttons alone,
        // ViewsGroup moves or hides them together with the rest of the views section.
        mvAddControl(ButtonsGroup, button.controlId);
        mvAddControl(ViewsGroup, button.controlId);
        mbAddToolTip(button.controlId,
                     TSS_internal(FirstToolTipText + i, L"AsmPartTemplateDlg", L"DVTaskAddIn", L"View"));
        ShowViewImage(button, false);
    }
    ApplyPrimaryViewsRule();
    gvPopDefaultFile();
    return TRUE;
}

void CTemplateViewsDlg::DoDataExchange(CDataExchange* pDX)
{
    m_themePath.mvDDX_Control(pDX, Id(TEMPLATE_THEME_PATH));
}

void CTemplateViewsDlg::RegisterVaultPathPattern()
{
    const std::wstring caption = AddInText(27, L"Vault Root Folder Path");
    m_themePath.mvAddPattern(VaultPathPattern, false, caption.c_str(), nullptr, nullptr);
    m_themePath.mvRegisterCallback(this);
}

void CTemplateViewsDlg::OnButtonClicked(int id)
{
    const auto button = m_buttons.find(id);
    if (button != m_buttons.end())
        ToggleView(button->second);
    else if (id == Id(TEMPLATE_PRIMARY_VIEWS))
        ApplyPrimaryViewsRule();
    else if (id == Id(TEMPLATE_THEME_INSERT))
        ShowVaultPathMenu();
}

void CTemplateViewsDlg::ShowVaultPathMenu()
{
    CMenu menu;
    if (!menu.CreatePopupMenu())
        return;
    menu.AppendMenu(MF_STRING, VaultPathCommand, AddInText(27, L"Vault Root Folder Path").c_str());
    RECT button;
    ::GetWindowRect(GetDlgItem(Id(TEMPLATE_THEME_INSERT)), &button);
    // TPM_RETURNCMD returns the chosen command instead of sending it to the window; a dismissed
    // menu returns 0 and so leaves here too.
    if (menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RETURNCMD, button.left, button.top, m_hWnd) !=
        VaultPathCommand)
        return;
    CRichEditCtrl& edit = m_themePath.mroGetCtrl();
    edit.ReplaceSel(VaultPathPattern);
    edit.SetFocus();
}

void CTemplateViewsDlg::mvTextChanged(Blob*)
{
    // Markedit calls this from its own code: nothing may pass back through it. Without a vault the example
    // line keeps what it shows.
    try {
        SetDlgItemText(Id(TEMPLATE_THEME_EXAMPLE), MakeThemePathExample().c_str());
        ReplaceVaultRootPrefix(m_themePath, m_vault.Get());
    } catch (...) {
    }
}

std::wstring CTemplateViewsDlg::MakeThemePathExample() const
{
    if (!m_vault)
        ThrowComError(E_POINTER, L"The page has no vault.");
    ScopedBstr root;
    ThrowIfFailed(m_vault->GetRootFolderPath(root.put()));
    std::wstring path = m_themePath.moGetText().GetString();
    ReplaceAll(path, VaultPathPattern, root.Text());
    return AddInText(123, L"Example") + L": " + path;
}

void CTemplateViewsDlg::ShowViewImage(const ViewButton& button, bool selected)
{
    HBITMAP image = m_images.Get(AfxGetResourceHandle(), selected ? button.selectedImage : button.normalImage);
    if (!image)
        return;
    // BS_BITMAP is added to the existing style bits so that the button draws the image. The button
    // does not take ownership of the bitmap, which must stay valid while it is shown.
    HWND control = GetDlgItem(button.controlId);
    ::SetWindowLongPtrW(control, GWL_STYLE, ::GetWindowLongPtrW(control, GWL_STYLE) | BS_BITMAP);
    ::SendMessageW(control, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(image));
}

void CTemplateViewsDlg::ToggleView(const ViewButton& button)
{
    // The exclusive or flips just this view: with top and front chosen the sum is 16 + 4 = 20, and
    // a click on front leaves 16.
    m_primaryViews ^= button.viewBit;
    ShowViewImage(button, (m_primaryViews & button.viewBit) != 0);
}

void CTemplateViewsDlg::ApplyPrimaryViewsRule()
{
    const bool primary = IsChecked(TEMPLATE_PRIMARY_VIEWS);
    if (!primary) {
        // Unticking forgets the choice as well as its images, so ticking the box again starts with
        // no view chosen.
        for (const auto& entry : m_buttons)
            ShowViewImage(entry.second, false);
        m_primaryViews = 0;
    }
    mvEnableGroup(ButtonsGroup, primary);
}

void CTemplateViewsDlg::ApplyRunTimeLayout(int checks)
{
    // LoadSettings calls this only when at least one of the two allow bits is set, so the case of
    // both being clear needs no branch. With both set the layout stays as it is.
    if (!(checks & AllowThemeBit)) {
        // The theme path is fixed: the views take the theme group's place.
        const RECT box = moGetCtrlPos(Id(TEMPLATE_THEME_GROUP));
        SetDlgItemText(Id(TEMPLATE_THEME_GROUP), L"");
        // A negative offset moves the group up: a theme box 100 high shifts the views by 93.
        mvMoveGroup(ViewsGroup, 0, -((box.bottom - box.top) - 7));
        mvShowGroup(ThemeGroup, SW_HIDE);
    } else if (!(checks & AllowViewsBit)) {
        mvShowGroup(ViewsGroup, SW_HIDE);
    }
}

void CTemplateViewsDlg::LoadSettings(IUnknown* task)
{
    ScopedVariant value;
    if (GetTaskValue(task, m_kind.themePathKey, value.put())) {
        std::wstring path = TaskValueText(value.get());
        // SaveSettings appends the file name, so it is taken off again and the user edits only the
        // folder: "<VaultPath>\Themes\theme.xml" is shown as "<VaultPath>\Themes\".
        RemoveAll(path, ThemeFileName);
        m_themePath.mvSetText(path.c_str());
    }
    if (GetTaskValue(task, m_kind.checksKey, value.put())) {
        const int checks = TaskValueInteger(value.get());
        SetChecked(TEMPLATE_ALLOW_THEME, (checks & AllowThemeBit) != 0);
        SetChecked(TEMPLATE_3D_VIEWS, (checks & ThreeDViewsBit) != 0);
        SetChecked(TEMPLATE_PRIMARY_VIEWS, (checks & PrimaryViewsBit) != 0);
        SetChecked(TEMPLATE_ALLOW_VIEWS, (checks & AllowViewsBit) != 0);
        m_mayChange = (checks & (AllowThemeBit | AllowViewsBit)) != 0;
        if (m_runTime && m_mayChange)
            ApplyRunTimeLayout(checks);
    }
    if (GetTaskValue(task, m_kind.primaryViewsKey, value.put())) {
        m_primaryViews = TaskValueInteger(value.get());
        for (const auto& entry : m_buttons)
            if (m_primaryViews & entry.second.viewBit)
                ShowViewImage(entry.second, true);
    }
    // This must come last, when both the box and the view sum are loaded: it enables the buttons
    // to match the box and drops a stored sum if the box is unticked.
    ApplyPrimaryViewsRule();
}

void CTemplateViewsDlg::SaveSettings(IUnknown* task)
{
    std::wstring path = m_themePath.moGetText().GetString();
    // For a text of blanks only the search gives npos, and npos + 1 wraps to 0, so the whole text
    // is erased.
    path.erase(path.find_last_not_of(L" \t\r\n") + 1);
    // An empty path gets no backslash and is stored as the bare file name; "C:\Themes" becomes
    // "C:\Themes\theme.xml".
    if (!path.empty() && path.back() != L'\\')
        path += L'\\';
    path += ThemeFileName;
    const ScopedBstr text(path);
    VARIANT value;
    VariantInit(&value);
    V_VT(&value) = VT_BSTR;
    // The string still belongs to the ScopedBstr, so this VARIANT must not be cleared, or the
    // string would be freed twice.
    V_BSTR(&value) = text.get();
    SetTaskValue(task, m_kind.themePathKey, value);

    // The ticks set by OnInitDialog add up to 1 + 4 + 8 = 13.
    int checks = 0;
    if (IsChecked(TEMPLATE_ALLOW_THEME))
        checks += AllowThemeBit;
    if (IsChecked(TEMPLATE_3D_VIEWS))
        checks += ThreeDViewsBit;
    if (IsChecked(TEMPLATE_PRIMARY_VIEWS))
        checks += PrimaryViewsBit;
    if (IsChecked(TEMPLATE_ALLOW_VIEWS))
        checks += AllowViewsBit;
    SetTaskValue(task, m_kind.checksKey, IntegerValue(checks));
    SetTaskValue(task, m_kind.primaryViewsKey, IntegerValue(m_primaryViews));
}

bool CTemplateViewsDlg::NoViewsSelected() const
{
    const bool primary = IsChecked(TEMPLATE_PRIMARY_VIEWS);
    if (primary && m_primaryViews != 0)
        return false;
    // The 3D views count only while the primary box is unticked. With it ticked and no view chosen
    // the answer is true, even if the 3D box is ticked as well.
    return !(IsChecked(TEMPLATE_3D_VIEWS) && !primary);
}

bool CTemplateViewsDlg::IsChecked(int offset) const
{
    return CButton(GetDlgItem(Id(offset))).GetCheck() == BST_CHECKED;
}

void CTemplateViewsDlg::SetChecked(int offset, bool checked)
{
    CButton(GetDlgItem(Id(offset))).SetCheck(checked ? BST_CHECKED : BST_UNCHECKED);
}
