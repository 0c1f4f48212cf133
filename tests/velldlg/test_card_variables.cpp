// The set-card-variables command inside action runs against the test vault host: the writes, the checks of
// the variable, the files that are not checked out with the Alerter's "OK to All", and the error-list dialog.
#include <gtest/gtest.h>
#include "Alerter.h"
#include "commands/CmdSetCardVar.h"
#include "DialogDriver.h"
#include "DispatchStub.h"
#include "MessageBoxAnswers.h"
#include "RunFixture.h"
#include "runtime/RuntimeIds.h"

namespace {

struct CardRun : RunFixture {
    // Both card variables get attribute flags 0, and the file starts out not checked out. A test
    // that expects a file value to be written must therefore call CheckOut first. "Description" is
    // of type 1 and "Count" of type 2, and a command has to name the matching type.
    CardRun()
    {
        testhost::VaultModel& model = host.Model();
        folderId = model.AddFolder(testhost::VaultModel::RootFolderId, L"Proj");
        fileId = model.AddFile(folderId, L"a.txt", "a");
        model.AddVariable(L"Description", 1, 0);
        model.AddVariable(L"Count", 2, 0);
        AddVariable(L"text", Variable::StaticString, L"from action");
    }
    // The run's current file in the folder "Proj".
    void SetCurrentFile(long id, const wchar_t* name, bool passed = true)
    {
        // The base has to be named: this method hides the one it calls, and without the qualifier
        // the call with four arguments would not compile.
        RunFixture::SetCurrentFile(id, name, folderId, passed);
    }
    // The action owns the command, so the reference stays good after the run and tests use it to
    // change the command or to execute it again.
    CmdSetCardVar& AddSetCard(const wchar_t* variable, int type, const wchar_t* value)
    {
        CmdSetCardVar& command = AddCommand<CmdSetCardVar>();
        command.variableName = variable;
        command.variableType = type;
        command.value = value;
        return command;
    }
    std::wstring FileValue(long id, const wchar_t* variable, const wchar_t* configuration = L"")
    {
        const testhost::HostVariant* value = host.Model().CardValue(id, variable, configuration);
        return value ? value->Describe() : L"<none>";
    }
    void CheckOut(long id) { host.Model().CheckOut(id, folderId, host.Model().loggedInUserId, L"PC"); }

    long folderId = 0;
    long fileId = 0;
};

// The test vault behind an object that counts the requests for the extended vault and, as an older host
// would, may refuse them. It lives on the test's stack.
class ExtendedVaultProbe final : public testhost::DispatchStub<IQorVault> {
public:
    ExtendedVaultProbe(Microsoft::WRL::ComPtr<IQorVault> inner, bool answersExtended)
        : inner(std::move(inner)), answersExtended(answersExtended)
    {
    }

    // The probe answers for the basic interfaces itself, which keeps the command talking to it,
    // and counts each request for an extended one before it may refuse. An accepted request goes
    // to the inner vault, whose pointer is handed out, so later calls on that pointer pass the
    // probe by.
    STDMETHODIMP QueryInterface(REFIID riid, void** out) override
    {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        // No reference is added for this pointer, because the counts of the probe are constants.
        if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) || IsEqualIID(riid, IID_IQorVault)) {
            *out = static_cast<IQorVault*>(this);
            return S_OK;
        }
        if (IsEqualIID(riid, IID_IQorVaultExtended) || IsEqualIID(riid, IID_IQorVaultNewer)) {
            ++extendedAsked;
            if (!answersExtended)
                return E_NOINTERFACE;
        }
        return inner->QueryInterface(riid, out);
    }
    // The counts are fixed because the object is a local variable and must not be deleted by a
    // Release. In return, whoever holds a pointer to the probe has to let go of it before the
    // probe goes out of scope.
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    // From here on the methods pass straight through to the inner vault, so that apart from the
    // extended interfaces the probe behaves as the test vault does.
    STDMETHODIMP GetRootFolderPath(BSTR* path) override { return inner->GetRootFolderPath(path); }
    STDMETHODIMP GetFileFromPath(BSTR path, IQorFile** file, IQorFolder** folder) override
    {
        return inner->GetFileFromPath(path, file, folder);
    }
    STDMETHODIMP GetFolderFromPath(BSTR path, IQorFolder** folder) override
    {
        return inner->GetFolderFromPath(path, folder);
    }
    STDMETHODIMP GetErrorText(long code, BSTR* name, BSTR* description) override
    {
        return inner->GetErrorText(code, name, description);
    }
    STDMETHODIMP CreateUtility(QorUtilKind kind, IDispatch** utility) override
    {
        return inner->CreateUtility(kind, utility);
    }
    STDMETHODIMP BrowseForFolder(long window, BSTR caption, IQorFolder** folder) override
    {
        return inner->BrowseForFolder(window, caption, folder);
    }
    STDMETHODIMP BrowseForFiles(long window, long flags, BSTR filter, long reserved1, long reserved2, long reserved3,
                                BSTR title, IQorStringList** files) override
    {
        return inner->BrowseForFiles(window, flags, filter, reserved1, reserved2, reserved3, title, files);
    }
    STDMETHODIMP GetName(BSTR* name) override { return inner->GetName(name); }
    STDMETHODIMP GetVersion(long* major, long* minor) override { return inner->GetVersion(major, minor); }
    STDMETHODIMP ReportDialogWindows(long reserved, long window) override
    {
        return inner->ReportDialogWindows(reserved, window);
    }
    STDMETHODIMP GetDictionary(BSTR name, long create, IQorDictionary** dictionary) override
    {
        return inner->GetDictionary(name, create, dictionary);
    }
    STDMETHODIMP GetObject(long kind, long objectId, IDispatch** object) override
    {
        return inner->GetObject(kind, objectId, object);
    }

    int extendedAsked = 0;

private:
    Microsoft::WRL::ComPtr<IQorVault> inner;
    bool answersExtended;
};

}  // namespace

TEST(SetCardVariables, WorksThroughTheExtendedVault)
{
    for (bool answers : {true, false}) {
        CardRun run;
        run.action.SetName(L"Stamp");
        // With the file checked out, the missing interface is the one thing left that can prevent
        // the write in the second round.
        run.CheckOut(run.fileId);
        run.SetCurrentFile(run.fileId, L"a.txt");
        CmdSetCardVar& command = run.AddSetCard(L"Description", 1, L"x");
        ExtendedVaultProbe probe(run.host.Vault(), answers);
        run.data.SetVault(&probe);
        // Execute is called without Run, so the action has to be entered here; the box takes its
        // first line, "Action: Stamp", from it.
        run.data.action = &run.action;
        MessageBoxAnswers boxes;
        if (!answers)
            boxes.Answer(IDOK);
        command.Execute(run.data);
        // The probe was declared after the run and is destroyed before it. Without this line the
        // run's data would still point to the dead probe when it releases its vault.
        run.data.SetVault(nullptr);
        if (answers) {
            EXPECT_EQ(probe.extendedAsked, 2) << "for the variable manager and for the batch card update";
            EXPECT_EQ(run.FileValue(run.fileId, L"Description"), L"VT_BSTR:x");
            EXPECT_TRUE(boxes.Shown().empty());
            continue;
        }
        ASSERT_EQ(boxes.Shown().size(), 1u) << "a host without the extended vault";
        EXPECT_EQ(boxes.Shown()[0].text.rfind(L"Action: Stamp\r\nUnexpected error.\r\n", 0), 0u);
        EXPECT_NE(boxes.Shown()[0].text.find(L"[0x80004002]"), std::wstring::npos) << "E_NOINTERFACE";
        EXPECT_EQ(run.FileValue(run.fileId, L"Description"), L"<none>");
    }
}

TEST(SetCardVariables, WritesTheCurrentFileByConfigurationOrForAll)
{
    CardRun run;
    run.action.SetName(L"Stamp");
    // Together with the file's own value, asked for with an empty name, this makes four places
    // that one unnamed write has to fill.
    run.host.Model().File(run.fileId).configurations = {L"Default", L"Big", L"Small"};
    run.CheckOut(run.fileId);
    run.SetCurrentFile(run.fileId, L"a.txt");
    // The marker is expanded from the variable "text" that the fixture adds, hence the expected
    // "from action".
    CmdSetCardVar& command = run.AddSetCard(L"Description", 1, L"%text%");
    MessageBoxAnswers boxes;
    run.Run();
    for (const wchar_t* configuration : {L"", L"Default", L"Big", L"Small"})
        EXPECT_EQ(run.FileValue(run.fileId, L"Description", configuration), L"VT_BSTR:from action")
            << "without configurations the value goes to all of them: \"" << configuration << "\"";
    std::vector<testhost::HostCall> calls = run.host.CallsTo(L"SetFileValue");
    // One call serves all configurations: it names none and passes 3 as its flags. When
    // configurations are named, there is one call for each and the flags are 0.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args.at(3), L"(null)") << "no configuration named";
    EXPECT_EQ(calls[0].args.at(4), L"3");

    command.configurations.AddTail(L"Default");
    command.configurations.AddTail(L"Big");
    command.value = L"per configuration";
    // Forgets the call of the first run, so that the count of two below belongs to the second run
    // alone.
    run.host.ClearCalls();
    run.Run();
    EXPECT_EQ(run.FileValue(run.fileId, L"Description", L"Default"), L"VT_BSTR:per configuration");
    EXPECT_EQ(run.FileValue(run.fileId, L"Description", L"Big"), L"VT_BSTR:per configuration");
    EXPECT_EQ(run.FileValue(run.fileId, L"Description", L"Small"), L"VT_BSTR:from action") << "not named";
    EXPECT_EQ(run.FileValue(run.fileId, L"Description"), L"VT_BSTR:from action") << "the file's own value";
    calls = run.host.CallsTo(L"SetFileValue");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].args.at(3), L"Default");
    EXPECT_EQ(calls[1].args.at(3), L"Big");
    for (const testhost::HostCall& call : calls)
        EXPECT_EQ(call.args.at(4), L"0") << "one configuration each";
    EXPECT_TRUE(boxes.Shown().empty());
}

// Who may write: the check-out state of the file against the variable's attribute bits 0x4 and 0x8.
TEST(SetCardVariables, CheckOutRulesByVariableAndHolder)
{
    enum Holder { Nobody, TheUser, AnotherUser };
    struct Case {
        const char* reason;
        long variableFlags;
        Holder holder;
        bool written;
    };
    // The bits matter only while nobody holds the file: 0x4 or 0x8 then lets the write through. A
    // file held by another user is refused whatever the bits say. In the last row 0x1 | 0x2 | 0x10
    // is 0x13, which contains neither bit, so the result is that of no bit.
    const Case cases[] = {
        {"no bit, not checked out", 0, Nobody, false},
        {"no bit, checked out by the user", 0, TheUser, true},
        {"no bit, checked out by another user", 0, AnotherUser, false},
        {"bit 0x4, not checked out", 0x4, Nobody, true},
        {"bit 0x4, checked out by the user", 0x4, TheUser, true},
        {"bit 0x4, checked out by another user", 0x4, AnotherUser, false},
        {"bit 0x8, not checked out", 0x8, Nobody, true},
        {"bit 0x8, checked out by another user", 0x8, AnotherUser, false},
        {"other bits only", 0x1 | 0x2 | 0x10, Nobody, false},
    };
    for (const Case& c : cases) {
        // A new fixture for each case keeps check-outs, variables and written values of one row
        // from deciding the next.
        CardRun run;
        run.action.SetName(L"Stamp");
        run.host.Model().AddVariable(L"Free", 1, c.variableFlags);
        if (c.holder == TheUser)
            run.CheckOut(run.fileId);
        // AddUser returns the id of the new user, who becomes the holder in place of the logged-in
        // one.
        if (c.holder == AnotherUser)
            run.host.Model().CheckOut(run.fileId, run.folderId, run.host.Model().AddUser(L"Other"), L"PC2");
        run.SetCurrentFile(run.fileId, L"a.txt");
        run.AddSetCard(L"Free", 1, L"x");
        MessageBoxAnswers boxes;
        if (!c.written)
            boxes.Answer(IDOK);
        run.Run();
        EXPECT_EQ(run.FileValue(run.fileId, L"Free"), c.written ? L"VT_BSTR:x" : L"<none>") << c.reason;
        // No call at all in the refused cases shows that the command itself decides before
        // writing, and does not rely on an error from the vault.
        EXPECT_EQ(run.host.CallsTo(L"SetFileValue").size(), c.written ? 1u : 0u) << c.reason;
        ASSERT_EQ(boxes.Shown().size(), c.written ? 0u : 1u) << c.reason;
        if (c.written)
            continue;
        EXPECT_NE(boxes.Shown()[0].text.find(L"you must check out the file"), std::wstring::npos) << c.reason;
        EXPECT_EQ(boxes.Shown()[0].owner, run.owner.Get()) << c.reason << ": the run's window owns the box";
    }
}

// A file named by its path: a vault file is written as the current file would be; a path outside the vault
// is named as it was configured.
TEST(SetCardVariables, FileNamedByPath)
{
    struct Case {
        const char* reason;
        const wchar_t* path;  // below the vault root, through %root%
        bool checkedOut;
        int answer;
        const wchar_t* box;   // the start of the one box, or null
        bool written;
    };
    // An answer of 0 means that no box is expected and none is prepared; 101 is the id of the "OK
    // to All" button. In the last row "a.txt" is checked out, so the box can only be about the
    // path.
    const Case cases[] = {
        {"a checked-out vault file", L"%root%\\Proj\\a.txt", true, 0, nullptr, true},
        {"a vault file not checked out, answered with OK to All", L"%root%\\Proj\\a.txt", false, 101,
         L"Action: Stamp\r\nCannot set card variables for file a.txt, you must check out", false},
        {"a file outside the vault", L"%root%\\Proj\\loose.txt", true, IDOK,
         L"Action: Stamp\r\nError, file %root%\\Proj\\loose.txt doesn't exist.", false},
    };
    for (const Case& c : cases) {
        CardRun run;
        run.action.SetName(L"Stamp");
        run.AddVariable(L"root", Variable::StaticString, run.root.Path().c_str());
        if (c.checkedOut)
            run.CheckOut(run.fileId);
        CmdSetCardVar& command = run.AddSetCard(L"Description", 1, L"by path");
        // Target 1 makes the command take its file from filePath. No current file is set in this
        // test, so a value in "a.txt" can have come only through the path.
        command.target = 1;
        command.filePath = c.path;
        MessageBoxAnswers boxes;
        if (c.answer)
            boxes.Answer(c.answer);
        run.Run();
        EXPECT_EQ(run.FileValue(run.fileId, L"Description"), c.written ? L"VT_BSTR:by path" : L"<none>") << c.reason;
        ASSERT_EQ(boxes.Shown().size(), c.box ? 1u : 0u) << c.reason;
        if (!c.box)
            continue;
        EXPECT_EQ(boxes.Shown()[0].text.substr(0, wcslen(c.box)), c.box) << c.reason;
        EXPECT_EQ(boxes.Shown()[0].owner, run.owner.Get()) << c.reason;
        // "OK to All" silences its kind of message for the rest of the run only.
        if (c.answer != 101)
            boxes.Answer(IDOK);
        // Executing on the same data continues the run, as Run is what starts a new one. After 101
        // the count stays at 1; after IDOK the same message appears again and the count is 2.
        command.Execute(run.data);
        EXPECT_EQ(boxes.Shown().size(), c.answer == 101 ? 1u : 2u) << c.reason;
    }
}

TEST(SetCardVariables, ChecksTheVariableAndTheValue)
{
    struct Case {
        const char* reason;
        const wchar_t* variable;
        int type;
        const wchar_t* value;
        const wchar_t* expected;
    };
    // The expected texts are compared as beginnings, because the type mismatch goes on with an
    // error code after the "[". In the second row the vault has "Description" as type 1 while the
    // command was configured with 2. The last row has to show its name unchanged, so the name must
    // not be used as a format string.
    const Case cases[] = {
        {"a variable that is gone", L"Gone", 1, L"x", L"Action: Stamp\r\nError, variable Gone was not found in vault."},
        {"a type that changed", L"Description", 2, L"1",
         L"Action: Stamp\r\nError, variable Description's type has changed since this command was configured."},
        {"a value that is no number", L"Count", 2, L"abc",
         L"Action: Stamp\r\nError, could not set variable Count, type mismatch.\r\n["},
        {"a %s in the name is no format", L"%s%n", 1, L"x",
         L"Action: Stamp\r\nError, variable %s%n was not found in vault."},
    };
    for (const Case& c : cases) {
        CardRun run;
        run.action.SetName(L"Stamp");
        run.CheckOut(run.fileId);
        run.SetCurrentFile(run.fileId, L"a.txt");
        run.AddSetCard(c.variable, c.type, c.value);
        MessageBoxAnswers boxes;
        boxes.Answer(IDOK);
        run.Run();
        ASSERT_EQ(boxes.Shown().size(), 1u) << c.reason;
        EXPECT_EQ(boxes.Shown()[0].text.substr(0, wcslen(c.expected)), c.expected) << c.reason;
        // The flags are compared whole, without a mask: an error icon and the plain OK button,
        // whose flag is 0. The refusals for files that are not checked out go another way, through
        // the box with "OK to All".
        EXPECT_EQ(boxes.Shown()[0].flags, static_cast<UINT>(MB_ICONERROR)) << c.reason;
        // The file is checked out in these cases, so the missing write comes from the check of the
        // variable or of its value.
        EXPECT_TRUE(run.host.CallsTo(L"SetFileValue").empty()) << c.reason;
    }
    // This file is not checked out, yet the one expected box carries the type-mismatch code: a
    // value that cannot be converted ends the command before the check-out is complained about.
    CardRun run;
    run.SetCurrentFile(run.fileId, L"a.txt");
    run.AddSetCard(L"Count", 2, L"abc");
    MessageBoxAnswers boxes;
    boxes.Answer(IDOK);
    run.Run();
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_NE(boxes.Shown()[0].text.find(L"[0x80020005]"), std::wstring::npos) << "the type-mismatch code";
}

TEST(SetCardVariables, AFileNotCheckedOutAsksWithOkToAllForTheRestOfTheRun)
{
    CardRun run;
    run.action.SetName(L"Stamp");
    run.SetCurrentFile(run.fileId, L"a.txt");
    CmdSetCardVar& command = run.AddSetCard(L"Description", 1, L"x");
    MessageBoxAnswers boxes;
    // 101 stands for a press on "OK to All", which silences this message until the next Run.
    boxes.Answer(101);
    run.Run();
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, L"Action: Stamp\r\nCannot set card variables for file a.txt, you must check out "
                                     L"the file before this command will run.");
    EXPECT_EQ(boxes.Shown()[0].caption, L"Vell");
    // Further executions of the same run stay silent; the next run asks again.
    command.Execute(run.data);
    EXPECT_EQ(boxes.Shown().size(), 1u);

    // The silenced file still marks the run: a lone error of the commit (a folder that does not exist)
    // comes in the box with "OK to All".
    run.selected.AddTail(999);
    // An answer of 0 lets the real dialog appear, so that its buttons can be read. The driver has
    // to be ready before Execute, because the dialog holds the call until a button is pressed.
    boxes.Answer(0);
    DialogDriver driver;
    std::wstring second;
    driver.Then([&](HWND dialog) {
        second = DialogDriver::Text(dialog, 101);
        DialogDriver::Press(dialog, 1);
    });
    command.Execute(run.data);
    // One more box and not two: the folder's error is shown while the message about "a.txt" stays
    // silent.
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_NE(boxes.Shown()[1].text.find(L"Error getting file object for file 999."), std::wstring::npos);
    EXPECT_EQ(second, L"OK to All");
    // Without the bad folder the following runs have a single problem, the file, and each adds one
    // box: 3, then 4.
    run.selected.RemoveAll();

    boxes.Answer(IDOK);
    run.Run();
    EXPECT_EQ(boxes.Shown().size(), 3u);
    EXPECT_EQ(run.FileValue(run.fileId, L"Description"), L"<none>");

    // Checked out by another user counts as not checked out.
    const long other = run.host.Model().AddUser(L"Other");
    // The file now has a holder, but not the logged-in user, so the next run has to ask again just
    // as it did before.
    run.host.Model().CheckOut(run.fileId, run.folderId, other, L"PC2");
    boxes.Answer(IDOK);
    run.Run();
    EXPECT_EQ(boxes.Shown().size(), 4u);
}

TEST(SetCardVariables, FolderTargetsAndFilesGatheredFromAFolder)
{
    CardRun run;
    // The last argument marks the file as gathered from a folder and not passed by the host. Such
    // a file is left out, so it gives no complaint although it is not checked out; the value goes
    // to the selected folder's card instead.
    run.SetCurrentFile(run.fileId, L"a.txt", false);
    run.selected.AddTail(run.folderId);
    run.AddSetCard(L"Description", 1, L"folder value");
    MessageBoxAnswers boxes;
    run.Run();
    EXPECT_TRUE(boxes.Shown().empty()) << "the gathered file is skipped without a message";
    const testhost::HostVariant* value = run.host.Model().FolderCardValue(run.folderId, L"Description");
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->Describe(), L"VT_BSTR:folder value");
    const std::vector<testhost::HostCall> folderCalls = run.host.CallsTo(L"SetFolderValue");
    ASSERT_EQ(folderCalls.size(), 1u);
    EXPECT_EQ(folderCalls[0].args.at(0), std::to_wstring(run.folderId));
    EXPECT_EQ(folderCalls[0].args.at(3), L"2") << "the folder flags";
    EXPECT_TRUE(run.host.CallsTo(L"SetFileValue").empty());

    CardRun byPath;
    byPath.AddVariable(L"folder", Variable::StaticString, L"Proj");
    CmdSetCardVar& command = byPath.AddSetCard(L"Description", 1, L"by path");
    // Target 2 takes the folder from folderPath, after expanding it: %folder% becomes "Proj". This
    // run has neither a current file nor a selected folder, so the path alone decides where the
    // value goes.
    command.target = 2;
    command.folderPath = (byPath.root.Path() + L"\\%folder%").c_str();
    byPath.Run();
    value = byPath.host.Model().FolderCardValue(byPath.folderId, L"Description");
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->Describe(), L"VT_BSTR:by path");

    // The same command now points to a folder the vault does not have, and the second Run has to
    // report it.
    command.folderPath = (byPath.root.Path() + L"\\Missing").c_str();
    MessageBoxAnswers missing;
    missing.Answer(IDOK);
    byPath.Run();
    ASSERT_EQ(missing.Shown().size(), 1u);
    EXPECT_NE(missing.Shown()[0].text.find(L"Error, folder "), std::wstring::npos);
}

TEST(SetCardVariables, SeveralProblemsGoToTheErrorList)
{
    CardRun run;
    run.action.SetName(L"Stamp");
    // The file is not checked out, which is the first problem; the unknown folder below is the
    // second. Together they go to one dialog, where a lone problem would get a message box.
    run.SetCurrentFile(run.fileId, L"a.txt");
    run.selected.AddTail(999);  // no such folder: the commit reports it
    run.AddSetCard(L"Description", 1, L"x");
    DialogDriver driver;
    std::wstring action, commandName, variable, list;
    // The texts are copied while the dialog is open, since its controls are gone once OK is
    // pressed. The variables are captured by reference and filled during Run, so they are declared
    // before it and checked after it.
    driver.Then([&](HWND dialog) {
        action = DialogDriver::Text(dialog, IDC_ERRORS_ACTION);
        commandName = DialogDriver::Text(dialog, IDC_ERRORS_COMMAND);
        variable = DialogDriver::Text(dialog, IDC_ERRORS_VARIABLE);
        list = DialogDriver::Text(dialog, IDC_ERRORS_LIST);
        DialogDriver::Press(dialog, IDOK);
    });
    MessageBoxAnswers boxes;
    run.Run();
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_EQ(action, L"Stamp");
    EXPECT_EQ(commandName, L"Set Variables");
    EXPECT_EQ(variable, L"Description");
    // A position of 0 means that the list begins with the file's problem. The folder's follows
    // after an empty line, as the commit comes after the check of the file.
    EXPECT_EQ(list.find(L"Cannot set card variables for file a.txt"), 0u) << list;
    EXPECT_NE(list.find(L"\r\n\r\nError getting file object for file 999. "), std::wstring::npos)
        << "the folder's record names it by its second id: " << list;
}

TEST(Alerter, AnswersThroughTheSeamOrShowsItsButtons)
{
    // The ids are what the call returns: 1 for "OK" and 101 for "OK to All". The dialog uses them
    // as control ids too, which is how the driver finds the buttons.
    std::vector<MsgBoxButton> buttons(2);
    buttons[0].caption = L"OK";
    buttons[0].id = 1;
    buttons[1].caption = L"OK to All";
    buttons[1].id = 101;
    MessageBoxAnswers boxes;
    // With an answer prepared, the call returns it without opening a dialog; no driver exists yet
    // that could press a button.
    boxes.Answer(101);
    EXPECT_EQ(giMessageBox(nullptr, L"Vell", L"text", nullptr, buttons, nullptr, nullptr, 1, true, L"Help", L"",
                           nullptr, nullptr, nullptr, nullptr, 6, nullptr, 0, nullptr),
              101);

    // Unanswered, the box shows itself with the buttons in order; the test presses the second.
    boxes.Answer(0);
    DialogDriver driver;
    std::wstring first, second;
    // The driver reads both captions before it presses, and the 101 returned below now comes from
    // the button and not from a prepared answer.
    driver.Then([&](HWND dialog) {
        first = DialogDriver::Text(dialog, 1);
        second = DialogDriver::Text(dialog, 101);
        DialogDriver::Press(dialog, 101);
    });
    EXPECT_EQ(giMessageBox(nullptr, L"Vell", L"text", nullptr, buttons, nullptr, nullptr, 1, true, L"Help", L"",
                           nullptr, nullptr, nullptr, nullptr, 6, nullptr, 0, nullptr),
              101);
    EXPECT_EQ(first, L"OK");
    EXPECT_EQ(second, L"OK to All");
}
