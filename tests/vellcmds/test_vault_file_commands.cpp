// The get, check-out and check-in commands inside action runs against the test vault.
#include "CommandRun.h"
#include "commands/VaultFileCommands.h"

namespace {

class VaultFileCommands : public CommandRun {
protected:
    VaultFileCommands()
    {
        sub = host.Model().AddFolder(testhost::VaultModel::RootFolderId, L"Sub");
        file = host.Model().AddFile(sub, L"part.txt", "v1");
        path = InRoot(L"Sub\\part.txt");
    }
    // Looks the record up again at each call, so a check made after a run sees the versions and
    // the check-out state the run left.
    const testhost::FileRecord& File() { return host.Model().File(file); }
    // A command that edits the local copy, as a user would between check-out and check-in.
    void AddEdit()
    {
        AddFn([this](ActionData&) { WriteFileBytes(path, "edited"); });
    }
    std::wstring FirstBox() const { return boxes.Shown().empty() ? L"(none)" : boxes.Shown()[0].text; }

    long sub = 0;
    long file = 0;
    std::wstring path;
};

TEST_F(VaultFileCommands, GetFetchesOnlyWhatIsMissingUnlessAskedForTheLatest)
{
    // The vault now holds "v2" while the local copy is still "v1". By default an older copy is
    // good enough, so the first run fetches nothing.
    host.Model().AddVersion(file, "v2", L"second");
    Add<CmdGetFile>().path = path.c_str();
    EXPECT_TRUE(Run());
    EXPECT_TRUE(host.CallsTo(L"IQorFile::GetLocalCopy").empty()) << "a local copy exists";
    EXPECT_FALSE(action.refresh);
    // The prepared failure works as a probe: if the command asked for the folder's id, the run
    // would show an error box.
    host.FailNext(L"IQorFolder::GetId", E_FAIL);
    EXPECT_TRUE(Run());
    EXPECT_TRUE(boxes.Shown().empty()) << "with a local copy the folder is not read: " << FirstBox();
    // The failure was not used up, and the next run does need the folder's id, so it has to be
    // withdrawn first.
    host.ClearFailures();

    // The action keeps its command between runs, so changing the command here changes what the
    // next Run does.
    static_cast<CmdGetFile&>(*action.commands.GetHead()).alsoWhenOlder = true;
    EXPECT_TRUE(Run());
    EXPECT_EQ(ReadFileBytes(path), "v2") << "the latest version replaces the earlier one";
    const testhost::HostCall call = host.CallsTo(L"IQorFile::GetLocalCopy").at(0);
    EXPECT_EQ(call.args.at(1), L"VT_I4:0");
    EXPECT_EQ(call.args.at(2), L"VT_I4:" + std::to_wstring(sub)) << "the folder goes as its id";
    EXPECT_TRUE(action.refresh);

    ::DeleteFile(path.c_str());
    static_cast<CmdGetFile&>(*action.commands.GetHead()).alsoWhenOlder = false;
    EXPECT_TRUE(Run());
    EXPECT_EQ(ReadFileBytes(path), "v2") << "a missing local copy is fetched";
}

TEST_F(VaultFileCommands, FailuresShowTheVaultsDescription)
{
    Add<CmdGetFile>().path = InRoot(L"Sub\\missing.txt").c_str();
    Add<CmdLockFile>().path = InRoot(L"Sub\\missing.txt").c_str();
    Add<CmdUnlockFile>().path = path.c_str();  // not checked out
    boxes.Answer(IDOK).Answer(IDOK).Answer(IDOK);
    // Three failing commands give three boxes in command order, and the run still returns true: a
    // failure here does not stop the commands after it.
    EXPECT_TRUE(Run());
    const std::vector<std::wstring> texts = BoxTexts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].rfind(L"Error getting file\n", 0), 0u) << "a path that is no vault file fails";
    EXPECT_EQ(texts[1].rfind(L"Error checking out file\n", 0), 0u);
    EXPECT_EQ(texts[2].rfind(L"Error checking in file\n", 0), 0u);
    EXPECT_GT(texts[2].size(), std::wstring(L"Error checking in file\n").size()) << "with the vault's text";
    EXPECT_EQ(boxes.Shown()[2].flags & MB_ICONMASK, static_cast<UINT>(MB_ICONWARNING));
    EXPECT_FALSE(action.refresh);
}

TEST_F(VaultFileCommands, CheckOutThenCheckInWithTheExpandedComment)
{
    // The selection gives %PathToSelectedFile% and %NameOfSelectedFile% their values; the
    // check-out and the comment both depend on it.
    Select(file);
    Add<CmdLockFile>().path = L"%PathToSelectedFile%";
    // The edit has to stand between the two commands: the check-in takes the content from the
    // local copy, and the new version is expected to hold "edited".
    AddEdit();
    CmdUnlockFile& unlock = Add<CmdUnlockFile>();
    unlock.path = path.c_str();
    unlock.comment = L"%NameOfSelectedFile% done";
    EXPECT_TRUE(Run());
    EXPECT_TRUE(boxes.Shown().empty()) << FirstBox();
    ASSERT_EQ(File().versions.size(), 2u);
    EXPECT_EQ(File().versions[1].content, "edited");
    EXPECT_EQ(File().versions[1].comment, L"part.txt done");
    EXPECT_EQ(File().checkedOutUserId, 0);
    // A plain check-in passes 40. With overwriteLatest the next test expects 104, which is 40 +
    // 64, so the option adds one bit and leaves the others as they are.
    EXPECT_EQ(host.CallsTo(L"IQorFile::CheckIn").at(0).args.at(2), L"40");
    EXPECT_TRUE(action.refresh);
}

TEST_F(VaultFileCommands, CheckInOverwritingTheLatestVersion)
{
    Add<CmdLockFile>().path = path.c_str();
    AddEdit();
    CmdUnlockFile& unlock = Add<CmdUnlockFile>();
    unlock.path = path.c_str();
    unlock.overwriteLatest = true;
    EXPECT_TRUE(Run());
    EXPECT_EQ(host.CallsTo(L"IQorFile::CheckIn").at(0).args.at(2), L"104");
    // The edited content replaces "v1" in place, so the file still has one version, where a plain
    // check-in would leave two.
    ASSERT_EQ(File().versions.size(), 1u);
    EXPECT_EQ(File().versions[0].content, "edited");
}

}  // namespace
