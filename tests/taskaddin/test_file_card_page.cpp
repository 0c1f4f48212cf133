// The data card page: its start state, the "FileCardData" round trips, the row handlers, the by-id values the save
// gives the variables it names, the host's failures, and a vault without variables.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "CAtlDllModule.h"
#include "HostTestFixture.h"
#include "OwnerWindow.h"
#include "addin/CDVTaskAddIn.h"
#include "setup/CFileCardPageDlg.h"
#include "setup/SetupPageIds.h"

using testhost::HostVariant;

namespace {

// Stands at namespace scope, so it is constructed before the first test runs. It gets no instance
// handle, only the id of the add-in's type library.
CAtlDllModule testModule(nullptr, LIBID_DVTaskAddInLib);

// One line of the page's list in the form the tests compare. Codes 1 to 7 are the fixed sources
// and column 0 shows their caption; with 8 it shows the free text itself, with 100 the name of the
// source variable.
struct Row {
    std::wstring source;       // column 0
    std::wstring destination;  // column 1
    int code;                  // the row's data
    bool operator==(const Row& other) const
    {
        return source == other.source && destination == other.destination && code == other.code;
    }
};

// GoogleTest finds this operator through the argument's type and prints rows with it when a
// comparison fails. Each wide character is cut to a char, so only ASCII text prints faithfully.
std::ostream& operator<<(std::ostream& out, const Row& row)
{
    return out << std::string(row.source.begin(), row.source.end()) << " | "
               << std::string(row.destination.begin(), row.destination.end()) << " | " << row.code;
}

// Holds one task and one open page at a time. Open makes the page and stores its window; the
// helpers below then work on that window with the messages a user's actions would cause, and read
// the results back from the controls instead of the page's members. A test therefore calls Open
// before any other helper that touches a control, and keeps the returned pointer for as long as it
// uses them.
class FileCardPage : public HostTestFixture {
protected:
    void SetUp() override
    {
        // Made out of name order: the page lists them by name.
        title = host.Model().AddVariable(L"Title", 1, 0);
        author = host.Model().AddVariable(L"Author", 1, 0);
        number = host.Model().AddVariable(L"Number", 2, 0);
    }

    std::unique_ptr<CFileCardPageDlg> Open()
    {
        auto page = std::make_unique<CFileCardPageDlg>(host.Vault().Get());
        // An ASSERT macro returns without a value and would not compile in a function that returns
        // the page, hence EXPECT.
        EXPECT_TRUE(page->Create(IDD_FILE_CARD_PAGE, parent.Get()));
        // Stored before the load, since every control helper looks its control up under this
        // window. A later Open replaces it, so the helpers always speak to the page opened last.
        window = page->GetSafeHwnd();
        // Kept and not checked here: S_OK, S_FALSE and a failure are each the expected result of
        // some test.
        loadResult = page->LoadSettings(Properties().Get());
        return page;
    }
    // Asks the host for the task's setup object anew on each call. The result of the interface
    // query is not checked, so a task object without this interface would give a null pointer.
    Microsoft::WRL::ComPtr<IQorTaskProperties> Properties()
    {
        Microsoft::WRL::ComPtr<IQorTaskProperties> properties;
        host.TaskSetupObject(task).As(&properties);
        return properties;
    }
    HRESULT Save(CFileCardPageDlg& page) { return page.SaveSettings(Properties().Get()); }
    // Call it only after a successful save. The lookup adds an entry when the name is missing, and
    // the text is taken without a look at the variant's type.
    std::wstring Saved() { return V_BSTR(&task.values[L"FileCardData"].get()); }

    HWND Control(int id) const { return GetDlgItem(window, id); }
    HWND List() const { return Control(IDC_FILECARD_LIST); }
    bool Enabled(int id) const { return IsWindowEnabled(Control(id)) != FALSE; }
    // For this message the row goes in the first parameter and the column in the structure. Text
    // beyond 511 characters would be cut.
    std::wstring Cell(int row, int column) const
    {
        wchar_t text[512] = {};
        LVITEMW item = {};
        item.iSubItem = column;
        item.pszText = text;
        item.cchTextMax = 512;
        SendMessageW(List(), LVM_GETITEMTEXTW, row, reinterpret_cast<LPARAM>(&item));
        return text;
    }
    // Unlike the text message, this one takes the row from the structure. Columns after the first
    // have an image only because the page sets the style for sub-item images.
    int Image(int row, int column) const
    {
        LVITEMW item = {};
        item.mask = LVIF_IMAGE;
        item.iItem = row;
        item.iSubItem = column;
        SendMessageW(List(), LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
        return item.iImage;
    }
    std::vector<Row> Rows() const
    {
        std::vector<Row> rows;
        const int count = static_cast<int>(SendMessageW(List(), LVM_GETITEMCOUNT, 0, 0));
        for (int row = 0; row < count; ++row) {
            LVITEMW item = {};
            // The data belongs to the whole row, so it is read once through column 0, while the
            // two texts need a read each.
            item.mask = LVIF_PARAM;
            item.iItem = row;
            SendMessageW(List(), LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
            rows.push_back({Cell(row, 0), Cell(row, 1), static_cast<int>(item.lParam)});
        }
        return rows;
    }
    // Selects the row alone (-1: none), as a click does; the list reports the change to the page.
    void Select(int row)
    {
        LVITEMW state = {};
        state.stateMask = LVIS_SELECTED;
        // The index -1 addresses every row. Clearing them all first leaves exactly one selected
        // row afterwards, and makes a row that was already selected report its change again.
        SendMessageW(List(), LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&state));
        if (row < 0)
            return;
        // The mask from the first call is still in place, so only the selected bit is touched.
        state.state = LVIS_SELECTED;
        SendMessageW(List(), LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&state));
    }
    void Click(int id) { SendMessageW(Control(id), BM_CLICK, 0, 0); }
    std::vector<std::wstring> ComboTexts(int id) const
    {
        std::vector<std::wstring> texts;
        const int count = static_cast<int>(SendMessageW(Control(id), CB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i)
            texts.push_back(ComboText(id, i));
        return texts;
    }
    // The boxes are extended combo boxes, so the text is read with their own item message and
    // structure. Up to 255 characters fit.
    std::wstring ComboText(int id, int index) const
    {
        wchar_t text[256] = {};
        COMBOBOXEXITEMW item = {};
        item.mask = CBEIF_TEXT;
        item.iItem = index;
        item.pszText = text;
        item.cchTextMax = 256;
        SendMessageW(Control(id), CBEM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
        return text;
    }
    // Gives -1 (CB_ERR) when no item is chosen, which the tests use as the sign of an empty box.
    int Selected(int id) const { return static_cast<int>(SendMessageW(Control(id), CB_GETCURSEL, 0, 0)); }
    // Chooses the item with the text, as the user does: the box reports the change.
    void Choose(int id, const std::wstring& text)
    {
        const std::vector<std::wstring> texts = ComboTexts(id);
        // With equal texts the last one wins. In the source box the variables come after the eight
        // fixed sources, so a variable named like a fixed source would be the one chosen.
        int index = -1;
        for (size_t i = 0; i < texts.size(); ++i)
            if (texts[i] == text)
                index = static_cast<int>(i);
        // A failed ASSERT leaves only this helper; the calling test goes on with the box
        // unchanged.
        ASSERT_GE(index, 0) << "no item " << std::string(text.begin(), text.end());
        SendMessageW(Control(id), CB_SETCURSEL, index, 0);
        // Setting the selection by message sends no notification, so without this line the page
        // would never learn of the choice and the row would stay as it was.
        SendMessageW(window, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(Control(id)));
    }
    // The edit itself reports the new text to its parent, so no message is sent by hand. This also
    // works while the edit is disabled, which a test below relies on.
    void Type(const wchar_t* text) { SetWindowTextW(Control(IDC_FILECARD_TEXT), text); }
    std::wstring EditText() const
    {
        wchar_t text[256] = {};
        GetWindowTextW(Control(IDC_FILECARD_TEXT), text, 256);
        return text;
    }

    // Runs while the fixture is constructed, before SetUp; the host belongs to the base class and
    // so already exists. The record stays the host's and is shared by every page a test opens.
    testhost::TaskRecord& task = host.AddTask(L"Convert");
    OwnerWindow parent;
    HWND window = nullptr;
    // Starts as a value no test expects, so a check made without calling Open cannot pass by
    // accident.
    HRESULT loadResult = E_UNEXPECTED;
    long title = 0, author = 0, number = 0;
};

TEST_F(FileCardPage, StartsWithTheVaultsVariablesByNameAndNothingSelected)
{
    auto page = Open();
    EXPECT_EQ(loadResult, S_FALSE) << "no rules stored";
    EXPECT_TRUE(Rows().empty());

    RECT bounds = {};
    GetClientRect(List(), &bounds);
    // Ten pixels are left over and the rest is halved, rounded down: a client width of 311 gives
    // (311 - 10) / 2 = 150 for each column.
    const int width = (bounds.right - 10) / 2;
    EXPECT_EQ(SendMessageW(List(), LVM_GETCOLUMNWIDTH, 0, 0), width);
    EXPECT_EQ(SendMessageW(List(), LVM_GETCOLUMNWIDTH, 1, 0), width);
    const DWORD styles = static_cast<DWORD>(SendMessageW(List(), LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0));
    // Masked with the two styles of interest, so further styles on the list do not fail the test.
    EXPECT_EQ(styles & (LVS_EX_FULLROWSELECT | LVS_EX_SUBITEMIMAGES), LVS_EX_FULLROWSELECT | LVS_EX_SUBITEMIMAGES);
    HIMAGELIST images = reinterpret_cast<HIMAGELIST>(SendMessageW(List(), LVM_GETIMAGELIST, LVSIL_SMALL, 0));
    ASSERT_NE(images, nullptr);
    // Nine comes from the codes 1 to 8 plus the single code 100 that all variables share.
    EXPECT_EQ(ImageList_GetImageCount(images), 9) << "one icon for each source code";

    EXPECT_EQ(ComboTexts(IDC_FILECARD_DESTINATION), (std::vector<std::wstring>{L"Author", L"Number", L"Title"}));
    EXPECT_EQ(ComboTexts(IDC_FILECARD_SOURCE),
              (std::vector<std::wstring>{L"Source File Name", L"Source File Path", L"Source Configuration",
                                         L"Source Revision Number", L"Source Version Number", L"Source Workflow State",
                                         L"Conversion Date and Time", L"Free Text", L"Author", L"Number", L"Title"}));
    // Items 0 to 7 carry the codes 1 to 8, so Free Text at index 7 has code 8. Items 8 to 10 are
    // the variables and all carry 100; only their text tells them apart.
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(SendMessageW(Control(IDC_FILECARD_SOURCE), CB_GETITEMDATA, i, 0), i < 8 ? i + 1 : 100) << i;
    EXPECT_EQ(SendMessageW(Control(IDC_FILECARD_DESTINATION), CB_GETITEMDATA, 0, 0), 100);
    EXPECT_EQ(Selected(IDC_FILECARD_DESTINATION), -1);
    EXPECT_EQ(Selected(IDC_FILECARD_SOURCE), -1);

    EXPECT_TRUE(Enabled(IDC_FILECARD_ADD));
    // These controls act on the selected row, so they stay disabled until there is one. Add needs
    // only a variable to write to.
    for (int id : {IDC_FILECARD_REMOVE, IDC_FILECARD_SOURCE, IDC_FILECARD_TEXT, IDC_FILECARD_DESTINATION})
        EXPECT_FALSE(Enabled(id)) << id;
}

TEST_F(FileCardPage, StoredRulesShowAsRowsAndSaveBack)
{
    // A stored line is destination, code and text, parted by the first two semicolons; whatever
    // follows the second belongs to the text. So "Title;8;a;b;;c" is code 8 with the text
    // "a;b;;c". The text counts for codes 8 and 100 only, which is why "Title;2;old caption" comes
    // back as "Title;2;". Lines that cannot be resolved vanish from the list and from the next
    // save.
    const struct {
        const char* why;
        const wchar_t* stored;  // null: no value
        std::vector<Row> rows;
        const wchar_t* saved;
    } cases[] = {
        {"no value", nullptr, {}, L""},
        {"an empty text", L"", {}, L""},
        {"each kind of source",
         L"Title;1;\nAuthor;100;Number\nNumber;7;\nTitle;8;hello\n",
         {{L"Source File Name", L"Title", 1}, {L"Number", L"Author", 100},
          {L"Conversion Date and Time", L"Number", 7}, {L"hello", L"Title", 8}},
         L"Title;1;\nAuthor;100;Number\nNumber;7;\nTitle;8;hello\n"},
        {"a free text keeps its \";\"", L"Title;8;a;b;;c\n", {{L"a;b;;c", L"Title", 8}}, L"Title;8;a;b;;c\n"},
        {"a deleted destination or source variable",
         L"Gone;1;\nTitle;100;Gone\nAuthor;6;\n",
         {{L"Source Workflow State", L"Author", 6}},
         L"Author;6;\n"},
        {"empty lines, a last line without line feed, a stored caption replaced",
         L"\n\nTitle;2;old caption\n\nAuthor;3;",
         {{L"Source File Path", L"Title", 2}, {L"Source Configuration", L"Author", 3}},
         L"Title;2;\nAuthor;3;\n"},
        {"an unknown code, a line without code", L"Title;42;x\nTitle\nAuthor;5;\n",
         {{L"Source Version Number", L"Author", 5}}, L"Author;5;\n"},
        {"names compared exactly", L"title;4;\nTitle;4;\n", {{L"Source Revision Number", L"Title", 4}},
         L"Title;4;\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The save of the case before left its text in the shared task, which the case without a
        // value must not find.
        task.values.erase(L"FileCardData");
        if (c.stored)
            task.values[L"FileCardData"] = HostVariant::Text(c.stored);
        auto page = Open();
        // An empty stored text still counts as stored and gives S_OK; S_FALSE is kept for a value
        // that is absent.
        EXPECT_EQ(loadResult, c.stored ? S_OK : S_FALSE);
        EXPECT_EQ(Rows(), c.rows);
        EXPECT_EQ(Save(*page), S_OK);
        EXPECT_EQ(Saved(), c.saved);
    }
}

TEST_F(FileCardPage, RowsFollowTheCombosAndTheFreeText)
{
    task.values[L"FileCardData"] = HostVariant::Text(L"Title;1;\n");
    auto page = Open();
    // The icon of a destination cell serves as the measure for what follows: a variable must show
    // this same icon in either column.
    const int variableImage = Image(0, 1);
    EXPECT_GE(variableImage, 0);
    EXPECT_NE(Image(0, 0), variableImage);

    Click(IDC_FILECARD_ADD);
    // First means first by name: Author, although Title was created before it.
    EXPECT_EQ(Rows(), (std::vector<Row>{{L"Source File Name", L"Title", 1}, {L"", L"Author", 8}}))
        << "a free text to the first variable";
    // The search starts before the first row, so the answer 1 together with a count of one proves
    // that only the new row is selected.
    EXPECT_EQ(SendMessageW(List(), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), 1);
    EXPECT_EQ(SendMessageW(List(), LVM_GETSELECTEDCOUNT, 0, 0), 1);
    for (int id : {IDC_FILECARD_REMOVE, IDC_FILECARD_SOURCE, IDC_FILECARD_TEXT, IDC_FILECARD_DESTINATION})
        EXPECT_TRUE(Enabled(id)) << id;
    EXPECT_EQ(ComboText(IDC_FILECARD_SOURCE, Selected(IDC_FILECARD_SOURCE)), L"Free Text");
    EXPECT_EQ(ComboText(IDC_FILECARD_DESTINATION, Selected(IDC_FILECARD_DESTINATION)), L"Author");

    Type(L"Drawn by me");
    EXPECT_EQ(Cell(1, 0), L"Drawn by me");
    Choose(IDC_FILECARD_DESTINATION, L"Number");
    EXPECT_EQ(Cell(1, 1), L"Number");
    EXPECT_EQ(Image(1, 1), variableImage);

    // Leaving Free Text replaces the cell with the new source's caption and empties the edit, so
    // "Drawn by me" is gone from the row.
    Choose(IDC_FILECARD_SOURCE, L"Source Workflow State");
    EXPECT_EQ(Rows()[1], (Row{L"Source Workflow State", L"Number", 6}));
    EXPECT_EQ(EditText(), L"");
    EXPECT_FALSE(Enabled(IDC_FILECARD_TEXT));
    Type(L"ignored");
    EXPECT_EQ(Cell(1, 0), L"Source Workflow State") << "only a free text row takes the edit's text";

    Choose(IDC_FILECARD_SOURCE, L"Author");
    EXPECT_EQ(Rows()[1], (Row{L"Author", L"Number", 100}));
    EXPECT_EQ(Image(1, 0), variableImage);

    // Another row shows its own source and destination; no row leaves the group disabled.
    Select(0);
    EXPECT_EQ(ComboText(IDC_FILECARD_SOURCE, Selected(IDC_FILECARD_SOURCE)), L"Source File Name");
    EXPECT_EQ(ComboText(IDC_FILECARD_DESTINATION, Selected(IDC_FILECARD_DESTINATION)), L"Title");
    Select(-1);
    EXPECT_EQ(Selected(IDC_FILECARD_SOURCE), -1);
    EXPECT_EQ(Selected(IDC_FILECARD_DESTINATION), -1);
    for (int id : {IDC_FILECARD_REMOVE, IDC_FILECARD_SOURCE, IDC_FILECARD_TEXT, IDC_FILECARD_DESTINATION})
        EXPECT_FALSE(Enabled(id)) << id;

    // A free text row shows its text in the edit; choosing Free Text again starts it empty.
    Select(1);
    Choose(IDC_FILECARD_SOURCE, L"Free Text");
    Type(L"x;y");
    // Going to another row and back forces the page to fill the edit from the row, not from what
    // was left in it.
    Select(0);
    Select(1);
    EXPECT_EQ(EditText(), L"x;y");
    EXPECT_TRUE(Enabled(IDC_FILECARD_TEXT));
    Choose(IDC_FILECARD_SOURCE, L"Free Text");
    EXPECT_EQ(EditText(), L"");
    EXPECT_EQ(Cell(1, 0), L"");
    Type(L"x;y");

    Select(0);
    Click(IDC_FILECARD_REMOVE);
    EXPECT_EQ(Rows(), (std::vector<Row>{{L"x;y", L"Number", 8}}));
    EXPECT_FALSE(Enabled(IDC_FILECARD_REMOVE)) << "nothing selected after the removal";
    EXPECT_EQ(Save(*page), S_OK);
    // The semicolon in the text is written as it is, without any escape, because loading splits
    // only at the first two.
    EXPECT_EQ(Saved(), L"Number;8;x;y\n");
}

TEST_F(FileCardPage, SavingGivesTheNamedVariablesAValueByIdWhenTheyHaveNone)
{
    task.values[L"FileCardData"] = HostVariant::Text(L"Title;100;Number\nAuthor;7;\n");
    // One of the three variables already has a value, so the save must read it and leave it alone.
    task.valuesById[number] = HostVariant::Text(L"kept");
    auto page = Open();
    // Drops the calls made by opening the page, so the lists below hold only what the save did.
    host.ClearCalls();
    EXPECT_EQ(Save(*page), S_OK);

    std::vector<std::wstring> reads;
    for (const auto& call : host.CallsTo(L"GetValueById"))
        reads.push_back(call.args.at(0));
    // Follows the rules in order, each destination before its source: the first rule reads Title
    // and then Number, the second only Author, as code 7 names no variable.
    EXPECT_EQ(reads, (std::vector<std::wstring>{std::to_wstring(title), std::to_wstring(number),
                                                std::to_wstring(author)}));
    const auto writes = host.CallsTo(L"SetValueById");
    // Three variables read, one of them with a value, leaves two to be given an empty text.
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[0].args, (std::vector<std::wstring>{std::to_wstring(title), L"VT_BSTR:"}));
    EXPECT_EQ(writes[1].args, (std::vector<std::wstring>{std::to_wstring(author), L"VT_BSTR:"}));
    EXPECT_EQ(V_BSTR(&task.valuesById[number].get()), std::wstring(L"kept"));
    EXPECT_EQ(host.CallsTo(L"SetValue").size(), 1u) << "the rules are written after the values by id";
    EXPECT_EQ(host.Calls().back().method, L"IQorTaskProperties::SetValue");

    // The by-id calls' results do not count; the rules' write does.
    host.FailNext(L"GetValueById", E_ACCESSDENIED);
    host.FailNext(L"SetValueById", E_ACCESSDENIED);
    EXPECT_EQ(Save(*page), S_OK);
    host.FailNext(L"SetValue", E_ACCESSDENIED);
    EXPECT_EQ(Save(*page), E_ACCESSDENIED);
}

TEST_F(FileCardPage, AFailedReadIsReturnedAndLoadsNothing)
{
    task.values[L"FileCardData"] = HostVariant::Text(L"Title;1;\n");
    host.FailNext(L"IQorTaskProperties::GetValue", E_ACCESSDENIED);
    auto page = Open();
    // The host's code comes back unchanged, so a caller can tell a failed read from S_FALSE, where
    // nothing is stored.
    EXPECT_EQ(loadResult, E_ACCESSDENIED);
    EXPECT_TRUE(Rows().empty());
}

TEST_F(FileCardPage, WithoutVariablesNoRuleCanBeAdded)
{
    // A failure while reading the variables ends the reading: the page has none.
    host.FailNext(L"IQorVariableMgr::GetNextVariable", E_FAIL);
    // The fixture did add three variables, so the empty box below is due to the failed read alone.
    auto page = Open();
    EXPECT_TRUE(ComboTexts(IDC_FILECARD_DESTINATION).empty());
    // The fixed sources with codes 1 to 8 do not depend on the vault and remain.
    EXPECT_EQ(ComboTexts(IDC_FILECARD_SOURCE).size(), 8u);
    EXPECT_FALSE(Enabled(IDC_FILECARD_ADD));
    // Sent straight to the page since the button is disabled; the handler itself must also refuse
    // when there is no variable to name.
    SendMessageW(window, WM_COMMAND, MAKEWPARAM(IDC_FILECARD_ADD, BN_CLICKED), reinterpret_cast<LPARAM>(Control(IDC_FILECARD_ADD)));
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(Save(*page), S_OK);
    EXPECT_EQ(Saved(), L"");
    EXPECT_TRUE(host.CallsTo(L"SetValueById").empty());
}

}  // namespace
