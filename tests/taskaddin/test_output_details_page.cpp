// The output file details page: its start state and round trip, the examples and the vault root rewrite while
// typing, the insert menus, the used variables, the load and save stopping at a failed value, the log-folder
// browse, the macro settings dialog, and the convert task's four setup pages.
#include <gtest/gtest.h>
#include <windows.h>
#include <memory>
#include <string>
#include <vector>
#include "CAtlDllModule.h"
#include "ComboChoice.h"
#include "DialogDriver.h"
#include "FakeHostObjects.h"
#include "MessageBoxAnswers.h"
#include "OwnerWindow.h"
#include "PopupMenuAnswers.h"
#include "SetupFixture.h"
#include "VaultErrorText.h"
#include "WindowFacts.h"
#include "setup/CConversionSettingsPageDlg.h"
#include "setup/COutputFileDetailsPageDlg.h"
#include "setup/SetupPageIds.h"

using Microsoft::WRL::ComPtr;
using testhost::HostVariant;

namespace {

// Drives the output file details page through its real window: text is typed, buttons are clicked,
// and the controls, the task's values and the recorded host calls are compared. Most tests build
// the page through Open, which first creates and loads the conversion settings page that the
// output page refers to for its format. The last two tests reach the page through the whole setup
// frame. The host keeps one call log and a set of armed failures, so tests clear the log and arm
// failures at exact points around opening, acting and saving.
CAtlDllModule testModule(nullptr, LIBID_DVTaskAddInLib);

const wchar_t DefaultPath[] = L"<Path>\\<Filename>_<Extension>_<Configuration>";
// Serves as a filter only, so its order does not matter. The host's log also holds values of the
// conversion page, which the order checks must leave out.
const wchar_t* const PageValues[] = {L"ErrorLogPath", L"RefToSource",  L"ReplaceOutput", L"OutputPath",
                                     L"OutputPath2",  L"PromptOutput", L"UsedVariables"};
// The order in which the page writes its values.
const wchar_t* const SaveOrder[] = {L"ErrorLogPath", L"OutputPath",   L"OutputPath2",  L"RefToSource",
                                    L"ReplaceOutput", L"PromptOutput", L"UsedVariables"};

bool IsPageValue(const std::wstring& name)
{
    for (const wchar_t* value : PageValues)
        if (name == value)
            return true;
    return false;
}

std::wstring Stored(const testhost::TaskRecord& task, const wchar_t* name)
{
    // The described form carries the type with the value, such as "VT_BOOL:-1", so a value saved
    // with the wrong type fails the comparison too.
    const HostVariant* value = task.Value(name);
    return value ? value->Describe() : L"(none)";
}

bool Checked(HWND page, int id)
{
    return SendDlgItemMessageW(page, id, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void Click(HWND page, int id)
{
    SendMessageW(GetDlgItem(page, id), BM_CLICK, 0, 0);
}

// Types into a path edit as the user does: the whole text replaced.
void TypePath(HWND page, int id, const std::wstring& text)
{
    HWND edit = GetDlgItem(page, id);
    // Selecting from 0 to -1 takes the whole text, so the replacement leaves nothing of the old
    // one. The caret ends up behind the new text, which is where the insert menu test expects its
    // variable.
    SendMessageW(edit, EM_SETSEL, 0, -1);
    SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
}

// What the page shows.
struct Shown {
    std::wstring logFolder, primary, secondary;
    bool reference, replace, prompt;
};

Shown ShownOn(HWND page)
{
    // Both buttons on or both off fails here, so the struct needs to carry just the state of the
    // replace button.
    EXPECT_NE(Checked(page, IDC_OUTPUT_REPLACE), Checked(page, IDC_OUTPUT_NEW_VERSION)) << "one radio button is on";
    return {ControlText(page, IDC_OUTPUT_LOG_FOLDER), ControlText(page, IDC_OUTPUT_PRIMARY_PATH),
            ControlText(page, IDC_OUTPUT_SECONDARY_PATH), Checked(page, IDC_OUTPUT_REF_TO_SOURCE),
            Checked(page, IDC_OUTPUT_REPLACE), Checked(page, IDC_OUTPUT_PROMPT)};
}

void ExpectShown(HWND page, const Shown& expected, const char* why)
{
    const Shown shown = ShownOn(page);
    EXPECT_EQ(shown.logFolder, expected.logFolder) << why;
    EXPECT_EQ(shown.primary, expected.primary) << why;
    EXPECT_EQ(shown.secondary, expected.secondary) << why;
    EXPECT_EQ(shown.reference, expected.reference) << why;
    EXPECT_EQ(shown.replace, expected.replace) << why;
    EXPECT_EQ(shown.prompt, expected.prompt) << why;
}

class OutputDetailsPage : public SetupFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes first, since the lines below already use the host it prepares.
        SetupFixture::SetUp();
        // The vault's order, which "UsedVariables" follows.
        host.Model().AddVariable(L"Rev", 1, 0);
        // Project is added after Rev on purpose: the paths in the tests name them in either order,
        // and the saved list still has to read "Rev,Project".
        host.Model().AddVariable(L"Project", 1, 0);
        host.Model().AddVariable(L"Number", 2, 0);
        ScopedBstr path;
        ASSERT_EQ(host.Vault()->GetRootFolderPath(path.put()), S_OK);
        // Kept as the expected root for the tests. It is read before any test arms a failure of
        // the root call.
        rootPath = path.Text();
    }

    // The page of the task, made over the conversion settings page as the setup makes it (and destroyed before
    // it); `vault` replaces the host's.
    struct Pages {
        // Members are destroyed in reverse order of declaration. The output page holds a reference
        // to the conversion page, so these two must stay in this order.
        std::unique_ptr<CConversionSettingsPageDlg> conversion;
        std::unique_ptr<COutputFileDetailsPageDlg> output;
        // Starts as a failure, so a load that was never made cannot look like a good one.
        HRESULT loaded = E_FAIL;
        HWND Window() const { return output->GetSafeHwnd(); }
        HWND ConversionWindow() const { return conversion->GetSafeHwnd(); }
    };
    std::unique_ptr<Pages> Open(testhost::TaskRecord& task, IQorVaultExtended* vault = nullptr)
    {
        ComPtr<IQorVaultExtended> extended = vault;
        if (!extended) {
            EXPECT_EQ(host.Vault().As(&extended), S_OK);
        }
        ComPtr<IQorTaskProperties> properties = Properties(task);
        auto pages = std::make_unique<Pages>();
        // The conversion page is complete, with its window created and its values loaded, before
        // the output page is built on it, because the examples take their file extension from its
        // format.
        pages->conversion =
            std::make_unique<CConversionSettingsPageDlg>(extended.Get(), properties.Get(), false, nullptr);
        EXPECT_TRUE(pages->conversion->Create(IDD_CONVERSION_SETTINGS, owner.Get()));
        pages->conversion->LoadSettings(properties.Get(), 0);
        pages->output = std::make_unique<COutputFileDetailsPageDlg>(extended.Get(), properties.Get(), ConvertTaskKind,
                                                                    *pages->conversion);
        EXPECT_TRUE(pages->output->Create(IDD_OUTPUT_FILE_DETAILS, owner.Get()));
        // The result is kept and not checked here, because some tests open the page with a read
        // that is meant to fail.
        pages->loaded = pages->output->LoadSettings(properties.Get());
        return pages;
    }
    ComPtr<IQorTaskProperties> Properties(testhost::TaskRecord& task)
    {
        ComPtr<IQorTaskProperties> properties;
        host.TaskSetupObject(task).As(&properties);
        return properties;
    }
    HRESULT Save(Pages& pages, testhost::TaskRecord& task)
    {
        return pages.output->SaveSettings(Properties(task).Get());
    }
    // The page's values written, in order, as "name=described value".
    std::vector<std::wstring> Written() const
    {
        // The host logs a call before its outcome is known to the caller, so a write that failed
        // is listed here as well. The tests that stop at a failure count on that.
        std::vector<std::wstring> written;
        for (const testhost::HostCall& call : host.CallsTo(L"IQorTaskProperties::SetValue"))
            if (call.args.size() == 2 && IsPageValue(call.args[0]))
                written.push_back(call.args[0] + L"=" + call.args[1]);
        return written;
    }
    std::vector<std::wstring> Read() const
    {
        std::vector<std::wstring> read;
        for (const testhost::HostCall& call : host.CallsTo(L"IQorTaskProperties::GetValue"))
            if (!call.args.empty() && IsPageValue(call.args[0]))
                read.push_back(call.args[0]);
        return read;
    }
    // A task with every value of the page stored, none of them at its default.
    testhost::TaskRecord& StoredTask()
    {
        testhost::TaskRecord& task = host.AddTask(L"Convert A");
        task.values[L"ErrorLogPath"] = HostVariant::Text(L"\\Errors\\");
        task.values[L"OutputPath"] = HostVariant::Text(L"<VaultPath>\\Out\\%Project%_<Filename>");
        task.values[L"OutputPath2"] = HostVariant::Text(L"<Path>\\%Rev%\\%Project%");
        task.values[L"RefToSource"] = HostVariant::Bool(true);
        task.values[L"ReplaceOutput"] = HostVariant::Bool(false);
        task.values[L"PromptOutput"] = HostVariant::Bool(false);
        return task;
    }

    OwnerWindow owner;
    std::wstring rootPath;
};

TEST_F(OutputDetailsPage, RoundTripAndDefaults)
{
    // S_FALSE is still a success code and tells that values were missing, and the page then shows
    // its start state. A true boolean is described as -1, the value of VARIANT_TRUE.
    const struct {
        const char* why;
        bool stored;
        HRESULT loaded;
        Shown shown;
        std::vector<std::wstring> saved;
    } cases[] = {
        {"a new task", false, S_FALSE, {L"\\Logs\\Convert A", DefaultPath, L"", false, true, true},
         {L"ErrorLogPath=VT_BSTR:\\Logs\\Convert A", std::wstring(L"OutputPath=VT_BSTR:") + DefaultPath,
          L"OutputPath2=VT_BSTR:", L"RefToSource=VT_BOOL:0", L"ReplaceOutput=VT_BOOL:-1", L"PromptOutput=VT_BOOL:-1",
          L"UsedVariables=VT_BSTR:"}},
        {"every value stored",
         true,
         S_OK,
         {L"\\Errors\\", L"<VaultPath>\\Out\\%Project%_<Filename>", L"<Path>\\%Rev%\\%Project%", true, false, false},
         {L"ErrorLogPath=VT_BSTR:\\Errors\\", L"OutputPath=VT_BSTR:<VaultPath>\\Out\\%Project%_<Filename>",
          L"OutputPath2=VT_BSTR:<Path>\\%Rev%\\%Project%", L"RefToSource=VT_BOOL:-1", L"ReplaceOutput=VT_BOOL:0",
          L"PromptOutput=VT_BOOL:0", L"UsedVariables=VT_BSTR:Rev,Project"}},
    };
    for (const auto& c : cases) {
        testhost::TaskRecord& task = c.stored ? StoredTask() : host.AddTask(L"Convert A");
        auto pages = Open(task);
        EXPECT_EQ(pages->loaded, c.loaded) << c.why;
        ExpectShown(pages->Window(), c.shown, c.why);
        // Drops the calls made while opening, so the list compared below holds the writes of this
        // save alone, in their order.
        host.ClearCalls();
        EXPECT_EQ(Save(*pages, task), S_OK) << c.why;
        EXPECT_EQ(Written(), c.saved) << c.why;
    }
}

TEST_F(OutputDetailsPage, ChangedControlsAreSaved)
{
    testhost::TaskRecord& task = host.AddTask(L"Convert A");
    auto pages = Open(task);
    HWND page = pages->Window();
    TypePath(page, IDC_OUTPUT_PRIMARY_PATH, L"C:\\Out\\<Filename>");
    TypePath(page, IDC_OUTPUT_SECONDARY_PATH, L"D:\\Copies");
    SetDlgItemTextW(page, IDC_OUTPUT_LOG_FOLDER, L"any text at all");
    // These two boxes toggle: the reference box starts off and ends on, the prompt box starts on
    // and ends off. The radio button between them takes the choice away from "replace".
    Click(page, IDC_OUTPUT_REF_TO_SOURCE);
    Click(page, IDC_OUTPUT_NEW_VERSION);
    Click(page, IDC_OUTPUT_PROMPT);
    ASSERT_EQ(Save(*pages, task), S_OK);
    EXPECT_EQ(Stored(task, L"OutputPath"), L"VT_BSTR:C:\\Out\\<Filename>");
    EXPECT_EQ(Stored(task, L"OutputPath2"), L"VT_BSTR:D:\\Copies");
    EXPECT_EQ(Stored(task, L"ErrorLogPath"), L"VT_BSTR:any text at all") << "the page validates nothing";
    EXPECT_EQ(Stored(task, L"RefToSource"), L"VT_BOOL:-1");
    EXPECT_EQ(Stored(task, L"ReplaceOutput"), L"VT_BOOL:0");
    EXPECT_EQ(Stored(task, L"PromptOutput"), L"VT_BOOL:0");
}

TEST_F(OutputDetailsPage, TheExamplesFollowTheTemplatesAndTheConversionPagesFormat)
{
    testhost::TaskRecord& task = host.AddTask(L"Convert A");
    auto pages = Open(task);
    HWND page = pages->Window();
    EXPECT_EQ(ControlText(page, IDC_OUTPUT_SECONDARY_EXAMPLE), L"Example: ") << "an empty template has no extension";
    const std::wstring primary = ControlText(page, IDC_OUTPUT_PRIMARY_EXAMPLE);
    // Searching backwards from position 0 can match at the very start only, so this is a test for
    // a prefix.
    EXPECT_EQ(primary.rfind(L"Example: " + rootPath + L"\\", 0), 0u) << "<Path> shows the vault root";
    EXPECT_EQ(primary.substr(primary.size() - 4), L".pdf") << "the format is asked at run time";

    TypePath(page, IDC_OUTPUT_SECONDARY_PATH, L"<VaultPath>\\Copies\\%Project%");
    EXPECT_EQ(ControlText(page, IDC_OUTPUT_SECONDARY_EXAMPLE), L"Example: " + rootPath + L"\\Copies\\%Project%.pdf")
        << "the example follows the typing; a variable stays";

    // STEP chosen on the conversion page: the examples follow when the page is shown again.
    ASSERT_TRUE(ChooseComboData(pages->ConversionWindow(), IDC_CONV_FORMAT, 18));
    // The new format alone does not touch the examples. The text still ends in .pdf until the page
    // is shown.
    EXPECT_EQ(ControlText(page, IDC_OUTPUT_SECONDARY_EXAMPLE).substr(ControlText(page, IDC_OUTPUT_SECONDARY_EXAMPLE).size() - 4),
              L".pdf");
    // Becoming visible is what makes the page ask the conversion page for its format again. In the
    // setup this happens when the user changes to the page.
    ShowWindow(page, SW_SHOW);
    EXPECT_EQ(ControlText(page, IDC_OUTPUT_SECONDARY_EXAMPLE), L"Example: " + rootPath + L"\\Copies\\%Project%.step");
    const std::wstring shownPrimary = ControlText(page, IDC_OUTPUT_PRIMARY_EXAMPLE);
    EXPECT_EQ(shownPrimary.substr(shownPrimary.size() - 5), L".step");
}

TEST_F(OutputDetailsPage, AVaultRootTypedAtTheStartBecomesTheMarker)
{
    // The root counts only at the start of the text, without regard to case, and only as a whole
    // folder name. With a root of C:\Vault, C:\Vault\Out becomes <VaultPath>\Out, while
    // C:\Vault2\Out stays as typed although it begins with the same letters.
    const struct {
        const char* why;
        std::wstring typed;
        std::wstring shown;
    } cases[] = {
        {"the root", rootPath + L"\\Out\\<Filename>", L"<VaultPath>\\Out\\<Filename>"},
        {"the root in other letters", [&] {
             std::wstring upper = rootPath;
             // CharUpperW changes the buffer in place and keeps its length, so the string can be
             // extended afterwards as usual.
             CharUpperW(&upper[0]);
             return upper + L"\\Out";
         }(), L"<VaultPath>\\Out"},
        {"the marker typed", L"<VaultPath>\\Out", L"<VaultPath>\\Out"},
        {"a folder beside the root", rootPath + L"2\\Out", rootPath + L"2\\Out"},
        {"the root further on", L"<Path>\\" + rootPath, L"<Path>\\" + rootPath},
    };
    testhost::TaskRecord& task = host.AddTask(L"Convert A");
    auto pages = Open(task);
    HWND page = pages->Window();
    for (const auto& c : cases) {
        // Both edits are tried with each text, because each has to do the rewrite for itself.
        for (int id : {IDC_OUTPUT_PRIMARY_PATH, IDC_OUTPUT_SECONDARY_PATH}) {
            TypePath(page, id, c.typed);
            EXPECT_EQ(ControlText(page, id), c.shown) << c.why << ", edit " << id;
        }
    }
}

TEST_F(OutputDetailsPage, MendWithoutARootNothingTypedIsRewritten)
{
    // Armed before the page exists, so the page gets no root at whatever point of its opening it
    // asks for one.
    host.FailAlways(L"GetRootFolderPath", E_ACCESSDENIED);
    testhost::TaskRecord& task = host.AddTask(L"Convert A");
    auto pages = Open(task);
    HWND page = pages->Window();
    EXPECT_EQ(ControlText(page, IDC_OUTPUT_PRIMARY_PATH), DefaultPath);
    // An empty root is a prefix of every text. Matching against it would put the marker in front
    // of C:\Out, and again at the next change.
    for (const wchar_t* typed : {L"C:\\Out", L"C:\\Out\\A", L"<VaultPath>\\B"}) {
        TypePath(page, IDC_OUTPUT_PRIMARY_PATH, typed);
        EXPECT_EQ(ControlText(page, IDC_OUTPUT_PRIMARY_PATH), typed) << "no marker is put in front of every change";
    }
}

TEST_F(OutputDetailsPage, TheInsertMenusOfferThePlaceholdersAndTheVaultsVariables)
{
    testhost::TaskRecord& task = host.AddTask(L"Convert A");
    auto pages = Open(task);
    HWND page = pages->Window();
    for (int edit : {IDC_OUTPUT_PRIMARY_PATH, IDC_OUTPUT_SECONDARY_PATH}) {
        // The tests rely on the control ids here: each insert button's id is one above that of its
        // edit.
        const int button = edit + 1;
        TypePath(page, edit, L"X\\");
        PopupMenuAnswers menus;
        // An answer of 0 stands for a menu closed without a choice, as TrackPopupMenu reports it
        // when it returns the command.
        menus.Answer(0);
        Click(page, button);
        ASSERT_EQ(menus.Shown().size(), 1u) << edit;
        const std::vector<ShownMenuItem>& items = menus.Shown()[0];
        ASSERT_EQ(items.size(), 10u) << "the nine placeholders and the variables' sub-menu";
        EXPECT_EQ(items.back().text, L"Variables");
        EXPECT_EQ(ControlText(page, edit), L"X\\") << "a dismissed menu changes nothing";

        // Each variable alone under its initial: straight in the sub-menu.
        const ShownMenuItem* number = nullptr;
        for (const ShownMenuItem& item : items.back().items)
            if (item.text == L"Number")
                number = &item;
        ASSERT_NE(number, nullptr) << edit;
        // The id is taken before the next click, as the pointer leads into the record of menus
        // shown, which that click adds to.
        menus.Answer(number->id);
        Click(page, button);
        EXPECT_EQ(ControlText(page, edit), L"X\\%Number%") << edit;
    }
}

TEST_F(OutputDetailsPage, UsedVariablesListEachOnceInTheVaultsOrder)
{
    // Names count once over both paths, and only if they match a vault variable in exact case.
    // "%project%" and "%Unknown%" therefore add nothing, and "%Project%%Project%" gives a single
    // Project.
    const struct {
        const wchar_t* primary;
        const wchar_t* secondary;
        const wchar_t* used;
    } cases[] = {
        {L"<Path>\\<Filename>", L"", L""},
        {L"%Project%\\%Rev%", L"%Rev%\\%Project%", L"Rev,Project"},
        {L"%Number%", L"%Project%_%Number%", L"Project,Number"},
        {L"%project%\\%REV%", L"%Unknown%", L""},
        {L"%Project%%Project%", L"", L"Project"},
    };
    testhost::TaskRecord& task = host.AddTask(L"Convert A");
    auto pages = Open(task);
    HWND page = pages->Window();
    for (const auto& c : cases) {
        TypePath(page, IDC_OUTPUT_PRIMARY_PATH, c.primary);
        TypePath(page, IDC_OUTPUT_SECONDARY_PATH, c.secondary);
        // The same task is saved again for each case, so a list that comes out empty must also
        // replace the longer one stored before it.
        ASSERT_EQ(Save(*pages, task), S_OK);
        EXPECT_EQ(Stored(task, L"UsedVariables"), std::wstring(L"VT_BSTR:") + c.used) << c.primary;
    }
}

TEST_F(OutputDetailsPage, TheSaveStopsAtTheFirstFailedWrite)
{
    // Each round fails one write further on. When the third write fails, three attempts are
    // logged, two values are stored, and the last four are never tried.
    for (size_t failing = 0; failing < std::size(SaveOrder); ++failing) {
        testhost::TaskRecord& task = host.AddTask(L"Convert A");
        auto pages = Open(task);
        host.ClearCalls();
        // The failure is tied to the value's name and not to the next call, and it is armed after
        // the opening so that it meets the save.
        host.FailNextFor(L"IQorTaskProperties::SetValue", SaveOrder[failing], E_ACCESSDENIED);
        EXPECT_EQ(Save(*pages, task), E_ACCESSDENIED) << SaveOrder[failing];
        const std::vector<std::wstring> written = Written();
        ASSERT_EQ(written.size(), failing + 1) << SaveOrder[failing] << ": nothing is written after it";
        for (size_t i = 0; i < written.size(); ++i)
            EXPECT_EQ(written[i].substr(0, written[i].find(L'=')), SaveOrder[i]);
        // The task was new, so a null value shows that the failed write left nothing behind.
        EXPECT_EQ(task.Value(SaveOrder[failing]), nullptr) << SaveOrder[failing];
    }
}

TEST_F(OutputDetailsPage, TheLoadStopsAtTheFirstFailedRead)
{
    // The read order, and whether the value shows when read: the stored values are none of the start values.
    const wchar_t* const order[] = {L"ErrorLogPath",  L"OutputPath",   L"OutputPath2",
                                    L"RefToSource",   L"ReplaceOutput", L"PromptOutput"};
    for (size_t failing = 0; failing < std::size(order); ++failing) {
        testhost::TaskRecord& task = StoredTask();
        host.ClearCalls();
        // Open does the loading itself, so here the failure has to be armed before it, unlike in
        // the save test.
        host.FailNextFor(L"GetValue", order[failing], E_ACCESSDENIED);
        auto pages = Open(task);
        EXPECT_EQ(pages->loaded, E_ACCESSDENIED) << order[failing];
        EXPECT_EQ(Read().back(), order[failing]) << "nothing is read after it";
        const Shown shown = ShownOn(pages->Window());
        // Values read before the failure are shown as stored, the others keep their start state.
        // If OutputPath2 fails (index 2), the log folder and the primary path come from the task
        // and the secondary path is empty.
        EXPECT_EQ(shown.logFolder, failing > 0 ? L"\\Errors\\" : L"\\Logs\\Convert A") << order[failing];
        EXPECT_EQ(shown.primary, failing > 1 ? L"<VaultPath>\\Out\\%Project%_<Filename>" : DefaultPath) << order[failing];
        EXPECT_EQ(shown.secondary, failing > 2 ? L"<Path>\\%Rev%\\%Project%" : L"") << order[failing];
        EXPECT_EQ(shown.reference, failing > 3) << order[failing];
        EXPECT_EQ(shown.replace, failing <= 4) << order[failing] << ": on when its read was not reached";
        // The prompt value is read last, so in each round its read either failed or was never
        // reached, and the box keeps its start state.
        EXPECT_TRUE(shown.prompt) << order[failing];
    }
}

TEST_F(OutputDetailsPage, BrowseForTheLogFolder)
{
    const long logs = host.Model().AddFolder(testhost::VaultModel::RootFolderId, L"Logs");
    const long inner = host.Model().AddFolder(logs, L"Inner");
    const std::wstring start = L"\\Logs\\Convert A";
    const std::wstring notInVault = L"The error log folder must be a folder of the vault.";
    // Declared ahead of the loop so that it outlives the pages that use it. Its root lies below
    // Logs, so the Logs folder is outside that vault and Inner is the root itself.
    MovedRootVault moved(host.Vault(), rootPath + L"\\Logs\\Inner");
    const struct {
        const char* why;
        long answer;             // 0: none (cancelled, or the browse fails before it answers)
        const wchar_t* failing;  // the call that fails, or null
        bool movedRoot;          // the vault's root is <root>\Logs\Inner
        std::wstring shown;
        std::wstring box;  // the message shown, or empty
    } cases[] = {
        {"the vault root", testhost::VaultModel::RootFolderId, nullptr, false, L"\\", L""},
        {"a folder below the root: relative, with the closing backslash", inner, nullptr, false, L"\\Logs\\Inner\\",
         L""},
        {"cancelled", 0, nullptr, false, start, L""},
        {"the browse fails", 0, L"BrowseForFolder", false, start,
         static_cast<const wchar_t*>(GetVaultErrorText(E_ACCESSDENIED))},
        {"the folder's path cannot be read", logs, L"GetLocalPath", false, start,
         static_cast<const wchar_t*>(GetVaultErrorText(E_ACCESSDENIED))},
        {"mend: a folder outside the vault's root", logs, nullptr, true, start, notInVault},
        {"the moved root itself", inner, nullptr, true, L"\\", L""},
    };
    for (const auto& c : cases) {
        testhost::TaskRecord& task = host.AddTask(L"Convert A");
        auto pages = Open(task, c.movedRoot ? &moved : nullptr);
        HWND page = pages->Window();
        // The log is cleared and the failure armed after the opening, so the browse count below
        // starts at zero and the opening cannot use up the failure.
        host.ClearCalls();
        if (c.answer)
            host.AnswerBrowseForFolder(c.answer);  // without an answer the browse is cancelled
        if (c.failing)
            host.FailNext(c.failing, E_ACCESSDENIED);
        MessageBoxAnswers boxes;
        // An answer is queued only where a message is expected, so the cases without one also
        // check that no box comes up.
        if (!c.box.empty())
            boxes.Answer(IDOK);
        Click(page, IDC_OUTPUT_BROWSE);
        EXPECT_EQ(ControlText(page, IDC_OUTPUT_LOG_FOLDER), c.shown) << c.why;
        ASSERT_EQ(boxes.Shown().size(), c.box.empty() ? 0u : 1u) << c.why;
        if (!c.box.empty()) {
            EXPECT_EQ(boxes.Shown()[0].text, c.box) << c.why;
        }
        const std::vector<testhost::HostCall> browses = host.CallsTo(L"BrowseForFolder");
        ASSERT_EQ(browses.size(), 1u) << c.why;
        EXPECT_EQ(browses[0].args.back(), L"Select a folder:") << c.why;
        // Saving after the browse shows that the text in the edit is what gets stored, including
        // the untouched start text after a cancel or an error.
        ASSERT_EQ(Save(*pages, task), S_OK) << c.why;
        EXPECT_EQ(Stored(task, L"ErrorLogPath"), L"VT_BSTR:" + c.shown) << c.why;
    }
}

TEST_F(OutputDetailsPage, MendTheScriptDialogKeepsAConvertTask)
{
    const struct {
        const char* why;
        int button;
        const wchar_t* script;
        const wchar_t* kind;
    } cases[] = {
        {"OK writes the macro and the convert kind", IDOK, L"VT_BSTR:MsgBox \"convert\"", L"VT_I4:1"},
        {"Cancel writes nothing", IDCANCEL, L"(none)", L"(none)"},
    };
    for (const auto& c : cases) {
        testhost::TaskRecord& task = host.AddTask(L"Convert A");  // no "__type"
        auto pages = Open(task);
        DialogDriver driver;
        // Differs from the expected kind 1, so the check below also fails if the dialog step was
        // never run.
        long shownKind = 0;
        // The step has to be queued before the click, because the click does not return until the
        // modal dialog has been closed.
        driver.Then([&](HWND dialog) {
            shownKind = DialogDriver::SelectedComboData(dialog, IDC_SCRIPT_KIND);
            SetDlgItemTextW(dialog, IDC_SCRIPT_TEXT, L"MsgBox \"convert\"");
            DialogDriver::Press(dialog, c.button);
        });
        Click(pages->Window(), IDC_OUTPUT_ADVANCED);
        EXPECT_EQ(driver.Pending(), 0u) << c.why;
        // The task has no stored kind, so the dialog must get it from the page that opened it. OK
        // then stores that kind together with the macro.
        EXPECT_EQ(shownKind, 1) << c.why << ": a convert task";
        EXPECT_EQ(Stored(task, L"__script"), c.script) << c.why;
        EXPECT_EQ(Stored(task, L"__type"), c.kind) << c.why;
    }
}

TEST_F(OutputDetailsPage, TheConvertSetupHasItsFourPagesAndSavesThemInOrder)
{
    // A failing page stops the saving of those after it. When FileFormat fails, the card page is
    // not reached and makes 0 writes. When FileCardData fails, its one attempt is still logged,
    // but OutputPath stays absent.
    const struct {
        const char* why;
        const wchar_t* failing;  // the value whose write fails, or null
        size_t cardWrites;
        bool outputSaved;
    } cases[] = {
        {"all saved", nullptr, 1, true},
        {"the conversion page failed: nothing after it", L"FileFormat", 0, false},
        {"the data card page failed: the output page is not saved", L"FileCardData", 1, false},
    };
    for (const auto& c : cases) {
        testhost::TaskRecord& task = Task(1);
        auto frame = Frame(task);
        ASSERT_EQ(frame->Open().result, S_OK) << c.why;
        ASSERT_EQ(frame->Pages().size(), 4u) << c.why;
        const wchar_t* const captions[] = {L"Menu Command", L"Conversion Settings", L"File Card",
                                           L"Output File Details"};
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(frame->Pages()[i].caption, captions[i]) << c.why;
        // Pages are counted from 0, so 3 is the fourth page, Output File Details.
        HWND page = frame->PageWindow(3);
        EXPECT_EQ(ControlText(page, IDC_OUTPUT_LOG_FOLDER), L"\\Logs\\Task") << c.why;
        // A path other than the default makes sure that the stored value comes from this edit.
        TypePath(page, IDC_OUTPUT_PRIMARY_PATH, L"<VaultPath>\\Out\\<Filename>");
        if (c.failing)
            host.FailNextFor(L"IQorTaskProperties::SetValue", c.failing, E_ACCESSDENIED);
        // Clearing the log leaves the armed failure in place, so the closing still meets it.
        host.ClearCalls();
        const testhost::CommandOutcome closed = frame->Close(L"OK");
        EXPECT_EQ(closed.result, S_OK) << c.why << ": the pages' results are not the command's";
        size_t cardWrites = 0;
        // The condition adds 1 or 0, and its first half keeps an empty argument list from being
        // indexed.
        for (const testhost::HostCall& call : host.CallsTo(L"IQorTaskProperties::SetValue"))
            cardWrites += !call.args.empty() && call.args[0] == L"FileCardData";
        EXPECT_EQ(cardWrites, c.cardWrites) << c.why;
        EXPECT_EQ(Stored(task, L"OutputPath"), c.outputSaved ? L"VT_BSTR:<VaultPath>\\Out\\<Filename>" : L"(none)")
            << c.why;
        // The menu command page comes before the pages that fail, so its command is set in all
        // three cases.
        EXPECT_TRUE(task.menuCommandsSet) << c.why;
    }
}

TEST_F(OutputDetailsPage, TheExamplesFollowAFormatChosenOnTheSetupsConversionPage)
{
    testhost::TaskRecord& task = Task(1);
    auto frame = Frame(task);
    ASSERT_EQ(frame->Open().result, S_OK);
    // The frame changes pages as a user would, so the last page is brought up after the format has
    // been chosen. That showing refreshes the example, with no ShowWindow call made by the test.
    frame->ShowPage(1);
    ASSERT_TRUE(ChooseComboData(frame->PageWindow(1), IDC_CONV_FORMAT, 18));
    frame->ShowPage(3);
    const std::wstring example = ControlText(frame->PageWindow(3), IDC_OUTPUT_PRIMARY_EXAMPLE);
    EXPECT_EQ(example.substr(example.size() - 5), L".step");
}

}  // namespace
