// The 3D PDF template pages of assemblies and parts: the theme path's round trips and example line, the checks, the
// view buttons and "Primary Views", whether views are selected, the vault path menu and the run-time layouts.
#include <gtest/gtest.h>
#include <comdef.h>
#include <memory>
#include <string>
#include "CAtlDllModule.h"
#include "HostTestFixture.h"
#include "OwnerWindow.h"
#include "PopupMenuAnswers.h"
#include "addin/CDVTaskAddIn.h"
#include "setup/CAsmTemplateDlg.h"
#include "setup/SetupPageIds.h"

using testhost::HostVariant;

namespace {

CAtlDllModule testModule(nullptr, LIBID_DVTaskAddInLib);

struct PageKind {
    bool assembly;
    const wchar_t* prefix;  // of the task value names
    int first;              // control id
};
const PageKind Kinds[] = {{true, L"Asm", IDC_ASM_TEMPLATE_FIRST}, {false, L"Part", IDC_PART_TEMPLATE_FIRST}};

std::wstring Key(const PageKind& kind, const wchar_t* name)
{
    return std::wstring(kind.prefix) + name;
}

std::wstring ControlText(HWND control)
{
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(control, &text[0], static_cast<int>(text.size()))));
    return text;
}

bool Visible(HWND control)
{
    return (GetWindowLongW(control, GWL_STYLE) & WS_VISIBLE) != 0;
}

class TemplatePages : public HostTestFixture {
protected:
    testhost::TaskRecord& task = host.AddTask(L"Convert to 3D PDF");
    OwnerWindow parent;

    // The page of the kind, created on the parent and loaded from the task.
    std::unique_ptr<CTemplateViewsDlg> Open(const PageKind& kind, bool runTime = false)
    {
        std::unique_ptr<CTemplateViewsDlg> page;
        if (kind.assembly)
            page = std::make_unique<CAsmTemplateDlg>(host.Vault().Get(), runTime, nullptr);
        else
            page = std::make_unique<CPartTemplateDlg>(host.Vault().Get(), runTime, nullptr);
        EXPECT_TRUE(page->Create(kind.assembly ? IDD_ASM_TEMPLATE : IDD_PART_TEMPLATE, parent.Get()));
        page->LoadSettings(host.TaskSetupObject(task).Get());
        current = kind;
        window = page->GetSafeHwnd();
        return page;
    }
    HWND Control(int offset) const { return GetDlgItem(window, current.first + offset); }
    void Click(int offset) { SendMessageW(Control(offset), BM_CLICK, 0, 0); }
    bool Checked(int offset) const { return SendMessageW(Control(offset), BM_GETCHECK, 0, 0) == BST_CHECKED; }
    HANDLE Image(int button) const
    {
        return reinterpret_cast<HANDLE>(SendMessageW(Control(TEMPLATE_VIEW_BUTTON + button), BM_GETIMAGE, IMAGE_BITMAP, 0));
    }
    void Type(const wchar_t* text)
    {
        SendMessageW(Control(TEMPLATE_THEME_PATH), EM_SETSEL, 0, -1);
        SendMessageW(Control(TEMPLATE_THEME_PATH), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text));
    }
    void Save(CTemplateViewsDlg& page) { page.SaveSettings(host.TaskSetupObject(task).Get()); }
    std::wstring StoredText(const wchar_t* name) { return V_BSTR(&task.values[Key(current, name)].get()); }
    long StoredNumber(const wchar_t* name) { return V_I4(&task.values[Key(current, name)].get()); }

    PageKind current = Kinds[0];
    HWND window = nullptr;
};

TEST_F(TemplatePages, TheThemePathLoadsWithoutTheFileNameAndSavesWithIt)
{
    const struct {
        const wchar_t* stored;  // null: absent
        const wchar_t* typed;   // null: nothing typed
        const wchar_t* shown;
        const wchar_t* saved;
    } cases[] = {
        {L"C:\\Themes\\theme.xml", nullptr, L"C:\\Themes\\", L"C:\\Themes\\theme.xml"},
        {L"C:\\Themes", nullptr, L"C:\\Themes", L"C:\\Themes\\theme.xml"},
        {L"", nullptr, L"", L"theme.xml"},
        {nullptr, nullptr, L"", L"theme.xml"},
        {nullptr, L"D:\\Looks   ", L"D:\\Looks   ", L"D:\\Looks\\theme.xml"},
        {L"<VaultPath>\\theme.xml\\Themes\\theme.xml", nullptr, L"<VaultPath>\\\\Themes\\",
         L"<VaultPath>\\\\Themes\\theme.xml"},
    };
    for (const PageKind& kind : Kinds) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::wstring(kind.prefix) + L": " + (c.stored ? c.stored : L"(absent)"));
            task.values.clear();
            if (c.stored)
                task.values[Key(kind, L"3DPDFThemePath")] = HostVariant::Text(c.stored);
            auto page = Open(kind);
            if (c.typed)
                Type(c.typed);
            EXPECT_EQ(ControlText(Control(TEMPLATE_THEME_PATH)), c.shown);
            Save(*page);
            EXPECT_EQ(StoredText(L"3DPDFThemePath"), c.saved);
        }
    }
}

TEST_F(TemplatePages, TheExampleLineShowsTheVaultRootAndATypedRootBecomesTheMarker)
{
    ScopedBstr root;
    ASSERT_EQ(host.Vault()->GetRootFolderPath(root.put()), S_OK);
    auto page = Open(Kinds[0]);
    Type(L"<VaultPath>\\Themes\\");
    EXPECT_EQ(ControlText(Control(TEMPLATE_THEME_EXAMPLE)), L"Example: " + root.Text() + L"\\Themes\\");

    Type((root.Text() + L"\\Looks").c_str());
    EXPECT_EQ(ControlText(Control(TEMPLATE_THEME_PATH)), L"<VaultPath>\\Looks");
}

TEST_F(TemplatePages, TheInsertButtonOffersTheVaultRootMarker)
{
    auto page = Open(Kinds[1]);
    Type(L"X\\");
    PopupMenuAnswers menus;
    menus.Answer(0).Answer(27);
    Click(TEMPLATE_THEME_INSERT);
    ASSERT_EQ(menus.Shown().size(), 1u);
    ASSERT_EQ(menus.Shown()[0].size(), 1u);
    EXPECT_EQ(menus.Shown()[0][0].text, L"Vault Root Folder Path");
    EXPECT_EQ(ControlText(Control(TEMPLATE_THEME_PATH)), L"X\\") << "a dismissed menu changes nothing";

    Click(TEMPLATE_THEME_INSERT);
    EXPECT_EQ(ControlText(Control(TEMPLATE_THEME_PATH)), L"X\\<VaultPath>");
    EXPECT_TRUE(SendMessageW(Control(TEMPLATE_THEME_PATH), EM_CANUNDO, 0, 0)) << "the insertion can be undone";
}

TEST_F(TemplatePages, ChecksLoadAndSaveByTheirBits)
{
    const struct {
        long stored;  // -1: absent
        bool allowTheme, threeD, primary, allowViews, mayChange;
        long saved;
    } cases[] = {
        {-1, true, true, false, true, false, 13},
        {0, false, false, false, false, false, 0},
        {2, false, false, true, false, false, 2},
        {9, true, false, false, true, true, 9},
        {8, false, false, false, true, true, 8},
        {15, true, true, true, true, true, 15},
    };
    for (const PageKind& kind : Kinds) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::wstring(kind.prefix) + L" " + std::to_wstring(c.stored));
            task.values.clear();
            if (c.stored >= 0)
                task.values[Key(kind, L"ThemeAndViewsChecks")] = HostVariant::Int(c.stored);
            auto page = Open(kind);
            EXPECT_EQ(Checked(TEMPLATE_ALLOW_THEME), c.allowTheme);
            EXPECT_EQ(Checked(TEMPLATE_3D_VIEWS), c.threeD);
            EXPECT_EQ(Checked(TEMPLATE_PRIMARY_VIEWS), c.primary);
            EXPECT_EQ(Checked(TEMPLATE_ALLOW_VIEWS), c.allowViews);
            EXPECT_EQ(page->MayChange(), c.mayChange);
            Save(*page);
            EXPECT_EQ(StoredNumber(L"ThemeAndViewsChecks"), c.saved);
        }
    }
}

TEST_F(TemplatePages, ViewButtonsToggleTheirBitsAndImages)
{
    task.values[L"AsmThemeAndViewsChecks"] = HostVariant::Int(2);
    task.values[L"AsmPrimaryViews"] = HostVariant::Int(16 | 1024);
    auto page = Open(Kinds[0]);
    const HANDLE normalFront = Image(1);
    ASSERT_NE(normalFront, nullptr) << "the button shows its image";
    EXPECT_NE(Image(0), normalFront) << "each view its own image";
    EXPECT_NE(Image(0), nullptr);
    EXPECT_TRUE(IsWindowEnabled(Control(TEMPLATE_VIEW_BUTTON)));

    // Top (16) was stored; front (4) and back (8) are clicked; the third pictorial (1024) is clicked off.
    const HANDLE selectedTop = Image(0);
    Click(TEMPLATE_VIEW_BUTTON + 1);
    Click(TEMPLATE_VIEW_BUTTON + 8);
    Click(TEMPLATE_VIEW_BUTTON + 6);
    EXPECT_NE(Image(1), normalFront) << "a chosen view shows its selected image";
    Save(*page);
    EXPECT_EQ(StoredNumber(L"PrimaryViews"), 16 | 4 | 8);
    EXPECT_FALSE(page->NoViewsSelected());

    Click(TEMPLATE_VIEW_BUTTON + 1);
    EXPECT_EQ(Image(1), normalFront) << "a view clicked off shows its normal image again";
    EXPECT_EQ(Image(0), selectedTop);

    // Unticking "Primary Views" clears the views and disables the buttons.
    Click(TEMPLATE_PRIMARY_VIEWS);
    EXPECT_FALSE(IsWindowEnabled(Control(TEMPLATE_VIEW_BUTTON)));
    EXPECT_NE(Image(0), selectedTop);
    Save(*page);
    EXPECT_EQ(StoredNumber(L"PrimaryViews"), 0);
    EXPECT_EQ(StoredNumber(L"ThemeAndViewsChecks"), 0);
}

TEST_F(TemplatePages, StoredViewsWithoutPrimaryViewsAreCleared)
{
    task.values[L"PartThemeAndViewsChecks"] = HostVariant::Int(4);
    task.values[L"PartPrimaryViews"] = HostVariant::Int(16);
    auto page = Open(Kinds[1]);
    EXPECT_EQ(page->PrimaryViews(), 0);
    EXPECT_FALSE(IsWindowEnabled(Control(TEMPLATE_VIEW_BUTTON)));
}

TEST_F(TemplatePages, NoViewsSelectedWhenNothingWouldBePublished)
{
    const struct {
        bool threeD;
        bool primary;
        int views;  // buttons clicked: their bits
        bool none;
        const char* reason;
    } cases[] = {
        {true, false, 0, false, "3D views alone"},
        {false, false, 0, true, "nothing ticked"},
        {true, true, 0, true, "both ticked but no view chosen"},
        {false, true, 1, false, "a primary view chosen"},
        {true, true, 1, false, "both with a view"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        task.values.clear();
        task.values[L"AsmThemeAndViewsChecks"] = HostVariant::Int((c.threeD ? 4 : 0) | (c.primary ? 2 : 0));
        auto page = Open(Kinds[0]);
        if (c.views)
            Click(TEMPLATE_VIEW_BUTTON + 4);
        EXPECT_EQ(page->NoViewsSelected(), c.none);
    }
}

TEST_F(TemplatePages, RunTimeLayoutsShowWhatMayChange)
{
    // Setup: both allow-change boxes; run time: neither.
    {
        auto page = Open(Kinds[0], false);
        EXPECT_TRUE(Visible(Control(TEMPLATE_ALLOW_THEME)));
        EXPECT_TRUE(Visible(Control(TEMPLATE_ALLOW_VIEWS)));
    }

    // Only the views may change: the theme group goes and the views move up into its place.
    task.values[L"AsmThemeAndViewsChecks"] = HostVariant::Int(8 | 4);
    RECT box = {}, before = {}, after = {};
    {
        auto page = Open(Kinds[0], false);
        box = page->moGetCtrlPos(IDC_ASM_TEMPLATE_FIRST + TEMPLATE_THEME_GROUP);
        before = page->moGetCtrlPos(IDC_ASM_TEMPLATE_FIRST + TEMPLATE_3D_VIEWS);
    }
    auto page = Open(Kinds[0], true);
    EXPECT_FALSE(Visible(Control(TEMPLATE_ALLOW_THEME)));
    EXPECT_FALSE(Visible(Control(TEMPLATE_ALLOW_VIEWS)));
    EXPECT_FALSE(Visible(Control(TEMPLATE_THEME_GROUP)));
    EXPECT_FALSE(Visible(Control(TEMPLATE_THEME_PATH)));
    EXPECT_EQ(ControlText(Control(TEMPLATE_THEME_GROUP)), L"");
    EXPECT_TRUE(Visible(Control(TEMPLATE_3D_VIEWS)));
    after = page->moGetCtrlPos(IDC_ASM_TEMPLATE_FIRST + TEMPLATE_3D_VIEWS);
    EXPECT_EQ(before.top - after.top, (box.bottom - box.top) - 7);
    EXPECT_TRUE(page->MayChange());

    // Only the theme path may change: the views go.
    task.values[L"PartThemeAndViewsChecks"] = HostVariant::Int(1 | 4);
    auto part = Open(Kinds[1], true);
    EXPECT_TRUE(Visible(Control(TEMPLATE_THEME_PATH)));
    EXPECT_FALSE(Visible(Control(TEMPLATE_3D_VIEWS)));
    EXPECT_FALSE(Visible(Control(TEMPLATE_VIEW_BUTTON)));

    // Nothing may change: the page is left as it is, and counts for nothing.
    task.values[L"PartThemeAndViewsChecks"] = HostVariant::Int(4);
    auto fixed = Open(Kinds[1], true);
    EXPECT_FALSE(fixed->MayChange());
    EXPECT_TRUE(Visible(Control(TEMPLATE_3D_VIEWS)));
}

TEST_F(TemplatePages, AFailedReadOrWriteRaises)
{
    auto page = Open(Kinds[0]);
    host.FailNext(L"GetValue", E_ACCESSDENIED);
    try {
        page->LoadSettings(host.TaskSetupObject(task).Get());
        ADD_FAILURE() << "no failure raised";
    } catch (const _com_error& e) {
        EXPECT_EQ(e.Error(), E_ACCESSDENIED);
    }
    host.FailNext(L"SetValue", E_FAIL);
    EXPECT_THROW(Save(*page), _com_error);
}

}  // namespace
