// Tests of the task file list: collecting the files of a command, file types, the access check,
// the task kind and the XML lists on the task instance.
#include "TaskFixture.h"
#include <algorithm>
#include "run/TaskFileList.h"
#include "run/TaskPaths.h"
#include "TypedSafeArray.h"
#include "run/UsedVariables.h"

using testhost::HostVariant;
using testhost::VaultModel;

namespace {

// Runs TaskFileList against a test vault, from the items of a command to the lists stored on the
// task instance. Item rows become a safe array of command records, Collect passes them through
// Init and CollectFiles, and the resulting records are compared by name or by field. The host
// records the calls made to it and can be told to fail the next call of a method, which is how
// error paths are reached. Tests of paths, file types and variable names sit beside them and use
// the functions directly.
struct Item {
    long objectId;
    long folderId;
    long kind;
    long version;
    std::wstring path;
    std::wstring configuration;
};

TypedSafeArray<CommandFileRecord> Items(const std::vector<Item>& items)
{
    TypedSafeArray<CommandFileRecord> array(static_cast<ULONG>(items.size()));
    for (ULONG i = 0; i < items.size(); ++i) {
        array[i].objectId = items[i].objectId;
        array[i].folderId = items[i].folderId;
        // Kind 1 is a file and kind 2 a folder; ItemsOfEveryKind shows that an item of kind 3 is
        // skipped.
        array[i].objectKind = items[i].kind;
        // This field carries the version: the 2 given for part.dvxprt comes back as the version of
        // its record.
        array[i].extraValue = items[i].version;
        // The record holds BSTRs, so each text gets its own allocation and does not point into the
        // item.
        array[i].path = SysAllocString(items[i].path.c_str());
        array[i].secondText = SysAllocString(items[i].configuration.c_str());
    }
    return array;
}

std::vector<std::wstring> Names(const TaskSourceFiles& files)
{
    std::vector<std::wstring> names;
    // Only the file name is kept, so expected lists need not repeat the vault root.
    for (const auto& file : files)
        names.push_back(NameOfPath(file->path));
    return names;
}

class FileList : public TaskFixture {
protected:
    void SetUp() override
    {
        // This override replaces the base set-up, so it has to call it explicitly.
        TaskFixture::SetUp();
        // The tree serves the folder tests: a native part, two files a convert task leaves out,
        // and one level deeper a drawing whose upper-case extension tests the comparison without
        // case.
        parts = Model().AddFolder(VaultModel::RootFolderId, L"Parts");
        sub = Model().AddFolder(parts, L"Sub");
        part = AddVaultFile(parts, L"part.dvxprt");
        AddVaultFile(parts, L"bolt.prt");
        AddVaultFile(parts, L"scene.wrl");
        drawing = AddVaultFile(sub, L"frame.DVXDRW");
    }
    // Collects the items in a task of the kind; failures come back as the raised code.
    HRESULT Collect(int kind, const std::vector<Item>& items, bool prepare)
    {
        // Tests collect several times into the same list, so the records of the previous run are
        // dropped first.
        files.clear();
        // Init runs before each collection because it sets the task kind. Kind 0 means not known,
        // and the kind is then read from the instance.
        EXPECT_EQ(list.Init(vault.Get(), kind, false), S_OK);
        TypedSafeArray<CommandFileRecord> array = Items(items);
        // CollectFiles reports failure by raising, and RaisedCode turns that into a code the test
        // can compare, with S_OK when nothing was raised.
        return RaisedCode([&] { list.CollectFiles(vault.Get(), instance.Get(), array.Array(), files, prepare); });
    }

    TaskFileList list;
    TaskSourceFiles files;
    long parts = 0, sub = 0, part = 0, drawing = 0;
};

}  // namespace

TEST_F(FileList, ItemsOfEveryKind)
{
    const std::wstring partsPath = Root() + L"\\Parts";
    // Five items go in and only the first may come out; each of the others has a different reason
    // to be skipped. The path "part.v2 final" does contain a dot, but the space after it means
    // there is no extension.
    ASSERT_EQ(Collect(1,
                      {{part, parts, 1, 2, partsPath + L"\\part.dvxprt", L"Default"},
                       {0, parts, 1, 0, partsPath + L"\\noextension", L""},
                       {0, parts, 1, 0, partsPath + L"\\part.v2 final", L""},
                       {0, 0, 2, 0, Root() + L"\\NotInVault", L""},
                       {0, 0, 3, 0, partsPath + L"\\other.dvxprt", L""}},
                      false),
              S_OK);
    ASSERT_EQ(files.size(), 1u)
        << "no extension (a space after the last dot ends it), a folder outside the vault and other kinds are skipped";
    const TaskFileRecord& r = *files[0];
    EXPECT_EQ(r.path, partsPath + L"\\part.dvxprt");
    EXPECT_EQ(r.fileId, part);
    EXPECT_EQ(r.folderId, parts);
    EXPECT_EQ(r.version, 2);
    EXPECT_EQ(r.configuration, L"Default");
    EXPECT_TRUE(r.isNative);
    EXPECT_EQ(r.latestVersion, -1) << "no versions are read at launch";
    // With prepare false no batch get is filled, which matches the latest version staying at -1.
    EXPECT_TRUE(host.CallsTo(L"IQorBatchGet::AddFile").empty());
}

TEST_F(FileList, FoldersAreWalkedDepthFirstAndFilteredInConvertTasks)
{
    // A folder item has its own id in the object field and 0 as its parent folder.
    const std::vector<Item> folder = {{parts, 0, 2, 0, Root() + L"\\Parts", L""}};
    ASSERT_EQ(Collect(1, folder, false), S_OK);
    EXPECT_EQ(Names(files), (std::vector<std::wstring>{L"part.dvxprt", L"frame.DVXDRW"}))
        << "a convert task takes neither prt nor wrl";
    EXPECT_EQ(files[1]->folderId, sub);
    // The folder item gave version 0, so the 1 was supplied by the walk and not copied from the
    // item.
    EXPECT_EQ(files[1]->version, 1);
    EXPECT_TRUE(files[1]->isNative) << "native extensions are compared without case";

    ASSERT_EQ(Collect(2, folder, false), S_OK);
    // The print walk also keeps bolt.prt and scene.wrl, although IsTaskFileType refuses both
    // extensions for kind 2. The filter of the walk therefore cannot be replaced by that function
    // alone.
    std::vector<std::wstring> names = Names(files);
    EXPECT_EQ(names.size(), 4u) << "a print task takes every file";
    // Only the last place is checked, so the order of the three files within Parts stays open.
    EXPECT_EQ(names.back(), L"frame.DVXDRW") << "files of a folder come before its sub-folders";

    // A walk that cannot go on fails rather than collect fewer files than the folder holds.
    struct Case {
        const char* reason;
        const wchar_t* method;
        HRESULT answer;
        HRESULT expected;
    } cases[] = {
        {"the folder lookup fails", L"IQorVault::GetFolderFromPath", E_ACCESSDENIED, E_ACCESSDENIED},
        {"the end of a position cannot be read", L"IQorPosition::IsNull", E_FAIL, E_FAIL},
        {"a next file that is none", L"IQorFolder::GetNextFile", S_OK, E_POINTER},
        {"a next sub-folder that is none", L"IQorFolder::GetNextSubFolder", S_OK, E_POINTER},
    };
    for (const Case& c : cases) {
        // The failure covers one call and is set again for each case. With S_OK as the answer the
        // call succeeds but hands out no object, and the walk must raise E_POINTER and not take it
        // for the end.
        host.FailNext(c.method, c.answer);
        EXPECT_EQ(Collect(2, folder, false), c.expected) << c.reason;
    }
}

TEST_F(FileList, PreparingGetsLocalCopiesAndLatestVersions)
{
    // The file now has two versions, which is where the latest version of 2 below comes from.
    Model().AddVersion(part, "v2", L"second");
    const std::wstring path = Root() + L"\\Parts\\part.dvxprt";
    // The local copy is removed first, so that its presence after collecting proves that the batch
    // get wrote it.
    DeleteFileW(path.c_str());
    // 5 is binary 101, so bit 0 is set and the references are taken as built. The 2 in the table
    // below is binary 10 with bit 0 clear, which selects the latest.
    SetValue(L"SourceRefs", HostVariant::Int(5));
    ASSERT_EQ(Collect(1, {{part, parts, 1, -1, path, L""}}, true), S_OK);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0]->latestVersion, 2);
    EXPECT_TRUE(FileExists(path)) << "the batch get wrote the local copy";
    const auto adds = host.CallsTo(L"IQorBatchGet::AddFile");
    ASSERT_EQ(adds.size(), 1u);
    EXPECT_EQ(adds[0].args.back(), L"VT_I4:0") << "a version of -1 is asked for as 0";
    EXPECT_EQ(host.CallsTo(L"IQorBatchGet::Prepare")[0].args.back(), L"-1") << "bit 0 of SourceRefs: as built";

    struct Case {
        const char* reason;
        const wchar_t* value;
        long number;
        const wchar_t* expected;
    } cases[] = {
        {"SourceRefs without bit 0 takes the latest references", L"SourceRefs", 2, L"0"},
        {"a print task's version type 0 takes the references as built", L"__printer_refversiontype", 0, L"-1"},
        {"a print task's version type 1 takes the latest", L"__printer_refversiontype", 1, L"0"},
    };
    for (const Case& c : cases) {
        // The two values compete for the same decision, so the one from the previous case must be
        // gone before the next is set.
        instanceRecord->values.clear();
        SetValue(c.value, HostVariant::Int(c.number));
        // Clearing the recorded calls makes index 0 below the Prepare call of this case and not of
        // an earlier one.
        host.ClearCalls();
        // The first case also runs as a print task; as no __printer_refversiontype is present
        // there, SourceRefs decides.
        ASSERT_EQ(Collect(2, {{part, parts, 1, 0, path, L""}}, true), S_OK) << c.reason;
        EXPECT_EQ(host.CallsTo(L"IQorBatchGet::Prepare")[0].args.back(), c.expected) << c.reason;
    }
}

TEST_F(FileList, KindIsReadWhenNotKnown)
{
    SetValue(L"__type", HostVariant::Int(1));
    ASSERT_EQ(Collect(0, {{parts, 0, 2, 0, Root() + L"\\Parts", L""}}, false), S_OK);
    // An unfiltered walk of Parts would give four files, so two prove that the kind was read and
    // applied.
    EXPECT_EQ(files.size(), 2u) << "the task kind 1 read from the instance filters the folder";

    struct Case {
        const char* reason;
        bool present;
        HostVariant value;
        int expected;
    } cases[] = {
        {"absent is a script task", false, HostVariant(), 3},
        {"an integer is the kind", true, HostVariant::Int(2), 2},
        {"a text is converted", true, HostVariant::Text(L"1"), 1},
    };
    for (const Case& c : cases) {
        // An absent value is a case of its own, so the one left by the previous row is removed and
        // not just overwritten.
        instanceRecord->values.erase(L"__type");
        if (c.present)
            SetValue(L"__type", c.value);
        int kind = 0;
        EXPECT_EQ(TaskFileList::ReadTaskKind(instance.Get(), kind), S_OK) << c.reason;
        EXPECT_EQ(kind, c.expected) << c.reason;
    }
    host.FailNext(L"IQorTaskInstance::GetValue", E_FAIL);
    // 7 is no task kind, so an untouched variable can be recognised. A failed read differs from an
    // absent value, which succeeds and gives kind 3.
    int kind = 7;
    EXPECT_EQ(TaskFileList::ReadTaskKind(instance.Get(), kind), E_FAIL);
    EXPECT_EQ(kind, 7) << "a failed read leaves the kind";
}

TEST(TaskPaths, ExtensionsAndCanonicalPathsAsTheShellFindsThem)
{
    // A dot counts only in the last path component, so "C:\\a.b\\noextension" has no extension. In
    // "C:\\a\\.\\b\\..\\c.pdf" the single dot drops out and ".." cancels b, which leaves
    // "C:\\a\\c.pdf".
    struct Case {
        const wchar_t* path;
        bool hasExtension;
        const wchar_t* canonical;
    } cases[] = {
        {L"C:\\a\\b.dvxprt", true, L"C:\\a\\b.dvxprt"},
        {L"C:\\a\\part.v2 final", false, L"C:\\a\\part.v2 final"},
        {L"C:\\a.b\\noextension", false, L"C:\\a.b\\noextension"},
        {L"C:\\a\\.\\b\\..\\c.pdf", true, L"C:\\a\\c.pdf"},
        {L"out\\c.pdf", true, L"out\\c.pdf"},
        {L"C:/a/b.pdf", true, L"C:/a/b.pdf"},
    };
    for (const Case& c : cases) {
        const std::string shown = testing::PrintToString(std::wstring(c.path));
        EXPECT_EQ(HasExtension(c.path), c.hasExtension) << shown;
        EXPECT_EQ(CanonicalPath(c.path), c.canonical) << shown << ": no folder of the process, no change of /";
    }
}

TEST(TaskFileTypes, NativeAndAcceptedExtensions)
{
    // The extension is what follows the last dot, so "b.dvxprt.bak" is not native. A name without
    // a dot is compared as a whole, which makes the bare text "dvxprt" count as native.
    struct Case {
        const wchar_t* path;
        bool native;
        bool convertOrPrint;
    } cases[] = {
        {L"C:\\a\\part.dvxprt", true, true},  {L"C:\\a\\ASM.DvxAsm", true, true},
        {L"C:\\a\\b.dvxdrw", true, true},     {L"C:\\a\\b.prt", false, false},
        {L"C:\\a\\b.asm", false, true},       {L"C:\\a\\b.drw", false, true},
        {L"C:\\a\\b.wrl", false, false},      {L"C:\\a\\theme.xml", false, false},
        {L"C:\\a\\b.x_t", false, true},       {L"C:\\a\\b.3dm", false, true},
        {L"C:\\a\\b.dvxprt.bak", false, false}, {L"dvxprt", true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TaskFileList::IsNativeFile(c.path), c.native) << testing::PrintToString(std::wstring(c.path));
        EXPECT_EQ(TaskFileList::IsTaskFileType(c.path, 1), c.convertOrPrint);
        EXPECT_EQ(TaskFileList::IsTaskFileType(c.path, 2), c.convertOrPrint);
        EXPECT_TRUE(TaskFileList::IsTaskFileType(c.path, 3)) << "script tasks take any file";
    }
}

TEST_F(FileList, AccessToAVaultPath)
{
    const long themes = Model().AddFolder(VaultModel::RootFolderId, L"Themes");
    const long theme = AddVaultFile(themes, L"theme.xml");
    ASSERT_EQ(list.Init(vault.Get(), 1, false), S_OK);

    // The path is changed in place: <VaultPath> is replaced by the root, and the second check
    // below works on the text already expanded.
    std::wstring path = L"<VaultPath>\\Themes\\theme.xml";
    EXPECT_TRUE(list.CanAccessVaultPath(path));
    EXPECT_EQ(path, Root() + L"\\Themes\\theme.xml") << "the caller's text holds the root";

    Model().deniedFileIds.insert(theme);
    EXPECT_FALSE(list.CanAccessVaultPath(path)) << "the folder refuses the file";

    std::wstring local = Root() + L"\\Themes\\other.xml";
    EXPECT_TRUE(list.CanAccessVaultPath(local)) << "a file outside the vault is accessible";
    // Only the permission error counts as a refusal. A result of true therefore means that no
    // refusal was reported, not that the file exists.
    host.FailNext(L"IQorVault::GetFileFromPath", E_QOR_PERMISSION_DENIED);
    EXPECT_FALSE(list.CanAccessVaultPath(local));
    host.FailNext(L"IQorVault::GetFileFromPath", E_FAIL);
    EXPECT_TRUE(list.CanAccessVaultPath(local)) << "any other failure counts as access";
}

TEST_F(FileList, SelectionListLeavesTheRegisteredOutputs)
{
    ASSERT_EQ(Collect(1, {{part, parts, 1, 1, Root() + L"\\Parts\\part.dvxprt", L""}}, false), S_OK);
    const std::wstring output = Root() + L"\\out.pdf";
    // The current source has to be set before an output is registered, because the output is
    // listed under it: below, the output record comes back with the file id of the part.
    list.SetCurrentSource(files[0].get());
    list.RegisterOutput(output, L"Default");
    WriteFileBytes(output, "pdf");  // the CAD application saves it
    ASSERT_EQ(list.Records().size(), 1u);

    // The selection is written from the given files; the run's outputs stay for its report.
    ASSERT_EQ(list.WriteList(instance.Get(), 1, &files), S_OK);
    ASSERT_EQ(list.Records().size(), 1u);
    EXPECT_EQ(list.Records()[0].path, output);
    EXPECT_EQ(list.CountOutputs(false, false), 1);
    ASSERT_EQ(list.WriteList(instance.Get(), 1, nullptr), S_OK);

    std::vector<TaskFileRecord> selection, outputs;
    // The last argument chooses the list: false reads the selection, true the outputs.
    EXPECT_EQ(list.ReadList(instance.Get(), selection, false), S_OK);
    EXPECT_EQ(list.ReadList(instance.Get(), outputs, true), S_OK);
    ASSERT_EQ(selection.size(), 1u);
    EXPECT_EQ(selection[0].fileId, part);
    EXPECT_EQ(selection[0].extra, L"");
    ASSERT_EQ(outputs.size(), 1u);
    EXPECT_EQ(outputs[0].fileId, part);
    EXPECT_EQ(outputs[0].configuration, L"Default");
    // The ids describe the source, so the path of the output itself travels in the extra field.
    EXPECT_EQ(outputs[0].extra, output);
}

TEST_F(FileList, ListReadAndWriteResults)
{
    std::vector<TaskFileRecord> read;
    // Callers that test with SUCCEEDED treat an absent list like an empty one, and only a
    // comparison with S_OK tells them apart.
    EXPECT_EQ(list.ReadList(instance.Get(), read, true), S_FALSE) << "an absent list is no error";
    // The elements are never closed, so the text is present but cannot be parsed, which gives an
    // error and not S_FALSE.
    SetValue(L"__output_list", HostVariant::Text(L"<sels><sel>"));
    EXPECT_EQ(list.ReadList(instance.Get(), read, true), E_POINTER);
    host.FailNext(L"IQorTaskInstance::SetValue", E_ACCESSDENIED);
    EXPECT_EQ(list.WriteList(instance.Get(), 1, nullptr), E_ACCESSDENIED);
}

TEST_F(FileList, VaultVariablesInTheVaultsOrder)
{
    Model().AddVariable(L"Project", 1, 0);
    Model().AddVariable(L"apple", 1, 0);
    Model().AddVariable(L"Axis", 2, 0);
    // The old entry must be gone afterwards, which shows that the list is replaced and not
    // extended.
    std::vector<std::wstring> names = {L"stale"};
    ASSERT_EQ(RaisedCode([&] { ListVaultVariableNames(vault.Get(), names); }), S_OK);
    // This is the order in which the variables were added; sorting with or without case would move
    // Project from the front.
    EXPECT_EQ(names, (std::vector<std::wstring>{L"Project", L"apple", L"Axis"}));

    host.FailNext(L"IQorVariableMgr::GetFirstVariablePosition", E_ACCESSDENIED);
    EXPECT_EQ(RaisedCode([&] { ListVaultVariableNames(vault.Get(), names); }), E_ACCESSDENIED);
    // A null vault raises a code like any other failure, so callers need only one way of handling
    // errors.
    EXPECT_EQ(RaisedCode([&] { ListVaultVariableNames(nullptr, names); }), E_POINTER);
}
