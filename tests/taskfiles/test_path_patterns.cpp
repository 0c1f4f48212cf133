// The output path markers on a real pattern edit: the placeholders and variables in its insert menu and
// highlight, and the vault root typed at the start of the path rewritten into "<VaultPath>".
#include <richedit.h>
#include "CDataExchange.h"
#include "CDialog.h"
#include "CRichEditCtrl.h"
#include "Markedit.h"
#include "PathPatternTestIds.h"
#include "PopupMenuAnswers.h"
#include "TaskFixture.h"
#include "setup/PathPatterns.h"

namespace {

// A page's output path edit: its callback rewrites a typed vault root as the setup pages do.
class CPathDialog : public CDialog, public BlobCallback {
public:
    CPathDialog() : CDialog(IDD_PATH_PATTERN_TEST) {}

    Blob edit{0};
    IQorVault* vault = nullptr;
    int told = 0;

    void mvTextChanged(Blob*) override
    {
        ++told;
        ReplaceVaultRootPrefix(edit, vault);
    }

protected:
    void DoDataExchange(CDataExchange* pDX) override { edit.mvDDX_Control(pDX, IDC_PATH_PATTERN_EDIT); }
};

std::vector<std::wstring> Captions(const std::vector<ShownMenuItem>& items)
{
    std::vector<std::wstring> captions;
    for (const ShownMenuItem& item : items)
        captions.push_back(item.text);
    return captions;
}

class PathPatterns : public TaskFixture {
protected:
    void SetUp() override
    {
        TaskFixture::SetUp();
        ASSERT_TRUE(AfxInitRichEdit2());
        ASSERT_TRUE(dialog.Create(IDD_PATH_PATTERN_TEST));
        dialog.vault = vault.Get();
        edit = dialog.edit.mroGetCtrl().GetSafeHwnd();
    }

    std::wstring Text() const { return dialog.edit.moGetText().GetString(); }
    bool Bold(LONG at) const
    {
        CHARRANGE range{at, at + 1};
        ::SendMessageW(edit, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
        CHARFORMAT2W format{};
        format.cbSize = sizeof(format);
        ::SendMessageW(edit, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
        return (format.dwEffects & CFE_BOLD) != 0;
    }
    // The insert menu as shown, dismissed.
    std::vector<ShownMenuItem> Menu()
    {
        PopupMenuAnswers menus;
        menus.Answer(0);
        EXPECT_FALSE(dialog.edit.mbShowMenu(IDC_PATH_PATTERN_INSERT, nullptr));
        return menus.Shown().empty() ? std::vector<ShownMenuItem>() : menus.Shown()[0];
    }

    CPathDialog dialog;
    HWND edit = nullptr;
};

TEST_F(PathPatterns, PlaceholdersAndVariablesInTheirOrderAndGroups)
{
    RegisterPathPlaceholders(dialog.edit);
    const std::vector<std::wstring> placeholders = {
        L"Source File Name", L"Source File Extension", L"Configuration Name", L"Source Folder Path",
        L"Vault Root Folder Path", L"Source File Revision", L"Source File Version", L"Source File Workflow State",
        L"Todays Date"};
    EXPECT_EQ(Captions(Menu()), placeholders) << "the nine placeholders, each under its caption, in table order";

    const std::vector<std::wstring> names = {L"Alpha", L"apple", L"Axis", L"Beta"};
    RegisterVariablePatterns(dialog.edit, names);
    const std::vector<ShownMenuItem> menu = Menu();
    ASSERT_EQ(menu.size(), 10u);
    EXPECT_EQ(menu[9].text, L"Variables") << "after the placeholders";
    ASSERT_EQ(Captions(menu[9].items), (std::vector<std::wstring>{L"Alp - Axi", L"Beta"}));
    EXPECT_EQ(Captions(menu[9].items[0].items), (std::vector<std::wstring>{L"Alpha", L"apple", L"Axis"}));

    dialog.edit.mvSetText(L"<Filename>_%apple%_x");
    const std::wstring text = Text();
    for (LONG i = 0; i < static_cast<LONG>(text.size()); ++i)
        EXPECT_EQ(Bold(i), i < 10 || (i > 10 && i < 18)) << "character " << i << " of " << std::string(text.begin(), text.end());
}

TEST_F(PathPatterns, VaultRootTypedAtTheStartBecomesVaultPath)
{
    RegisterPathPlaceholders(dialog.edit);
    dialog.edit.mvRegisterCallback(&dialog);
    const std::wstring root = Root();

    CHARRANGE end{0, 0};
    ::SendMessageW(edit, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&end));
    ::SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>((root + L"\\Parts").c_str()));
    EXPECT_EQ(Text(), L"<VaultPath>\\Parts") << "rewritten at once";
    EXPECT_TRUE(Bold(0)) << "and highlighted";
    EXPECT_EQ(dialog.told, 1) << "the rewrite is not told again";

    const struct {
        const wchar_t* text;
        const char* reason;
    } unchanged[] = {
        {L"<VaultPath>\\Parts", "already written with the marker"},
        {L"D:\\Elsewhere\\Parts", "a path outside the vault"},
    };
    for (const auto& c : unchanged) {
        dialog.edit.mvSetText(L"");
        ::SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(c.text));
        EXPECT_EQ(Text(), c.text) << c.reason;
        EXPECT_TRUE(::SendMessageW(edit, EM_CANUNDO, 0, 0)) << c.reason << ": the text is not set again";
    }

    dialog.edit.mvSetText(L"");
    host.FailNext(L"IQorVault::GetRootFolderPath", E_FAIL);
    ::SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>((root + L"\\Parts").c_str()));
    EXPECT_EQ(Text(), root + L"\\Parts") << "a vault that cannot give its root changes nothing";

    dialog.edit.mvSetText(L"");
    ReplaceVaultRootPrefix(dialog.edit, nullptr);
    EXPECT_EQ(Text(), L"") << "no vault: nothing";
}

}  // namespace
