// Tests of the outputs of a run: registration with the vault client's notices, the addition to the
// vault with names from card values, card updates, references and check-in, the task log and the
// result questions.
#include "TaskFixture.h"
#include "ClientPipeServer.h"
#include "run/TaskFileList.h"
#include "run/TaskPaths.h"
#include "macro/TaskScriptContext.h"

using testhost::HostVariant;
using testhost::VaultModel;

namespace {

class Outputs : public TaskFixture {
protected:
    void SetUp() override
    {
        TaskFixture::SetUp();
        parts = Model().AddFolder(VaultModel::RootFolderId, L"Parts");
        out = Model().AddFolder(VaultModel::RootFolderId, L"Out");
        sourceId = AddVaultFile(parts, L"bracket.dvxprt");
        source.path = Model().FilePath(sourceId);
        source.fileId = sourceId;
        source.folderId = parts;
        source.version = 1;
        source.isNative = true;
        SetValue(L"ErrorLogPath", HostVariant::Text(L"\\Logs"));
    }
    void Start(int kind, bool replace)
    {
        ASSERT_EQ(list.Init(vault.Get(), kind, replace), S_OK);
        list.SetCurrentSource(&source);
        ASSERT_EQ(RaisedCode([&] { context.Init(vault.Get(), instance.Get(), L""); }), S_OK);
    }
    // An output the CAD application saves after it was registered.
    std::wstring Save(const std::wstring& path, const wchar_t* label = L"Default")
    {
        list.RegisterOutput(path, label);
        WriteFileBytes(path, "output");
        return path;
    }
    std::string Log() { return ReadFileBytes(context.LogFilePath()); }
    const TaskFileRecord* Record(const std::wstring& path)
    {
        for (const TaskFileRecord& r : list.Records())
            if (EqualsNoCase(r.path, path))
                return &r;
        return nullptr;
    }

    std::wstring TempFolderOutside() const { return outside.Path(); }

    testhost::TempFolder outside;
    TaskFileList list;
    TaskScriptContext context;
    TaskFileRecord source;
    long parts = 0, out = 0, sourceId = 0;
};

}  // namespace

TEST_F(Outputs, ALocalOutputIsRegisteredOnceAndAnnounced)
{
    ClientPipeServer client;
    Start(1, false);
    const std::wstring path = Root() + L"\\Out\\a.pdf";
    WriteFileBytes(path, "old");
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY);
    list.RegisterOutput(path, L"Default");
    EXPECT_FALSE(FileExists(path)) << "the old local file makes room, read-only or not";
    list.RegisterOutput(Root() + L"\\OUT\\.\\A.PDF", L"Other");
    list.RegisterOutput(L"", L"Default");
    ASSERT_EQ(list.Records().size(), 1u) << "one record per path, compared canonically without case";
    const TaskFileRecord& r = list.Records()[0];
    EXPECT_EQ(r.label, L"Default");
    EXPECT_EQ(r.source, &source);
    EXPECT_TRUE(r.underVaultRoot);
    EXPECT_FALSE(r.toCheckIn);

    const auto notices = client.Notices(Root());
    ASSERT_EQ(notices.size(), 3u);
    EXPECT_EQ(notices[0].code, 1);
    EXPECT_EQ(notices[0].path, path);
    EXPECT_EQ(notices[0].bytes, 4 + 2 * (path.size() + 1)) << "code, UTF-16 path and its NUL";
}

TEST_F(Outputs, PrintedDocumentsAreRecordedButNeverCounted)
{
    Start(2, false);
    list.RegisterPrintedDocument(source.path, L"Sheet1");
    list.RegisterPrintedDocument(source.path, L"Sheet1");
    ASSERT_EQ(list.Records().size(), 2u) << "every print is recorded";
    const TaskFileRecord& r = list.Records()[0];
    EXPECT_TRUE(r.isPrintedDocument);
    EXPECT_EQ(r.path, L"");
    EXPECT_EQ(r.extra, source.path);
    EXPECT_EQ(r.label, L"Sheet1");
    EXPECT_EQ(r.source, &source);
    EXPECT_EQ(list.CountOutputs(true, true), 0);
    EXPECT_EQ(list.AddOutputsToVault(vault.Get(), instance.Get(), context), S_OK);
    EXPECT_TRUE(host.CallsTo(L"IQorBatchAdd::CommitAdd").empty());
}

TEST_F(Outputs, AFailedLookupNeverDeletesTheLocalFile)
{
    Start(1, false);
    const std::wstring path = Root() + L"\\Out\\keep.pdf";
    WriteFileBytes(path, "old");
    host.FailNext(L"IQorVault::GetFileFromPath", E_FAIL);
    list.RegisterOutput(path, L"Default");
    EXPECT_EQ(ReadFileBytes(path), "old");
    EXPECT_EQ(list.Records().size(), 1u);
}

TEST_F(Outputs, AVaultOutputIsCheckedOutOrReplaced)
{
    ClientPipeServer client;
    const long existing = AddVaultFile(out, L"bracket.pdf");
    const std::wstring path = Model().FilePath(existing);

    Start(1, false);
    list.RegisterOutput(path, L"Default");
    ASSERT_EQ(list.Records().size(), 1u);
    EXPECT_TRUE(list.Records()[0].toCheckIn) << "without ReplaceOutput a new version is made";
    EXPECT_EQ(list.Records()[0].fileId, existing);
    EXPECT_EQ(list.Records()[0].version, 1);
    EXPECT_NE(Model().File(existing).checkedOutUserId, 0);
    EXPECT_TRUE(client.Notices(Root()).empty());

    Model().UndoCheckOut(existing);
    Start(1, true);
    host.FailNext(L"IQorFolder::DeleteFile", E_ACCESSDENIED);
    list.RegisterOutput(path, L"Default");
    EXPECT_TRUE(list.Records().empty()) << "an output that cannot be replaced is not registered";
    list.RegisterOutput(path, L"Default");
    ASSERT_EQ(list.Records().size(), 1u);
    EXPECT_EQ(list.Records()[0].fileId, 0);
    EXPECT_EQ(Model().FindFile(existing), nullptr) << "with ReplaceOutput the vault file is deleted";
    EXPECT_EQ(client.Notices(Root()).size(), 1u + 4u) << "one notice before each deletion, three after a deletion";
    // The host's own flags: no window, the check-out's flags 0 and the deletion's -1.
    const testhost::HostCall checkOut = host.CallsTo(L"IQorFile::CheckOut").at(0);
    EXPECT_EQ(checkOut.args.at(0), std::to_wstring(out));
    EXPECT_EQ(checkOut.args.at(1), L"0");
    EXPECT_EQ(checkOut.args.at(2), L"0");
    for (const testhost::HostCall& deletion : host.CallsTo(L"IQorFolder::DeleteFile")) {
        EXPECT_EQ(deletion.args.at(0), L"0");
        EXPECT_EQ(deletion.args.at(2), L"-1");
    }
}

TEST_F(Outputs, NotifyingEndsWhenTheClientIsSilentOrBusy)
{
    Start(1, false);
    list.NotifyClient(1, Root() + L"\\nobody listens.pdf");  // no pipe: nothing is sent

    {
        ClientPipeServer silent(false);
        list.NotifyClient(1, Root() + L"\\silent.pdf");
        EXPECT_EQ(silent.Notices(Root()).size(), 1u) << "the notice went out; the missing reply is given up";
    }

    ClientPipeServer client;
    // Another user of the pipe holds the mutex: the notice is given up after the wait.
    HANDLE busy = CreateMutexW(nullptr, FALSE, VaultClientMutexName);
    ASSERT_NE(busy, nullptr);
    ASSERT_EQ(WaitForSingleObject(busy, INFINITE), WAIT_OBJECT_0);
    std::thread other([&] { list.NotifyClient(1, Root() + L"\\busy.pdf"); });
    other.join();
    ReleaseMutex(busy);
    CloseHandle(busy);
    EXPECT_TRUE(client.Notices(Root()).empty()) << "no notice while another holds the mutex";

    const std::wstring longPath = Root() + L"\\" + std::wstring(300, L'x');
    list.NotifyClient(7, longPath);
    const auto notices = client.Notices(Root());
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].code, 7);
    EXPECT_EQ(notices[0].path, longPath.substr(0, 260)) << "paths are cut to 260 characters";
}

TEST_F(Outputs, OutputsAreAddedWithCardValuesReferencesAndCheckIn)
{
    const long project = Model().AddVariable(L"Project", 1, 0);
    const long number = Model().AddVariable(L"Number", 1, 0);
    const long sourcePath = Model().AddVariable(L"SourcePath", 1, 0);
    const long versionVar = Model().AddVariable(L"SourceVersion", 2, 0);
    const long label = Model().AddVariable(L"Label", 1, 0);
    const long fixed = Model().AddVariable(L"Fixed", 1, 0);
    const long copied = Model().AddVariable(L"Copied", 1, 0);
    Model().SetCardValue(sourceId, L"Project", L"Default", HostVariant::Text(L"P-7"));
    Model().SetCardValue(sourceId, L"Number", L"@", HostVariant::Text(L"N1"));
    Model().AddVersion(sourceId, "v2", L"second");
    source.version = -1;
    SetValue(L"UsedVariables", HostVariant::Text(L"Project,Empty"));
    SetValue(L"RefToSource", HostVariant::Bool(true));
    SetValue(L"FileCardData", HostVariant::Text(L"SourcePath;1;\n\nSourceVersion;5;\nLabel;3;\nFixed;8;text;with;semicolons\n"
                                                L"Copied;100;Number\nUnknownDest;100;NoSuchVariable\nFixed;42;ignored"));
    (void)project;
    (void)number;
    Start(1, false);
    const std::wstring named = Save(Root() + L"\\Out\\bracket_%Project%%Empty%.pdf");
    const std::wstring outside = Save(TempFolderOutside() + L"\\bracket_%Project%.pdf");

    ASSERT_EQ(list.AddOutputsToVault(vault.Get(), instance.Get(), context), S_OK) << Log();
    const long added = Model().FileIdFromPath(Root() + L"\\Out\\bracket_P-7.pdf");
    ASSERT_NE(added, 0) << "card values of the source name the output; an empty one leaves nothing";
    const testhost::FileRecord& file = Model().File(added);
    EXPECT_EQ(file.checkedOutUserId, 0) << "checked in";
    EXPECT_EQ(file.versions.size(), 1u);
    EXPECT_EQ(file.versions[0].comment, L"DRAVEX Task Add-in");
    const TaskFileRecord* record = Record(Root() + L"\\Out\\bracket_P-7.pdf");
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->toCheckIn);
    EXPECT_EQ(record->fileId, added);
    EXPECT_EQ(record->folderId, out);

    auto card = [&](const wchar_t* name) {
        const HostVariant* v = Model().CardValue(added, name, L"");
        return v ? v->Describe() : std::wstring(L"(none)");
    };
    EXPECT_EQ(card(L"SourcePath"), L"VT_BSTR:" + source.path);
    EXPECT_EQ(card(L"SourceVersion"), L"VT_I4:2") << "version -1 writes the number read from the vault";
    EXPECT_EQ(card(L"Label"), L"VT_BSTR:Default");
    EXPECT_EQ(card(L"Fixed"), L"VT_BSTR:text;with;semicolons") << "the rest of the line is the value";
    EXPECT_EQ(card(L"Copied"), L"VT_BSTR:N1") << "a native source's own value is retried under @";
    (void)sourcePath, (void)versionVar, (void)label, (void)fixed, (void)copied;

    ASSERT_EQ(host.Model().references.size(), 1u);
    EXPECT_EQ(host.Model().references[0].fileId, added);
    EXPECT_EQ(host.Model().references[0].sourceFileId, sourceId);
    EXPECT_EQ(host.Model().references[0].sourceFolderId, parts);

    // Outside the vault the output is renamed where it is, never added, never a result.
    EXPECT_TRUE(FileExists(TempFolderOutside() + L"\\bracket_P-7.pdf"));
    EXPECT_EQ(list.CountOutputs(false, false), 1);
    EXPECT_EQ(list.CountOutputs(false, true), 2);
    std::vector<TaskResultFileRecord> results;
    ASSERT_EQ(list.ResultFiles(results, false), S_OK);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].fileId, added);
    EXPECT_EQ(results[0].constantOne, 1);
    EXPECT_EQ(results[0].folderId, out);
    EXPECT_EQ(results[0].version, 1);
    EXPECT_FALSE(list.HasErrors());

    // What the batch utilities were handed (the meaning of the flags is the host's).
    struct Case {
        const wchar_t* method;
        size_t argument;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {L"IQorBatchAdd::AddFileFromPath", 2, L"0"},  {L"IQorBatchAdd::AddFileFromPath", 4, L"64"},
        {L"IQorBatchCardUpdate::SetFileValue", 3, L"(null)"}, {L"IQorBatchCardUpdate::SetFileValue", 4, L"1"},
        {L"IQorBatchCheckIn::CreateTree", 0, L"0"},   {L"IQorBatchCheckIn::CreateTree", 1, L"1"},
        {L"IQorBatchCheckIn::CreateTree", 2, L"0"},   {L"IQorBatchCheckIn::CheckIn", 0, L"0"},
        {L"IQorBatchCheckIn::CheckIn", 1, L"0"},      {L"IQorBatchCheckIn::SetComment", 0, L"DRAVEX Task Add-in"},
    };
    for (const Case& c : cases) {
        const std::vector<testhost::HostCall> calls = host.CallsTo(c.method);
        EXPECT_FALSE(calls.empty()) << testing::PrintToString(c.method);
        for (const testhost::HostCall& call : calls)
            EXPECT_EQ(call.args.at(c.argument), c.expected) << testing::PrintToString(c.method) << " argument " << c.argument;
    }
}

TEST_F(Outputs, ARenamedOutputOutsideTheVaultNeverReplacesAFile)
{
    Model().AddVariable(L"Project", 1, 0);
    Model().SetCardValue(sourceId, L"Project", L"Default", HostVariant::Text(L"P-7"));
    SetValue(L"UsedVariables", HostVariant::Text(L"Project"));
    const std::wstring taken = TempFolderOutside() + L"\\taken_P-7.pdf";
    WriteFileBytes(taken, "someone else's");
    Start(1, false);
    const std::wstring kept = Save(TempFolderOutside() + L"\\taken_%Project%.pdf");
    const std::wstring renamed = Save(TempFolderOutside() + L"\\free_%Project%.pdf");
    ASSERT_EQ(list.AddOutputsToVault(vault.Get(), instance.Get(), context), S_OK) << Log();
    EXPECT_EQ(ReadFileBytes(taken), "someone else's") << "the file of the new name stays as it was";
    EXPECT_EQ(ReadFileBytes(kept), "output") << "the output keeps its name";
    EXPECT_NE(Record(kept), nullptr) << "and its record the path it has";
    EXPECT_FALSE(FileExists(renamed));
    EXPECT_NE(Record(TempFolderOutside() + L"\\free_P-7.pdf"), nullptr) << "a free name is taken";
}

TEST_F(Outputs, AnExistingNameStillMarksTheOutputForCheckIn)
{
    const long existing = AddVaultFile(out, L"bracket_P-7.pdf");
    Model().AddVariable(L"Project", 1, 0);
    Model().SetCardValue(sourceId, L"Project", L"Default", HostVariant::Text(L"P-7"));
    SetValue(L"UsedVariables", HostVariant::Text(L"Project"));
    Start(3, false);
    Save(Root() + L"\\Out\\bracket_%Project%.pdf");
    // The existing file was never checked out by the run, so its check-in fails.
    EXPECT_EQ(list.AddOutputsToVault(vault.Get(), instance.Get(), context), testhost::kQorFileNotLockedByYou);
    const TaskFileRecord* record = Record(Root() + L"\\Out\\bracket_P-7.pdf");
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->toCheckIn);
    EXPECT_EQ(record->fileId, existing);
    EXPECT_NE(Log().find("An error occured: Unlocking files.\r\n\t"), std::string::npos) << Log();
}

TEST_F(Outputs, FailuresGoToTheLog)
{
    struct Case {
        const char* reason;
        const wchar_t* method;
        const char* logged;
    } cases[] = {
        {"no batch add", L"IQorVault::CreateUtility", "An error occured: Creating QorUtil_BatchAdd interface.\r\n"},
        {"an output cannot be added", L"IQorBatchAdd::AddFileFromPath", "An error occured: Adding file '"},
        {"the commit fails", L"IQorBatchAdd::CommitAdd",
         "An error occured: Adding files to the vault. No permission to add files to the destination folder?\r\n"},
        {"the card update fails", L"IQorBatchCardUpdate::SetFileValue",
         "An error occured: Error creating references from source to destination file.\r\n"},
        {"the check-in fails", L"IQorBatchCheckIn::CheckIn", "An error occured: Unlocking files.\r\n"},
    };
    Model().AddVariable(L"Fixed", 1, 0);
    SetValue(L"FileCardData", HostVariant::Text(L"Fixed;8;x"));
    int n = 0;
    for (const Case& c : cases) {
        Start(1, false);
        DeleteFileW(context.LogFilePath().c_str());
        Save(Root() + L"\\Out\\f" + std::to_wstring(n++) + L".pdf");
        host.FailNext(c.method, E_ACCESSDENIED);
        EXPECT_EQ(list.AddOutputsToVault(vault.Get(), instance.Get(), context), E_ACCESSDENIED) << c.reason;
        EXPECT_NE(Log().find(c.logged), std::string::npos) << c.reason << "\n" << Log();
    }
}

TEST_F(Outputs, ASourceThatLeftTheVaultIsAFailureNotACrash)
{
    SetValue(L"UsedVariables", HostVariant::Text(L"Project"));
    Start(1, false);
    Save(Root() + L"\\Out\\x_%Project%.pdf");
    Model().RemoveFile(parts, sourceId);
    EXPECT_EQ(list.AddOutputsToVault(vault.Get(), instance.Get(), context), E_QOR_FILE_NOT_FOUND);
    EXPECT_NE(Log().find("An error occured: Adding file '"), std::string::npos) << Log();
}

TEST_F(Outputs, TheTaskLogIsAddedAndCheckedIn)
{
    Start(1, false);
    EXPECT_EQ(list.AddFileToVault(context.LogFilePath()), S_FALSE) << "no log written";
    EXPECT_FALSE(list.HasErrors());

    const long logs = Model().AddFolder(VaultModel::RootFolderId, L"Logs");
    context.AppendLog(L"An error occured: something");
    const std::wstring log = context.LogFilePath();
    ASSERT_EQ(list.AddFileToVault(log), S_OK);
    const long logId = Model().FileIdFromPath(log);
    ASSERT_NE(logId, 0);
    EXPECT_EQ(Model().File(logId).folderId, logs);
    EXPECT_EQ(Model().File(logId).checkedOutUserId, 0);
    EXPECT_TRUE(list.HasErrors());
    EXPECT_EQ(list.CountOutputs(false, true), 0);
    EXPECT_EQ(list.CountOutputs(true, false), 1);
    std::vector<TaskResultFileRecord> results;
    ASSERT_EQ(list.ResultFiles(results, true), S_OK);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].fileId, logId);

    // A log the vault cannot take still counts for the report.
    struct Case {
        const char* reason;
        const wchar_t* failing;
        bool locked;
    } cases[] = {
        {"the add is refused", L"IQorBatchAdd::CommitAdd", false},
        {"the added row failed: the host cannot read the log", nullptr, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        Start(1, false);
        const std::wstring other = Root() + L"\\Logs\\other" + std::to_wstring(n++) + L".log";
        WriteFileBytes(other, "An error occured: x");
        if (c.failing)
            host.FailNext(c.failing, E_ACCESSDENIED);
        HANDLE lock = c.locked ? CreateFileW(other.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr)
                               : INVALID_HANDLE_VALUE;
        EXPECT_TRUE(FAILED(list.AddFileToVault(other))) << c.reason;
        if (lock != INVALID_HANDLE_VALUE)
            CloseHandle(lock);
        EXPECT_TRUE(list.HasErrors()) << c.reason;
        EXPECT_EQ(list.CountOutputs(true, true), 1) << c.reason;
        EXPECT_EQ(Model().FileIdFromPath(other), 0) << c.reason;
    }

    // The next run checks the log out before it writes, and checks it in as a new version.
    Start(1, false);
    list.CheckOutLogFile(log);
    EXPECT_NE(Model().File(logId).checkedOutUserId, 0);
    context.AppendLog(L"again");
    ASSERT_EQ(list.AddFileToVault(log), S_OK);
    EXPECT_EQ(Model().File(logId).versions.size(), 2u);
}
