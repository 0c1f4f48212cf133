// The test host's vault: paths, lookups that answer S_FALSE for absent, object identity and walks.
#include "HostTestFixture.h"
#include <vector>
#include "DiskFiles.h"

using Microsoft::WRL::ComPtr;
using testhost::VaultModel;

namespace {

// Builds a small vault for each test: the folder Projects under the root and in it the file
// Part.sldprt, whose version 1 holds the bytes "v1". The tests change the vault through
// host.Model() and look at the outcome through the COM interfaces, so both sides have to agree.
// Ids are kept from the model and never written as fixed numbers.
class VaultTest : public HostTestFixture {
protected:
    VaultTest()
    {
        projects = host.Model().AddFolder(VaultModel::RootFolderId, L"Projects");
        part = host.Model().AddFile(projects, L"Part.sldprt", "v1");
        vault = host.Vault();
    }

    std::wstring RootPath() const { return root.Path(); }

    long projects = 0;
    long part = 0;
    // Held for the whole test, so it counts as one live object of the host until it is reset.
    ComPtr<IQorVault> vault;
};

TEST_F(VaultTest, RootFolderPathHasNoTrailingSeparator)
{
    // A second host on the same directory, given the path with a backslash at its end. The path it
    // reports has to equal the one without.
    testhost::TestHost withSeparator(root.Path() + L"\\");
    BSTR path = nullptr;
    ASSERT_EQ(withSeparator.Vault()->GetRootFolderPath(&path), S_OK);
    EXPECT_EQ(Take(path), RootPath());
}

TEST_F(VaultTest, LookupsByPath)
{
    std::wstring partPath = RootPath() + L"\\Projects\\Part.sldprt";
    // A file on disk that the vault does not hold is not a vault file.
    CreateDirectoryW((RootPath() + L"\\Local").c_str(), nullptr);
    testhost::WriteBytes(RootPath() + L"\\Projects\\Loose.txt", "x");
    // Each path goes through both lookups, and file and folder are the results expected of them.
    // No row has S_OK in both, since a path names either a file or a folder.
    struct Case {
        const char* why;
        std::wstring path;
        HRESULT file;
        HRESULT folder;
    } cases[] = {
        {"a vault file", partPath, S_OK, S_FALSE},
        {"paths compare ignoring case", RootPath() + L"\\PROJECTS\\part.SLDPRT", S_OK, S_FALSE},
        {"a vault folder", RootPath() + L"\\Projects", S_FALSE, S_OK},
        {"a vault folder with a trailing separator", RootPath() + L"\\Projects\\", S_FALSE, S_OK},
        {"the root folder", RootPath(), S_FALSE, S_OK},
        {"a local file beside vault files", RootPath() + L"\\Projects\\Loose.txt", S_FALSE, S_FALSE},
        {"a local folder under the root", RootPath() + L"\\Local", S_FALSE, S_FALSE},
        {"nothing at all", L"C:\\nowhere\\x.txt", S_FALSE, S_FALSE},
        {"an empty path", L"", S_FALSE, S_FALSE},
    };
    for (const Case& c : cases) {
        Text path(c.path.c_str());
        // Start as non-null values that are no objects, so finding null afterwards proves that the
        // lookup wrote its outputs even when it found nothing.
        IQorFile* file = reinterpret_cast<IQorFile*>(1);
        IQorFolder* folder = reinterpret_cast<IQorFolder*>(1);
        EXPECT_EQ(vault->GetFileFromPath(path, &file, &folder), c.file) << c.why;
        EXPECT_EQ(file != nullptr, c.file == S_OK) << c.why;
        // The second output is the folder that holds the file, so it goes with the file's result
        // and not with c.folder.
        EXPECT_EQ(folder != nullptr, c.file == S_OK) << c.why;
        if (file) {
            long id = 0, folderId = 0;
            file->GetId(&id);
            folder->GetId(&folderId);
            EXPECT_EQ(id, part) << c.why;
            EXPECT_EQ(folderId, projects) << c.why;
            file->Release();
            folder->Release();
        }
        // The same non-null start as above, for the folder lookup.
        IQorFolder* found = reinterpret_cast<IQorFolder*>(1);
        EXPECT_EQ(vault->GetFolderFromPath(path, &found), c.folder) << c.why;
        EXPECT_EQ(found != nullptr, c.folder == S_OK) << c.why;
        if (found)
            found->Release();
    }
}

TEST_F(VaultTest, GetFileFromPathTakesNoFolderPointer)
{
    Text path((RootPath() + L"\\Projects\\Part.sldprt").c_str());
    ComPtr<IQorFile> file;
    // The folder output is optional: with a null pointer the lookup still succeeds and hands over
    // just the file.
    EXPECT_EQ(vault->GetFileFromPath(path, &file, nullptr), S_OK);
    EXPECT_NE(file, nullptr);
}

TEST_F(VaultTest, OneObjectAnswersEveryVaultInterface)
{
    ComPtr<IUnknown> identity;
    ASSERT_EQ(vault.As(&identity), S_OK);
    // The extended and newer vault interfaces add no methods and IDispatch is the base of all
    // three, so one vtable can serve every identifier in this list.
    const IID* sameSlots[] = {&IID_IQorVault, &IID_IQorVaultExtended, &IID_IQorVaultNewer, &IID_IDispatch};
    for (const IID* iid : sameSlots) {
        ComPtr<IUnknown> other;
        ASSERT_EQ(vault->QueryInterface(*iid, reinterpret_cast<void**>(other.GetAddressOf())), S_OK);
        // Compares the raw pointers that QueryInterface handed out, which is stricter than COM
        // identity: two different pointers to the same object would fail here.
        EXPECT_EQ(other.Get(), static_cast<IUnknown*>(vault.Get())) << "one slot order for every vault identifier";
    }
    // The manager interfaces have methods of their own in the same slots, so their pointers may
    // differ from the vault's. They are therefore compared by identity.
    const IID* managers[] = {&IID_IQorUserMgr, &IID_IQorUserMgrExtended, &IID_IQorVariableMgr, &IID_IQorWorkflowMgr};
    for (const IID* iid : managers) {
        ComPtr<IUnknown> manager;
        ASSERT_EQ(vault->QueryInterface(*iid, reinterpret_cast<void**>(manager.GetAddressOf())), S_OK);
        ComPtr<IUnknown> back;
        // COM requires that a query for IUnknown gives the same pointer for the same object,
        // whichever interface it starts from.
        ASSERT_EQ(manager.As(&back), S_OK);
        EXPECT_EQ(back.Get(), identity.Get()) << "the managers are the vault itself";
    }
    ComPtr<IQorFile> unrelated;
    EXPECT_EQ(vault.As(&unrelated), E_NOINTERFACE);
    EXPECT_EQ(unrelated, nullptr);
}

TEST_F(VaultTest, FileAnswersMoverAndCheckOutInfoWithOnePointer)
{
    ComPtr<IDispatch> object;
    ASSERT_EQ(vault->GetObject(QorObject_File, part, &object), S_OK);
    ComPtr<IQorFile> file;
    ComPtr<IQorFileMover> mover;
    ComPtr<IQorFileCheckOutInfo> info;
    ASSERT_EQ(object.As(&file), S_OK);
    ASSERT_EQ(object.As(&mover), S_OK);
    ASSERT_EQ(object.As(&info), S_OK);
    // The cast compiles because the mover derives from IQorFile. Equal pointers mean that a caller
    // may use any of the three for the file's own methods.
    EXPECT_EQ(static_cast<IQorFile*>(mover.Get()), file.Get());
    EXPECT_EQ(static_cast<IQorFile*>(info.Get()), file.Get());
}

TEST_F(VaultTest, GetObjectAnswersSFalseForNoSuchObject)
{
    // Kind and id are looked up together. A valid id under the wrong kind is an ordinary miss with
    // S_FALSE, while a kind the host does not know is the caller's mistake and gives E_INVALIDARG.
    struct Case {
        const char* why;
        long kind;
        long id;
        HRESULT expected;
    } cases[] = {
        {"a file", QorObject_File, part, S_OK},
        {"a folder", QorObject_Folder, projects, S_OK},
        {"a folder id asked as a file", QorObject_File, projects, S_FALSE},
        {"a file id asked as a folder", QorObject_Folder, part, S_FALSE},
        {"folder 0", QorObject_Folder, 0, S_FALSE},
        {"an unknown kind", 7, part, E_INVALIDARG},
    };
    for (const Case& c : cases) {
        IDispatch* object = reinterpret_cast<IDispatch*>(1);
        EXPECT_EQ(vault->GetObject(c.kind, c.id, &object), c.expected) << c.why;
        EXPECT_EQ(object != nullptr, c.expected == S_OK) << c.why;
        if (object)
            object->Release();
    }
}

// Walks end on IsNull's flag; the result is S_OK while items remain except on the workflow lists.
TEST_F(VaultTest, WalksOverFolderContents)
{
    long drawings = host.Model().AddFolder(projects, L"Drawings");
    // Sorts before Part.sldprt by name but is added after it, so the expected order of part and
    // then assembly shows a walk in the order of adding.
    long assembly = host.Model().AddFile(projects, L"Asm.sldasm", "");
    ComPtr<IDispatch> object;
    ASSERT_EQ(vault->GetObject(QorObject_Folder, projects, &object), S_OK);
    ComPtr<IQorFolder> folder;
    ASSERT_EQ(object.As(&folder), S_OK);

    ComPtr<IQorPosition> position;
    ASSERT_EQ(folder->GetFirstFilePosition(&position), S_OK);
    std::vector<long> files;
    for (;;) {
        // Starts as true, so a call that left the flag alone would end the walk and fail the
        // comparison after the loop.
        VARIANT_BOOL atEnd = VARIANT_TRUE;
        HRESULT hr = position->IsNull(&atEnd);
        // Both codes are success codes, so SUCCEEDED cannot end the loop. The flag has to.
        EXPECT_EQ(hr, atEnd ? S_FALSE : S_OK);
        if (atEnd)
            break;
        ComPtr<IQorFile> file;
        // Moves the position on by one file. ASSERT leaves the test when it fails, so a position
        // that does not advance cannot keep the loop running on errors.
        ASSERT_EQ(folder->GetNextFile(position.Get(), &file), S_OK);
        long id = 0;
        file->GetId(&id);
        files.push_back(id);
    }
    EXPECT_EQ(files, (std::vector<long>{part, assembly}));
    ComPtr<IQorFile> past;
    EXPECT_EQ(folder->GetNextFile(position.Get(), &past), S_FALSE) << "past the end: S_FALSE and null";
    EXPECT_EQ(past, nullptr);

    ComPtr<IQorPosition> subfolders;
    ASSERT_EQ(folder->GetFirstSubFolderPosition(&subfolders), S_OK);
    ComPtr<IQorFolder> sub;
    // Takes the only subfolder, which leaves this position at its end.
    ASSERT_EQ(folder->GetNextSubFolder(subfolders.Get(), &sub), S_OK);
    long id = 0;
    sub->GetId(&id);
    EXPECT_EQ(id, drawings);
    ComPtr<IQorFile> wrongList;
    // The position is at its end by now, yet the answer is E_INVALIDARG and not the S_FALSE of a
    // finished walk: the kind of list is checked before the end.
    EXPECT_EQ(folder->GetNextFile(subfolders.Get(), &wrongList), E_INVALIDARG) << "a subfolder position is no file position";
}

TEST_F(VaultTest, WorkflowPositionsAnswerSFalseWhileStatesRemain)
{
    long workflow = host.Model().AddWorkflow(L"Release");
    host.Model().AddState(workflow, L"Draft");
    ComPtr<IQorWorkflowMgr> manager;
    ASSERT_EQ(vault.As(&manager), S_OK);
    ComPtr<IQorPosition> position;
    ASSERT_EQ(manager->GetFirstWorkflowPosition(&position), S_OK);
    VARIANT_BOOL atEnd = VARIANT_TRUE;
    // The reverse of the folder walk: S_FALSE while a workflow remains and S_OK at the end. Only
    // the flag means the same for both kinds of position, so shared code has to go by it.
    EXPECT_EQ(position->IsNull(&atEnd), S_FALSE);
    EXPECT_EQ(atEnd, VARIANT_FALSE);
    ComPtr<IQorWorkflow> found;
    // The vault has one workflow, so a single step reaches the end.
    ASSERT_EQ(manager->GetNextWorkflow(position.Get(), &found), S_OK);
    EXPECT_EQ(position->IsNull(&atEnd), S_OK);
    EXPECT_EQ(atEnd, VARIANT_TRUE);
}

TEST_F(VaultTest, CheckOutCheckInAndLocalCopies)
{
    ComPtr<IDispatch> object;
    ASSERT_EQ(vault->GetObject(QorObject_File, part, &object), S_OK);
    ComPtr<IQorFile> file;
    ASSERT_EQ(object.As(&file), S_OK);
    std::wstring path = RootPath() + L"\\Projects\\Part.sldprt";

    // Tried before the check-out, because checking in needs a lock held by the logged-in user.
    EXPECT_EQ(file->CheckIn(0, nullptr, CheckIn_Unlock, 0), testhost::kQorFileNotLockedByYou) << "not checked out";
    ASSERT_EQ(file->CheckOut(projects, 0, 0), S_OK);
    long user = 0, folderId = 0;
    file->GetCheckedOutUserId(&user);
    file->GetCheckedOutFolderId(&folderId);
    EXPECT_EQ(user, host.Model().loggedInUserId);
    EXPECT_GE(user, 2) << "user ids start at 2";
    EXPECT_EQ(folderId, projects);
    BSTR computer = nullptr;
    file->GetCheckedOutComputer(&computer);
    EXPECT_EQ(Take(computer), host.Model().computerName);

    // Changes the local copy at the file's vault path. The check-in below takes its bytes from
    // there, as the later read of "v2" shows.
    testhost::WriteBytes(path, "v2");
    Text comment(L"second");
    // Creates version 2 on top of version 1, and the unlock flag ends the check-out in the same
    // call.
    ASSERT_EQ(file->CheckIn(0, comment, CheckIn_Unlock, 0), S_OK);
    long version = 0;
    file->GetCurrentVersion(&version);
    EXPECT_EQ(version, 2);
    VARIANT_BOOL checkedOut = VARIANT_TRUE;
    file->IsCheckedOut(&checkedOut);
    EXPECT_EQ(checkedOut, VARIANT_FALSE);

    // Version 1 back into the local copy: by folder id, then the latest by the file's own path.
    VARIANT v1, folderById, latest, folderByPath;
    v1.vt = VT_I4;
    v1.lVal = 1;
    folderById.vt = VT_I4;
    folderById.lVal = projects;
    // Version 0 asks for the latest version, which is 2 at this point.
    latest.vt = VT_I4;
    latest.lVal = 0;
    // The folder argument takes two forms: a number is a folder id, a text is the path of the file
    // itself.
    folderByPath.vt = VT_BSTR;
    folderByPath.bstrVal = SysAllocString(path.c_str());
    // The local copy holds "v2" at this point, so reading "v1" proves that it was overwritten. The
    // next fetch turns it back, so its "v2" is not a leftover either.
    ASSERT_EQ(file->GetLocalCopy(0, v1, folderById, 1, nullptr), S_OK);
    EXPECT_EQ(testhost::ReadBytes(path), "v1");
    ASSERT_EQ(file->GetLocalCopy(0, latest, folderByPath, 1, nullptr), S_OK);
    EXPECT_EQ(testhost::ReadBytes(path), "v2");
    // The root is a real folder but does not hold this file, so the call is refused and no copy is
    // made there.
    folderById.lVal = VaultModel::RootFolderId;
    EXPECT_EQ(file->GetLocalCopy(0, latest, folderById, 1, nullptr), E_INVALIDARG) << "another folder";
    // Frees the allocated path. The other variants hold plain integers and need no clearing.
    VariantClear(&folderByPath);

    // The check-out is made in the model under another user, behind the back of the file object
    // fetched earlier. The object still reports it, so it reads the current state at each call.
    host.Model().CheckOut(part, projects, host.Model().AddUser(L"Other"), L"ELSEWHERE");
    EXPECT_EQ(file->CheckOut(projects, 0, 0), testhost::kQorLockedByAnotherUser);
}

TEST_F(VaultTest, CardValuesByVariableAndConfiguration)
{
    // The value under the empty configuration name is the file's own. "Default" is a separate
    // value beside it, and neither replaces the other.
    host.Model().SetCardValue(part, L"Description", L"", testhost::HostVariant::Text(L"Bracket"));
    host.Model().SetCardValue(part, L"Description", L"Default", testhost::HostVariant::Text(L"Bracket, default"));
    ComPtr<IDispatch> object;
    ASSERT_EQ(vault->GetObject(QorObject_File, part, &object), S_OK);
    ComPtr<IQorFile> file;
    ASSERT_EQ(object.As(&file), S_OK);
    ComPtr<IQorCardVariables> values;
    ASSERT_EQ(file->GetCardVariables(nullptr, &values), S_OK);
    // The last row matters most: a configuration without a value of its own does not fall back to
    // the file's "Bracket".
    struct Case {
        const char* why;
        const wchar_t* name;
        const wchar_t* configuration;
        const wchar_t* expected;  // null: VT_EMPTY
    } cases[] = {
        {"the file's value; a null configuration is \"\"", L"Description", nullptr, L"Bracket"},
        {"names ignore case", L"DESCRIPTION", L"", L"Bracket"},
        {"a configuration's own value", L"Description", L"Default", L"Bracket, default"},
        {"no value: success with VT_EMPTY", L"Number", L"", nullptr},
        {"no value in another configuration", L"Description", L"Other", nullptr},
    };
    for (const Case& c : cases) {
        Text name(c.name);
        Text configuration(c.configuration);
        VARIANT value;
        VariantInit(&value);
        // Passes a real null pointer when the row has none, so that null and an empty text are
        // both tried and have to give the same value.
        ASSERT_EQ(values->GetValue(name, c.configuration ? static_cast<BSTR>(configuration) : nullptr, &value), S_OK)
            << c.why;
        if (c.expected) {
            ASSERT_EQ(value.vt, VT_BSTR) << c.why;
            EXPECT_STREQ(value.bstrVal, c.expected) << c.why;
        } else {
            // An absent card value is S_OK with an empty variant, unlike the task properties,
            // which answer S_FALSE. The caller has to look at the type.
            EXPECT_EQ(value.vt, VT_EMPTY) << c.why;
        }
        VariantClear(&value);
    }
    ComPtr<IQorCardVariablesExtended> extended;
    ComPtr<IQorVersionValues> versionValues;
    // The extended and version interfaces are asked of the same values object, as a caller would
    // get them.
    EXPECT_EQ(values.As(&extended), S_OK);
    EXPECT_EQ(values.As(&versionValues), S_OK);
}

TEST_F(VaultTest, VersionValuesGiveTheDefinedVariablesAndTheVersionsState)
{
    // Defines only Description. The value stored under "Undefined" further down has no variable,
    // so the array must hold one element although two values were set.
    long description = host.Model().AddVariable(L"Description", QorVariable_Text, 0);
    long workflow = host.Model().AddWorkflow(L"Release");
    host.Model().File(part).stateId = host.Model().AddState(workflow, L"Approved");
    // The versions are stored from index 0, so this entry is version 1, the one asked for below.
    host.Model().File(part).versions[0].revision = L"A";
    host.Model().SetCardValue(part, L"Description", L"Default", testhost::HostVariant::Text(L"Bracket"));
    host.Model().SetCardValue(part, L"Undefined", L"", testhost::HostVariant::Int(1));
    ComPtr<IDispatch> object;
    ASSERT_EQ(vault->GetObject(QorObject_File, part, &object), S_OK);
    ComPtr<IQorFile> file;
    ASSERT_EQ(object.As(&file), S_OK);
    ComPtr<IQorCardVariables> values;
    ASSERT_EQ(file->GetCardVariables(nullptr, &values), S_OK);
    ComPtr<IQorVersionValues> versionValues;
    ASSERT_EQ(values.As(&versionValues), S_OK);
    VARIANT version;
    version.vt = VT_I4;
    version.lVal = 1;
    SAFEARRAY* array = nullptr;
    VersionInfoRecord info = {};
    EXPECT_EQ(versionValues->GetVersionValues(version, VaultModel::RootFolderId, &array, &info), E_INVALIDARG)
        << "the file is not in that folder";
    // The same request with the folder that holds the file. On success the caller owns the array
    // and the texts in info.
    ASSERT_EQ(versionValues->GetVersionValues(version, projects, &array, &info), S_OK);
    ASSERT_EQ(array->rgsabound[0].cElements, 1u) << "only values of defined variables";
    auto* record = static_cast<VersionValueRecord*>(array->pvData);
    EXPECT_EQ(record->variableId, description);
    EXPECT_STREQ(record->configuration, L"Default");
    EXPECT_STREQ(record->value.bstrVal, L"Bracket");
    // Destroying the array clears each record through its record info, which frees the texts in
    // it.
    EXPECT_EQ(SafeArrayDestroy(array), S_OK);
    EXPECT_EQ(info.version, 1);
    // The texts in info are not part of the array, so destroying the array has not freed them and
    // they are taken one by one.
    EXPECT_EQ(Take(info.revision), L"A");
    EXPECT_EQ(Take(info.workflowState), L"Approved");
}

TEST_F(VaultTest, ObjectsKeepTheHostAliveAndAreCounted)
{
    // Traced through the test: 1 for the vault, 2 once the file object exists, 1 again when its
    // ComPtr leaves the block, and 0 after the reset. A leaked file object would leave 1 at the
    // end.
    EXPECT_EQ(host.LiveObjects(), 1) << "the vault the fixture holds";
    {
        ComPtr<IDispatch> object;
        vault->GetObject(QorObject_File, part, &object);
        EXPECT_EQ(host.LiveObjects(), 2);
    }
    vault.Reset();
    EXPECT_EQ(host.LiveObjects(), 0);
}

} // namespace
