// The file and folder commands inside action runs: local and vault copies, moves, deletes and new folders.
#include "CommandRun.h"
#include <functional>
#include "commands/FileCommands.h"
#include "commands/CmdGenerateFile.h"
#include "commands/VaultFileCommands.h"

namespace {

// Each test starts with a vault that holds a folder Sub and a selected file card.txt, plus a
// temporary folder outside the vault. A test queues commands, calls Run once or more, and then
// compares the disk, the host model, the recorded host calls and the message boxes with what it
// expects.
class FileCommands : public CommandRun {
protected:
    FileCommands()
    {
        sub = host.Model().AddFolder(testhost::VaultModel::RootFolderId, L"Sub");
        // The current file carries the card values that the path tests put into arguments.
        card = host.Model().AddFile(testhost::VaultModel::RootFolderId, L"card.txt", "card");
        Select(card);
    }
    // Joins with one backslash, so the argument must not begin with one. A trailing backslash is
    // kept, and that matters: Local(L"Into\\") tells a command to put the file into the folder
    // under its old name.
    std::wstring Local(const std::wstring& relative) const { return local.Path() + L"\\" + relative; }
    // Sets the text that %Project% in a path argument expands to, which works because card.txt is
    // the selected file.
    void SetCard(const wchar_t* value)
    {
        host.Model().SetCardValue(card, L"Project", L"", testhost::HostVariant::Text(value));
    }
    // Only queues the copy; nothing touches the disk before Run. Several calls therefore make up
    // one action.
    CmdCopyFile& AddCopy(const std::wstring& from, const std::wstring& to)
    {
        CmdCopyFile& command = Add<CmdCopyFile>();
        command.source = from.c_str();
        command.destination = to.c_str();
        return command;
    }
    // Calls add up over the whole test, across several runs. An unchanged number after a second
    // run thus proves that the run made no further call of that method.
    size_t CallCount(const wchar_t* method) const { return host.CallsTo(method).size(); }

    testhost::TempFolder local;
    long sub = 0;
    long card = 0;
};

// Restores the process's current directory.
class CurrentDirectoryScope {
public:
    // The old directory is read in the initializer, before the body switches; the other way round
    // the destructor would "restore" the new one. The directory has to exist by now, so callers
    // create it first.
    explicit CurrentDirectoryScope(const std::wstring& directory) : m_previous(CurrentDirectoryText())
    {
        SetCurrentDirectoryW(directory.c_str());
    }
    // Also runs when a failed ASSERT leaves the test early. An object local to a test body is
    // destroyed before the fixture's members, so the process has left the temporary folder by the
    // time that folder's own object goes.
    ~CurrentDirectoryScope() { SetCurrentDirectoryW(m_previous.c_str()); }

private:
    static std::wstring CurrentDirectoryText()
    {
        // The call fills the buffer while the constructor's arguments are evaluated, and the
        // string is built from it only afterwards. On success the return value is the length
        // without the terminating null, which is the count the constructor needs.
        wchar_t buffer[MAX_PATH * 4];
        return std::wstring(buffer, GetCurrentDirectoryW(MAX_PATH * 4, buffer));
    }
    std::wstring m_previous;
};

// Four copies in one action, each resolving a path in another way. A bare destination goes by the
// process's current directory, while a bare source goes by the folder of the selected vault file.
TEST_F(FileCommands, CopyLocally)
{
    WriteFileBytes(Local(L"src.txt"), "new");
    WriteFileBytes(Local(L"old.txt"), "old");
    CreateDirectoryW(Local(L"Into").c_str(), nullptr);
    CreateDirectoryW(Local(L"Cwd").c_str(), nullptr);
    // Has to follow the creation of Cwd and stay alive through Run, as bare.txt is resolved while
    // the command runs. Cwd is a folder of its own, so a bare.txt found there cannot have come
    // from a rule that uses the source's folder.
    CurrentDirectoryScope cwd(Local(L"Cwd"));
    AddCopy(Local(L"src.txt"), L"bare.txt");
    AddCopy(Local(L"src.txt"), Local(L"Into\\"));
    AddCopy(Local(L"src.txt"), Local(L"old.txt"));
    // No card.txt exists in Cwd or in the temporary folder, so reading "card" back proves that the
    // source came from the vault folder.
    AddCopy(L"card.txt", Local(L"fromCurrentFolder.txt"));
    EXPECT_TRUE(Run());
    EXPECT_EQ(ReadFileBytes(Local(L"Cwd\\bare.txt")), "new") << "a bare name lands in the current directory";
    EXPECT_EQ(ReadFileBytes(Local(L"Into\\src.txt")), "new") << "a trailing backslash keeps the source's name";
    EXPECT_EQ(ReadFileBytes(Local(L"old.txt")), "new") << "an existing file is overwritten";
    EXPECT_EQ(ReadFileBytes(Local(L"fromCurrentFolder.txt")), "card") << "a bare source is in the current folder";
    EXPECT_TRUE(action.refresh);
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(FileCommands, CopyFetchesAVaultFileWithoutLocalCopyFirst)
{
    const long file = host.Model().AddFile(sub, L"drawing.txt", "vault bytes");
    ::DeleteFile(InRoot(L"Sub\\drawing.txt").c_str());
    // With the local copy deleted there is nothing on disk to copy from, so the command has to get
    // the file from the vault before it can copy.
    AddCopy(InRoot(L"Sub\\drawing.txt"), Local(L"copy.txt"));
    EXPECT_TRUE(Run());
    EXPECT_EQ(CallCount(L"IQorFile::GetLocalCopy"), 1u);
    EXPECT_EQ(ReadFileBytes(Local(L"copy.txt")), "vault bytes");
    // The fetch is noted in the model as well: the file has one version, and that is now the local
    // one.
    EXPECT_EQ(host.Model().File(file).localVersion, 1);
}

TEST_F(FileCommands, CopyIntoTheVaultAddsTheFile)
{
    WriteFileBytes(Local(L"src.txt"), "added");
    AddCopy(Local(L"src.txt"), InRoot(L"Sub\\named.txt"));
    AddCopy(Local(L"src.txt"), InRoot(L"Sub\\"));
    EXPECT_TRUE(Run());
    // The lookup gives an id, with 0 for no such file, so anything else shows that the file was
    // added to the vault and not merely copied to its place on disk.
    EXPECT_NE(host.Model().FileIdFromPath(InRoot(L"Sub\\named.txt")), 0);
    EXPECT_NE(host.Model().FileIdFromPath(InRoot(L"Sub\\src.txt")), 0) << "a trailing backslash keeps the name";
    EXPECT_TRUE(boxes.Shown().empty());
}

// Three runs share one growing list of boxes, so each part checks the next index (0, 1, 2) and a
// total one higher. Every expected box gets its answer queued before the run.
TEST_F(FileCommands, CopyFailuresAreReported)
{
    WriteFileBytes(Local(L"src.txt"), "x");
    host.FailNext(L"IQorFolder::AddFile", E_FAIL);
    AddCopy(Local(L"src.txt"), InRoot(L"Sub\\named.txt"));
    boxes.Answer(IDOK);
    // Run gives true although the command failed: a failed copy is reported in a box and does not
    // make the run itself fail.
    EXPECT_TRUE(Run());
    ASSERT_EQ(boxes.Shown().size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. The reason after the line break is left open.
    EXPECT_EQ(boxes.Shown()[0].text.rfind(L"Error copying file\n", 0), 0u);
    EXPECT_EQ(boxes.Shown()[0].caption, L"Vell");
    EXPECT_TRUE(action.refresh) << "a refresh is asked for even when the add fails";

    // A folder lookup that fails gives no folder to add to: the command ends with its message.
    action.commands.RemoveAll();
    host.FailNext(L"IQorVault::GetFolderFromPath", E_UNEXPECTED);
    AddCopy(Local(L"src.txt"), InRoot(L"Sub\\other.txt"));
    boxes.Answer(IDOK);
    EXPECT_TRUE(Run());
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[1].text.rfind(L"Error copying file\n", 0), 0u);
    // The one call is the failed add of the first part. The second part ended at the folder lookup
    // and never got as far as adding.
    EXPECT_EQ(CallCount(L"IQorFolder::AddFile"), 1u);

    // A local copy that fails adds the system's reason.
    action.commands.RemoveAll();
    AddCopy(Local(L"missing.txt"), Local(L"target.txt"));
    boxes.Answer(IDOK);
    EXPECT_TRUE(Run());
    ASSERT_EQ(boxes.Shown().size(), 3u);
    // A failed local copy names its source in the heading, as in "Error copying file :
    // ...\\missing.txt", whereas the two vault failures above have the bare heading.
    EXPECT_EQ(boxes.Shown()[2].text.rfind(L"Error copying file : " + Local(L"missing.txt") + L"\n", 0), 0u)
        << boxes.Shown()[2].text;
}

TEST_F(FileCommands, MoveAndRenameLocally)
{
    WriteFileBytes(Local(L"a.txt"), "a");
    WriteFileBytes(Local(L"b.txt"), "b");
    CreateDirectoryW(Local(L"Into").c_str(), nullptr);
    Add<CmdMoveFile>().oldName = Local(L"a.txt").c_str();
    // The tail is the command queued just before, which is why the cast to its type holds. Another
    // Add in between would make this set the wrong command.
    static_cast<CmdMoveFile&>(*action.commands.GetTail()).newName = L"renamed.txt";
    Add<CmdMoveFile>().oldName = Local(L"b.txt").c_str();
    static_cast<CmdMoveFile&>(*action.commands.GetTail()).newName = Local(L"Into\\").c_str();
    EXPECT_TRUE(Run());
    EXPECT_EQ(ReadFileBytes(Local(L"renamed.txt")), "a") << "a bare new name renames in the same folder";
    EXPECT_EQ(ReadFileBytes(Local(L"Into\\b.txt")), "b") << "a folder with a trailing backslash keeps the name";
    EXPECT_FALSE(Exists(Local(L"a.txt")));
    EXPECT_TRUE(action.refresh);
}

// Two ways for a move to do nothing: equal names end it silently, while a local source with a
// vault destination is refused with a box.
TEST_F(FileCommands, MoveThatChangesNothingOrCrossesTheVaultBorder)
{
    WriteFileBytes(Local(L"Same.txt"), "x");
    CmdMoveFile& same = Add<CmdMoveFile>();
    same.oldName = Local(L"Same.txt").c_str();
    same.newName = Local(L"SAME.TXT").c_str();
    EXPECT_TRUE(Run());
    // Without a folder lookup and without a refresh, the command must have stopped right after
    // comparing "Same.txt" with "SAME.TXT".
    EXPECT_EQ(CallCount(L"IQorVault::GetFolderFromPath"), 0u) << "names differing in case only are equal";
    EXPECT_FALSE(action.refresh);

    action.commands.RemoveAll();
    // The commands of an earlier run stay in the action, so the list is emptied first; otherwise
    // the first move would run again here.
    CmdMoveFile& across = Add<CmdMoveFile>();
    across.oldName = Local(L"Same.txt").c_str();
    across.newName = InRoot(L"Sub\\Same.txt").c_str();
    boxes.Answer(IDOK);
    EXPECT_TRUE(Run());
    // The whole text is compared, so no system or vault reason may follow the heading here.
    EXPECT_EQ(BoxTexts(), std::vector<std::wstring>{L"Error moving/renaming file"});
    EXPECT_TRUE(Exists(Local(L"Same.txt")));
}

// The file is followed by its id, which stays the same through rename and move. Name and folder
// are checked apart because the command changes them in two host calls, the rename first.
TEST_F(FileCommands, MoveAndRenameInTheVault)
{
    const long file = host.Model().AddFile(testhost::VaultModel::RootFolderId, L"part.txt", "p");
    CmdMoveFile& move = Add<CmdMoveFile>();
    move.oldName = InRoot(L"part.txt").c_str();
    move.newName = InRoot(L"Sub\\moved.txt").c_str();
    EXPECT_TRUE(Run());
    EXPECT_EQ(host.Model().File(file).name, L"moved.txt");
    EXPECT_EQ(host.Model().File(file).folderId, sub);
    EXPECT_TRUE(action.refresh);

    // A rename that worked stays, and asks for a refresh, when the move after it fails.
    action.refresh = false;
    // The command is still in the action and is edited in place, so the second run carries out the
    // new paths. The refresh flag was cleared before, or the true of the first run would hide a
    // missing request in the second.
    move.oldName = InRoot(L"Sub\\moved.txt").c_str();
    move.newName = InRoot(L"back.txt").c_str();
    host.FailNext(L"IQorFile::Move", E_FAIL);
    boxes.Answer(IDOK);
    EXPECT_TRUE(Run());
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text.rfind(L"Error moving/renaming file\n", 0), 0u);
    // The half-finished state: the new name back.txt is already set, but the file is still in Sub
    // because the move failed. There is no return to the old name.
    EXPECT_EQ(host.Model().File(file).name, L"back.txt");
    EXPECT_EQ(host.Model().File(file).folderId, sub);
    EXPECT_TRUE(action.refresh);
}

TEST_F(FileCommands, Delete)
{
    WriteFileBytes(Local(L"readonly.txt"), "x");
    // Windows refuses to delete a file that has this attribute, so the command has to deal with
    // the attribute before the delete can work.
    SetFileAttributesW(Local(L"readonly.txt").c_str(), FILE_ATTRIBUTE_READONLY);
    const long vaultFile = host.Model().AddFile(sub, L"gone.txt", "x");
    Add<CmdDeleteFile>().path = Local(L"readonly.txt").c_str();
    CmdDeleteFile& fromVault = Add<CmdDeleteFile>();
    fromVault.path = InRoot(L"Sub\\gone.txt").c_str();
    fromVault.deleteFromVault = true;
    // No answer is queued, since the missing file must not bring up a box.
    Add<CmdDeleteFile>().path = Local(L"missing.txt").c_str();
    EXPECT_TRUE(Run());
    EXPECT_FALSE(Exists(Local(L"readonly.txt"))) << "a read-only file is deleted";
    EXPECT_EQ(host.Model().FindFile(vaultFile), nullptr);
    // Argument positions count from 0, so this is the third one; it reads "1" for a command with
    // deleteFromVault set.
    EXPECT_EQ(host.CallsTo(L"IQorFolder::DeleteFile").at(0).args.at(2), L"1");
    EXPECT_TRUE(boxes.Shown().empty()) << "a file that cannot be deleted is not reported";
}

// Of the three folders only the last shows a box: one that already exists counts as done, and one
// whose parent is missing fails.
TEST_F(FileCommands, CreateFolderLocally)
{
    CreateDirectoryW(Local(L"Existing").c_str(), nullptr);
    Add<CmdCreateFolder>().folderPath = Local(L"New").c_str();
    Add<CmdCreateFolder>().folderPath = Local(L"Existing").c_str();
    Add<CmdCreateFolder>().folderPath = Local(L"No\\Parent").c_str();
    boxes.Answer(IDOK);
    EXPECT_TRUE(Run());
    EXPECT_TRUE(Exists(Local(L"New")));
    EXPECT_EQ(BoxTexts(), std::vector<std::wstring>{L"Error creating folder"}) << "missing parents are not made";
    // Local folders do not ask for a refresh, not even when one was made. The vault version of
    // this test expects the opposite.
    EXPECT_FALSE(action.refresh);
}

TEST_F(FileCommands, CreateFolderInTheVault)
{
    Add<CmdCreateFolder>().folderPath = InRoot(L"Sub\\Child").c_str();
    Add<CmdCreateFolder>().folderPath = InRoot(L"Sub").c_str();
    // The selected card.txt is in the root folder, so that is the current folder in which the bare
    // name has to appear.
    Add<CmdCreateFolder>().folderPath = L"InCurrent";
    EXPECT_TRUE(Run());
    EXPECT_NE(host.Model().SubFolderId(sub, L"Child"), 0);
    EXPECT_NE(host.Model().SubFolderId(testhost::VaultModel::RootFolderId, L"InCurrent"), 0)
        << "a bare name is made in the current folder";
    EXPECT_EQ(CallCount(L"IQorFolder::AddFolder"), 2u) << "an existing sub-folder is left alone";
    EXPECT_TRUE(action.refresh);

    // A parent lookup that fails leaves no folder to add to: the command ends with its message.
    action.commands.RemoveAll();
    // The two failures hit different lookups: a full path finds its parent through
    // GetFolderFromPath, a bare name gets the current folder through GetObject. Each command uses
    // up one of them, which gives two boxes and needs two answers.
    host.FailNext(L"IQorVault::GetFolderFromPath", E_UNEXPECTED);
    Add<CmdCreateFolder>().folderPath = InRoot(L"Sub\\Other").c_str();
    host.FailNext(L"IQorVault::GetObject", E_UNEXPECTED);
    Add<CmdCreateFolder>().folderPath = L"Bare";
    boxes.Answer(IDOK).Answer(IDOK);
    EXPECT_TRUE(Run());
    ASSERT_EQ(boxes.Shown().size(), 2u);
    for (const ShownMessageBox& box : boxes.Shown())
        EXPECT_EQ(box.text.rfind(L"Error creating folder\n", 0), 0u) << box.text;
    // Still the two calls of the first run, for Child and InCurrent, so neither failed lookup led
    // to an add.
    EXPECT_EQ(CallCount(L"IQorFolder::AddFolder"), 2u);
}

TEST_F(FileCommands, MoveFolderLocally)
{
    CreateDirectoryW(Local(L"Dir").c_str(), nullptr);
    CmdMoveFolder& move = Add<CmdMoveFolder>();
    move.oldName = Local(L"Dir").c_str();
    move.newName = Local(L"Moved").c_str();
    CmdMoveFolder& missing = Add<CmdMoveFolder>();
    missing.oldName = Local(L"Nothing").c_str();
    missing.newName = Local(L"Else").c_str();
    boxes.Answer(IDOK);
    EXPECT_TRUE(Run());
    EXPECT_TRUE(Exists(Local(L"Moved")));
    EXPECT_EQ(BoxTexts(), std::vector<std::wstring>{L"Error moving/renaming folder"});
    // As with new local folders, no refresh is asked for, although the first move succeeded.
    EXPECT_FALSE(action.refresh);
}

// The flags that the vault commands hand to the host, as the host expects them (their meaning is the host's).
TEST_F(FileCommands, VaultCallsCarryTheirFlags)
{
    // One action runs each vault command once on files prepared for it, and the recorded host
    // arguments are then compared with a table.
    WriteFileBytes(Local(L"src.txt"), "x");
    host.Model().AddFile(sub, L"drawing.txt", "vault bytes");
    ::DeleteFile(InRoot(L"Sub\\drawing.txt").c_str());
    host.Model().AddFile(testhost::VaultModel::RootFolderId, L"part.txt", "p");
    host.Model().AddFile(sub, L"gone.txt", "x");
    AddCopy(Local(L"src.txt"), InRoot(L"Sub\\added.txt"));
    AddCopy(InRoot(L"Sub\\drawing.txt"), Local(L"copy.txt"));
    CmdMoveFile& move = Add<CmdMoveFile>();
    move.oldName = InRoot(L"part.txt").c_str();
    move.newName = InRoot(L"Sub\\moved.txt").c_str();
    CmdDeleteFile& remove = Add<CmdDeleteFile>();
    remove.path = InRoot(L"Sub\\gone.txt").c_str();
    remove.deleteFromVault = true;
    Add<CmdCreateFolder>().folderPath = InRoot(L"Sub\\Child").c_str();
    // This and the next two commands name Sub\\moved.txt, a path that exists only once the move
    // above has run, so the order of the commands matters.
    Add<CmdLockFile>().path = InRoot(L"Sub\\moved.txt").c_str();
    Add<CmdUnlockFile>().path = InRoot(L"Sub\\moved.txt").c_str();
    Add<CmdGetFile>().path = InRoot(L"Sub\\moved.txt").c_str();
    static_cast<CmdGetFile&>(*action.commands.GetTail()).alsoWhenOlder = true;
    EXPECT_TRUE(Run());
    EXPECT_TRUE(boxes.Shown().empty()) << (boxes.Shown().empty() ? std::wstring() : boxes.Shown()[0].text);

    // One row is one argument of one host method: its position, counted from 0, and the text under
    // which the host recorded it. CheckIn has two rows because two of its arguments are checked.
    struct Case {
        const wchar_t* method;
        size_t argument;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {L"IQorFolder::AddFile", 3, L"1"},   {L"IQorFile::GetLocalCopy", 3, L"1"}, {L"IQorFile::Rename", 2, L"1"},
        {L"IQorFile::Move", 3, L"0"},        {L"IQorFolder::DeleteFile", 2, L"1"}, {L"IQorFolder::AddFolder", 2, L"0"},
        {L"IQorFile::CheckOut", 2, L"0"},    {L"IQorFile::CheckIn", 2, L"40"},     {L"IQorFile::CheckIn", 3, L"0"},
    };
    for (const Case& c : cases) {
        const std::vector<testhost::HostCall> calls = host.CallsTo(c.method);
        // With no recorded calls the inner loop would check nothing and the row would pass, so an
        // empty list has to fail here.
        EXPECT_FALSE(calls.empty()) << testing::PrintToString(c.method);
        // All calls of the method have to agree with the row. GetLocalCopy, for one, is called by
        // both the copy and the get.
        for (const testhost::HostCall& call : calls)
            EXPECT_EQ(call.args.at(c.argument), c.expected) << testing::PrintToString(c.method) << " argument " << c.argument;
    }
    const std::vector<testhost::HostCall> copies = host.CallsTo(L"IQorFile::GetLocalCopy");
    // An assert, as the entries are indexed next. The order follows the commands: the copy's fetch
    // is first and the get's is second.
    ASSERT_EQ(copies.size(), 2u);
    // Variants are recorded with their type in front, so this also checks that a string was passed
    // here and a 32-bit integer in the other call.
    EXPECT_EQ(copies[0].args.at(2), L"VT_BSTR:" + InRoot(L"Sub\\drawing.txt")) << "the copy names the file's path";
    EXPECT_EQ(copies[1].args.at(1), L"VT_I4:0") << "the get asks for the latest version";
}

// Whoever may edit a data card must not be able to send another user's copy or delete elsewhere.
TEST_F(FileCommands, CardValuesCannotRedirectAPath)
{
    // Two calls are needed because CreateDirectoryW makes only the last component of a path. The
    // copies in this test rely on both folders being there.
    CreateDirectoryW(Local(L"Projects").c_str(), nullptr);
    CreateDirectoryW(Local(L"Projects\\2024").c_str(), nullptr);
    WriteFileBytes(Local(L"src.txt"), "x");
    struct Case {
        const char* reason;
        const wchar_t* card;
        std::wstring destination;
        bool refused;
    };
    // In the second row the value "." is no parent component by itself; only together with the
    // written "." does it become "..", so the check has to look at the expanded component. The
    // last two rows set the limit of the rule: a value may name sub-folders, and it may be
    // absolute when it begins the argument.
    const Case cases[] = {
        {"a parent component", L"..\\..", Local(L"Projects\\%Project%\\x.txt"), true},
        {"a parent component built with the written text", L".", Local(L"Projects\\.%Project%\\x.txt"), true},
        {"a drive inside the path", L"C:\\Windows", Local(L"Projects\\%Project%\\x.txt"), true},
        {"a UNC root inside the path", L"\\\\server\\share", Local(L"Projects\\%Project%\\x.txt"), true},
        {"a sub-folder", L"Projects\\2024", Local(L"%Project%\\x.txt"), false},
        {"an absolute value at the start", local.Path().c_str(), L"%Project%\\Projects\\y.txt", false},
    };
    for (const Case& c : cases) {
        action.commands.RemoveAll();
        if (c.refused)
            boxes.Answer(IDOK);
        SetCard(c.card);
        AddCopy(Local(L"src.txt"), c.destination);
        // Boxes from earlier rows stay in the list, so each row counts only what it adds itself.
        const size_t before = boxes.Shown().size();
        EXPECT_TRUE(Run());
        EXPECT_EQ(boxes.Shown().size() - before, c.refused ? 1u : 0u) << c.reason;
        // The size is tested again because a failed EXPECT goes on, and the last box could then be
        // missing or belong to an earlier row.
        if (c.refused && boxes.Shown().size() > before) {
            EXPECT_EQ(boxes.Shown().back().text.rfind(L"Error copying file : ", 0), 0u) << c.reason;
        }
    }
    // The allowed rows must really have copied. "Projects\\2024" in place of %Project% gives this
    // path, and the absolute value gives the next one.
    EXPECT_TRUE(Exists(Local(L"Projects\\2024\\x.txt")));
    EXPECT_TRUE(Exists(Local(L"Projects\\y.txt")));

    // The same for a delete, which reports nothing.
    WriteFileBytes(Local(L"keep.txt"), "x");
    action.commands.RemoveAll();
    SetCard(L"..");
    // Expands to Projects\\..\\keep.txt, which is the existing keep.txt in the temporary folder.
    // As no box reports a refused delete, the surviving file is the only evidence.
    Add<CmdDeleteFile>().path = Local(L"Projects\\%Project%\\keep.txt").c_str();
    EXPECT_TRUE(Run());
    EXPECT_TRUE(Exists(Local(L"keep.txt")));
}

// Every path argument of every command that takes one: a card value of ".." after "Projects\\" would lead
// the command out of the folder its administrator chose. Each command is refused and nothing happens there.
TEST_F(FileCommands, NoPathArgumentCanBeRedirected)
{
    const std::wstring redirected = Local(L"Projects\\%Project%\\");  // leads to the local folder itself
    CreateDirectoryW(Local(L"Projects").c_str(), nullptr);
    // The files the redirected paths lead to have to exist. A missing source would make the
    // command fail anyway, for a copy even with the same heading, and the row would pass without
    // any refusal.
    for (const wchar_t* name : {L"src.txt", L"old1.txt", L"old2.txt", L"del.txt"})
        WriteFileBytes(Local(name), "x");
    WriteFileBytes(Local(L"template.txt"), "line\n");
    CreateDirectoryW(Local(L"dir1").c_str(), nullptr);
    CreateDirectoryW(Local(L"dir2").c_str(), nullptr);
    // Projects\\..\\part.txt leads to this file in the root. The file p2.txt starts inside
    // Projects, so a redirected new name would take it out of there.
    const long part = host.Model().AddFile(testhost::VaultModel::RootFolderId, L"part.txt", "p");
    const long projects = host.Model().AddFolder(testhost::VaultModel::RootFolderId, L"Projects");
    const long inProjects = host.Model().AddFile(projects, L"p2.txt", "p");

    struct Case {
        const char* reason;
        // Called only when its row's turn comes, after the previous row's command has been removed
        // from the action.
        std::function<void()> add;
        std::wstring untouched;  // what the command would have made (or deleted) when let through
        const wchar_t* box;      // the start of its box; null for none
    };
    const Case cases[] = {
        {"copy source", [&] { AddCopy(redirected + L"src.txt", Local(L"copy1.txt")); }, Local(L"copy1.txt"),
         L"Error copying file : "},
        {"copy destination", [&] { AddCopy(Local(L"src.txt"), redirected + L"copy2.txt"); }, Local(L"copy2.txt"),
         L"Error copying file : "},
        {"move, old name",
         [&] {
             CmdMoveFile& move = Add<CmdMoveFile>();
             move.oldName = (redirected + L"old1.txt").c_str();
             move.newName = Local(L"moved1.txt").c_str();
         },
         Local(L"moved1.txt"), L"Error moving/renaming file : "},
        {"move, new name",
         [&] {
             CmdMoveFile& move = Add<CmdMoveFile>();
             move.oldName = Local(L"old2.txt").c_str();
             move.newName = (redirected + L"moved2.txt").c_str();
         },
         Local(L"moved2.txt"), L"Error moving/renaming file : "},
        {"rename in the vault, old name",
         [&] {
             // Let through, the old name would mean part.txt in the root, and the bare new name
             // would rename it there to renamed.txt.
             CmdMoveFile& rename = Add<CmdMoveFile>();
             rename.oldName = InRoot(L"Projects\\%Project%\\part.txt").c_str();
             rename.newName = L"renamed.txt";
         },
         InRoot(L"renamed.txt"), L"Error moving/renaming file : "},
        {"rename in the vault, new name",
         [&] {
             // Let through, this would keep the name and move p2.txt to the root. The row gives no
             // path to look for; its folder in the model is checked after the loop.
             CmdMoveFile& rename = Add<CmdMoveFile>();
             rename.oldName = InRoot(L"Projects\\p2.txt").c_str();
             rename.newName = InRoot(L"Projects\\%Project%\\p2.txt").c_str();
         },
         L"", L"Error moving/renaming file : "},
        {"create folder", [&] { Add<CmdCreateFolder>().folderPath = (redirected + L"newdir").c_str(); },
         Local(L"newdir"), L"Error creating folder : "},
        {"move folder, old name",
         [&] {
             CmdMoveFolder& move = Add<CmdMoveFolder>();
             move.oldName = (redirected + L"dir1").c_str();
             move.newName = Local(L"dir1moved").c_str();
         },
         Local(L"dir1moved"), L"Error moving/renaming folder : "},
        {"move folder, new name",
         [&] {
             CmdMoveFolder& move = Add<CmdMoveFolder>();
             move.oldName = Local(L"dir2").c_str();
             move.newName = (redirected + L"dir2moved").c_str();
         },
         Local(L"dir2moved"), L"Error moving/renaming folder : "},
        {"generate file, output",
         [&] {
             // The refusal has the same heading as this command's other errors, so for the two
             // generate rows the absent output file is the more telling check.
             CmdGenerateFile& generate = Add<CmdGenerateFile>();
             generate.outputPath = (redirected + L"gen1.txt").c_str();
             generate.templatePath = Local(L"template.txt").c_str();
         },
         Local(L"gen1.txt"), L"Error generating parameter file.\n\n"},
        {"generate file, template",
         [&] {
             CmdGenerateFile& generate = Add<CmdGenerateFile>();
             generate.outputPath = Local(L"gen2.txt").c_str();
             generate.templatePath = (redirected + L"template.txt").c_str();
         },
         Local(L"gen2.txt"), L"Error generating parameter file.\n\n"},
        {"delete", [&] { Add<CmdDeleteFile>().path = (redirected + L"del.txt").c_str(); }, L"", nullptr},
    };
    SetCard(L"..");
    for (const Case& c : cases) {
        action.commands.RemoveAll();
        c.add();
        const size_t before = boxes.Shown().size();
        if (c.box)
            boxes.Answer(IDOK);
        EXPECT_TRUE(Run());
        // Stops the test on a wrong count, since the last box is read next and could belong to
        // another row.
        ASSERT_EQ(boxes.Shown().size() - before, c.box ? 1u : 0u) << c.reason;
        if (c.box) {
            EXPECT_EQ(boxes.Shown().back().text.rfind(c.box, 0), 0u) << c.reason << ": " << boxes.Shown().back().text;
        }
        // Two rows leave this empty: the vault rename with a redirected new name, and the delete.
        // What they would have changed is checked after the loop.
        if (!c.untouched.empty()) {
            EXPECT_FALSE(Exists(c.untouched)) << c.reason;
        }
    }
    EXPECT_TRUE(Exists(Local(L"del.txt"))) << "delete";
    EXPECT_EQ(host.Model().File(part).name, L"part.txt") << "the vault file keeps its name";
    EXPECT_EQ(host.Model().File(inProjects).folderId, projects) << "the other stays in its folder";
    // Neither host method was called by any row, so the vault renames were refused before they
    // reached the host and were not undone afterwards.
    EXPECT_TRUE(host.CallsTo(L"IQorFile::Rename").empty());
    EXPECT_TRUE(host.CallsTo(L"IQorFile::Move").empty());
}

}  // namespace
