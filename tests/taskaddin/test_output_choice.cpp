// The configurations and sheets pages of a conversion: what they show and store, the values forced where a
// choice does not apply, and what the run-time prompt hides.
#include <gtest/gtest.h>
#include <comdef.h>
#include "CAtlDllModule.h"
#include "HostTestFixture.h"
#include "OwnerWindow.h"
#include "QorHostTypeLib.h"
#include "WindowFacts.h"
#include "DVTaskAddIn.h"
#include "setup/COutputChoiceDlg.h"
#include "setup/SetupPageIds.h"

using testhost::HostVariant;

namespace {

// Checks the configurations and sheets pages on their own, outside the setup frame, by creating
// one on an owner window and comparing its controls with tables of cases. In the setup round trip,
// data runs from the task record through SetFormat and LoadSettings into the controls, in some
// cases through a click, and back through SaveSettings into the same record. The run-time test
// loads from a task instance instead and looks at visibility and geometry. The last test checks
// that a failing host call leaves the page as a COM exception.
CAtlDllModule testModule(nullptr, LIBID_DVTaskAddInLib);

bool Checked(HWND page, int id)
{
    return SendDlgItemMessageW(page, id, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// Checks the radio button (unchecking the others of its group) or toggles the box as a click does.
void Click(HWND page, int id)
{
    // BM_CLICK makes the button notify its parent, so the page's own click handling runs. Setting
    // the check mark with BM_SETCHECK would change the button without that notification.
    SendMessageW(GetDlgItem(page, id), BM_CLICK, 0, 0);
}

bool Visible(HWND page, int id)
{
    return HasVisibleStyle(GetDlgItem(page, id));
}

bool Enabled(HWND page, int id)
{
    return IsWindowEnabled(GetDlgItem(page, id)) != FALSE;
}

RECT Place(HWND page, int id)
{
    return PlaceInParent(GetDlgItem(page, id));
}

// Which page: the configurations page or the sheets page, with its value names.
struct Form {
    bool sheets;
    const wchar_t* output;
    const wchar_t* named;
    const wchar_t* file;
};
// These objects have namespace lifetime, so the case tables below can hold references to them.
const Form Confs{false, L"OutputConfs", L"NamedConf", L"FileConfs"};
const Form Sheets{true, L"OutputSheets", L"NamedSheet", L"FileSheets"};

class OutputChoice : public HostTestFixture {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test goes on without the
    // registered type library.
    void SetUp() override { ASSERT_EQ(RegisterQorHostTypeLib(), S_OK); }

    // The page of the form, created on the owner window.
    std::unique_ptr<COutputChoiceDlg> Page(const Form& form, bool runTime)
    {
        std::unique_ptr<COutputChoiceDlg> page;
        if (form.sheets)
            page = std::make_unique<CSheetsTemplateDlg>(runTime);
        else
            page = std::make_unique<CConfsTemplateDlg>(runTime);
        // The ASSERT macros need a function that returns void, so a failed creation is reported
        // with EXPECT and the page is still returned.
        EXPECT_TRUE(page->Create(form.sheets ? IDD_SHEETS_TEMPLATE : IDD_CONFS_TEMPLATE, owner.Get()));
        return page;
    }
    static long StoredInt(const testhost::TaskRecord& task, const wchar_t* name)
    {
        // Gives -1 both for an absent value and for one of another type, so a page that stored the
        // number as text or boolean would not pass as correct.
        const HostVariant* value = task.Value(name);
        return value && value->Type() == VT_I4 ? value->get().lVal : -1;
    }
    static std::wstring StoredText(const testhost::TaskRecord& task, const wchar_t* name)
    {
        const HostVariant* value = task.Value(name);
        return value && value->Type() == VT_BSTR ? std::wstring(value->get().bstrVal) : L"(none)";
    }

    // Belongs to the fixture while the pages are locals of the test bodies, so the parent window
    // outlives the child pages created on it.
    OwnerWindow owner;
};

TEST_F(OutputChoice, SetupShowsWhatIsStoredAndSavesWhatIsChosen)
{
    const int none = -1;
    // Both integers are bit sums. In the output value 1 means that the choice may be changed at
    // run time, 2 all, 4 the last active one, 8 the named one. In the file value 1 again allows
    // the change, 2 is one file for all and 4 is one file each. A stored 12 is 4 + 8, where the
    // named bit wins, and is saved as 8. Absent values act like 3 and 5, while a stored 0 shows
    // the same radio buttons with both boxes clear and is saved as 2 and 4.
    const struct {
        const char* why;
        const Form& form;
        long output, file;      // stored values, -1 absent
        const wchar_t* name;    // the stored name, or null
        int format;
        int shownChoice, shownFile;
        bool outputBox, fileBox;
        const wchar_t* shownName;
        int click;              // a control clicked before the save, or 0
        long savedOutput, savedFile;
        const wchar_t* savedName;  // "(none)": not written
    } cases[] = {
        {"absent values: all, one file each, both boxes ticked", Confs, none, none, nullptr, 10,
         IDC_CHOICE_ALL, IDC_CHOICE_EACH_FILE, true, true, L"Default", 0, 3, 5, L"(none)"},
        {"a stored 0 shows all configurations", Confs, 0, 0, nullptr, 10,
         IDC_CHOICE_ALL, IDC_CHOICE_EACH_FILE, false, false, L"Default", 0, 2, 4, L"(none)"},
        {"the named choice reads and writes its name", Confs, 9, 3, L"Rev*", 10,
         IDC_CHOICE_NAMED, IDC_CHOICE_ONE_FILE, true, true, L"Rev*", 0, 9, 3, L"Rev*"},
        {"a name without the named bit is neither read nor written", Sheets, 5, 2, L"Old", 5,
         IDC_CHOICE_LAST_ACTIVE, IDC_CHOICE_ONE_FILE, true, false, L"Default", 0, 5, 4, L"Old"},
        {"named wins over last active", Sheets, 12, 4, L"Sheet1", 0,
         IDC_CHOICE_NAMED, IDC_CHOICE_EACH_FILE, false, false, L"Sheet1", 0, 8, 4, L"Sheet1"},
        {"STEP has no multi-configuration choice: one file each is stored", Confs, 2, 3, nullptr, 18,
         IDC_CHOICE_ALL, IDC_CHOICE_ONE_FILE, false, true, L"Default", 0, 2, 5, L"(none)"},
        {"Adobe PDF keeps all sheets in one file", Sheets, 2, 2, nullptr, 5,
         IDC_CHOICE_ALL, IDC_CHOICE_ONE_FILE, false, false, L"Default", 0, 2, 2, L"(none)"},
        {"last active sheet chosen with Adobe PDF forces one file each", Sheets, 3, 3, nullptr, 5,
         IDC_CHOICE_ALL, IDC_CHOICE_ONE_FILE, true, true, L"Default", IDC_CHOICE_LAST_ACTIVE, 5, 5, L"(none)"},
        {"the named choice clicked stores the shown name, an old one is overwritten", Confs, 2, 4, L"Old", 10,
         IDC_CHOICE_ALL, IDC_CHOICE_EACH_FILE, false, false, L"Default", IDC_CHOICE_NAMED, 8, 4, L"Default"},
        {"a switch to all keeps the old name", Confs, 8, 4, L"Old", 10,
         IDC_CHOICE_NAMED, IDC_CHOICE_EACH_FILE, false, false, L"Old", IDC_CHOICE_ALL, 2, 4, L"Old"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Each case gets its own record, so a name or number saved by one case cannot be read by
        // the next.
        testhost::TaskRecord& task = host.AddTask(L"Convert");
        if (c.output >= 0)
            task.values[c.form.output] = HostVariant::Int(c.output);
        if (c.file >= 0)
            task.values[c.form.file] = HostVariant::Int(c.file);
        if (c.name)
            task.values[c.form.named] = HostVariant::Text(c.name);
        auto page = Page(c.form, false);
        HWND window = page->GetSafeHwnd();
        // The format is known before the values are loaded, since it decides whether the
        // multi-output choice applies at all.
        page->SetFormat(c.format);
        page->LoadSettings(host.TaskSetupObject(task).Get());

        for (int id : {IDC_CHOICE_ALL, IDC_CHOICE_LAST_ACTIVE, IDC_CHOICE_NAMED})
            EXPECT_EQ(Checked(window, id), id == c.shownChoice) << id;
        // This compares check marks, not visibility. In the STEP case "one file" is still checked
        // after the load, and only the save turns the stored 3 into 5: one file each, with the
        // allow bit kept.
        for (int id : {IDC_CHOICE_EACH_FILE, IDC_CHOICE_ONE_FILE})
            EXPECT_EQ(Checked(window, id), id == c.shownFile) << id;
        EXPECT_EQ(Checked(window, IDC_CHOICE_OUTPUT_ALLOW), c.outputBox);
        EXPECT_EQ(Checked(window, IDC_CHOICE_MULTI_ALLOW), c.fileBox);
        EXPECT_EQ(ControlText(window, IDC_CHOICE_NAME), c.shownName);
        EXPECT_EQ(Enabled(window, IDC_CHOICE_NAME), c.shownChoice == IDC_CHOICE_NAMED);
        EXPECT_FALSE(page->CanChangeOutput()) << "the accessors stay false in setup";
        EXPECT_FALSE(page->CanChangeMultiOutput());

        // With Adobe PDF sheets stored as 3 and 3, a click on "last active" saves 5 and 5. The
        // output becomes 4 + 1, and the file choice is forced from 2 to 4 while its allow bit
        // stays.
        if (c.click) {
            Click(window, c.click);
            EXPECT_EQ(Enabled(window, IDC_CHOICE_NAME), c.click == IDC_CHOICE_NAMED) << "a radio click updates";
        }
        page->SaveSettings(host.TaskSetupObject(task).Get());
        EXPECT_EQ(StoredInt(task, c.form.output), c.savedOutput);
        EXPECT_EQ(StoredInt(task, c.form.file), c.savedFile);
        // The name is written just for the named choice. A name stored earlier stays in the task
        // when another choice is saved, as "Old" does after the switch to all.
        EXPECT_EQ(StoredText(task, c.form.named), c.savedName);
    }
}

TEST_F(OutputChoice, TheMultiOutputGroupFollowsTheFormat)
{
    // The same format can differ between the two pages: 5 hides the group for configurations but
    // shows it for sheets.
    const struct {
        const Form& form;
        int format;
        bool shown;
    } cases[] = {
        {Confs, 0, true}, {Confs, 10, true}, {Confs, 5, false}, {Confs, 18, false},
        {Sheets, 0, true}, {Sheets, 5, true}, {Sheets, 10, true}, {Sheets, 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.form.sheets ? "sheets " : "configurations ") << c.format);
        auto page = Page(c.form, false);
        HWND window = page->GetSafeHwnd();
        page->SetFormat(c.format);
        for (int id : {IDC_CHOICE_MULTI_GROUP, IDC_CHOICE_EACH_FILE, IDC_CHOICE_ONE_FILE, IDC_CHOICE_MULTI_ALLOW})
            EXPECT_EQ(Visible(window, id), c.shown) << id;
        if (!c.shown)
            continue;
        EXPECT_TRUE(Enabled(window, IDC_CHOICE_ONE_FILE));
        // The group stays visible for this choice and is merely disabled, which is why this part
        // is skipped for formats that hide it.
        Click(window, IDC_CHOICE_LAST_ACTIVE);
        EXPECT_FALSE(Enabled(window, IDC_CHOICE_ONE_FILE)) << "the last active one goes to one file";
        EXPECT_FALSE(Enabled(window, IDC_CHOICE_MULTI_ALLOW));
    }
}

TEST_F(OutputChoice, TheRunTimePromptOffersOnlyWhatMayChange)
{
    // Bit 1 of each value decides what the prompt offers. Output 3 (2 + 1) and file 4 (no 1) show
    // the first group and hide the second. Absent values count as allowed.
    const struct {
        const char* why;
        long output, file;  // -1 absent
        bool outputShown, multiShown;
    } cases[] = {
        {"both may change", 3, 5, true, true},
        {"absent values may change", -1, -1, true, true},
        {"only the to-output choice", 3, 4, true, false},
        {"only the multi-output choice: it moves to the top", 2, 5, false, true},
        {"nothing", 2, 4, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        testhost::TaskRecord& setup = host.AddTask(L"Convert");
        if (c.output >= 0)
            setup.values[L"OutputConfs"] = HostVariant::Int(c.output);
        if (c.file >= 0)
            setup.values[L"FileConfs"] = HostVariant::Int(c.file);
        testhost::TaskRecord& instance = host.AddTaskInstance(setup);
        auto page = Page(Confs, true);
        HWND window = page->GetSafeHwnd();
        // The places and the height are taken before the load, because the load hides groups,
        // moves the rest and shrinks the page.
        const RECT outputBox = Place(window, IDC_CHOICE_OUTPUT_GROUP);
        const RECT multiBox = Place(window, IDC_CHOICE_MULTI_GROUP);
        const int height = WindowHeight(window);
        page->SetFormat(10);
        page->LoadSettings(host.TaskInstanceObject(instance).Get());

        EXPECT_EQ(page->CanChangeOutput(), c.outputShown);
        EXPECT_EQ(page->CanChangeMultiOutput(), c.multiShown);
        EXPECT_FALSE(Visible(window, IDC_CHOICE_OUTPUT_ALLOW)) << "no allow box at run time";
        EXPECT_FALSE(Visible(window, IDC_CHOICE_MULTI_ALLOW));
        for (int id : {IDC_CHOICE_OUTPUT_GROUP, IDC_CHOICE_ALL, IDC_CHOICE_NAMED, IDC_CHOICE_NAME})
            EXPECT_EQ(Visible(window, id), c.outputShown) << id;
        for (int id : {IDC_CHOICE_MULTI_GROUP, IDC_CHOICE_EACH_FILE, IDC_CHOICE_ONE_FILE})
            EXPECT_EQ(Visible(window, id), c.multiShown) << id;

        const RECT movedBox = Place(window, IDC_CHOICE_MULTI_GROUP);
        if (c.outputShown && c.multiShown) {
            EXPECT_EQ(WindowHeight(window), height) << "nothing hidden, nothing shrinks";
        } else if (!c.outputShown) {
            EXPECT_EQ(movedBox.top, outputBox.top) << "the multi-output group takes the first group's place";
            if (c.multiShown) {
                // The page loses the distance the second group moved up, plus 5. With group tops
                // at 10 and 90 that would be 80 + 5 = 85 pixels.
                EXPECT_EQ(WindowHeight(window), height - (multiBox.top - outputBox.top) - 5);
            }
        } else {
            // Here the lower group is gone and nothing moves, so the page loses the distance
            // between the two bottom edges, plus 5.
            EXPECT_EQ(WindowHeight(window), height - (multiBox.bottom - outputBox.bottom) - 5);
        }

        // A later change of format does not bring a fixed multi-output choice back.
        page->SetFormat(3);
        page->SetFormat(10);
        EXPECT_EQ(Visible(window, IDC_CHOICE_ONE_FILE), c.multiShown);
        EXPECT_FALSE(Visible(window, IDC_CHOICE_MULTI_ALLOW));
    }
}

TEST_F(OutputChoice, AFailedTaskValueCallRaises)
{
    for (const wchar_t* method : {L"GetValue", L"SetValue"}) {
        SCOPED_TRACE(method);
        testhost::TaskRecord& task = host.AddTask(L"Convert");
        auto page = Page(Sheets, false);
        host.FailNext(method, E_ACCESSDENIED);
        // Starts as success, so a page that swallowed the error instead of throwing would fail the
        // comparison below.
        HRESULT raised = S_OK;
        try {
            if (std::wstring(method) == L"GetValue")
                page->LoadSettings(host.TaskSetupObject(task).Get());
            else
                page->SaveSettings(host.TaskSetupObject(task).Get());
        } catch (const _com_error& e) {
            raised = e.Error();
        }
        EXPECT_EQ(raised, E_ACCESSDENIED);
    }
}

}  // namespace
