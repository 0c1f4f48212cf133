// The test host's batch utilities: add, check-in, card update, listing, references and get.
#include "HostTestFixture.h"
#include "DiskFiles.h"
#include "QorHostTypeLib.h"

using Microsoft::WRL::ComPtr;
using testhost::HostVariant;
using testhost::VaultModel;

namespace {

class BatchTest : public HostTestFixture {
protected:
    BatchTest()
    {
        RegisterQorHostTypeLib();
        output = host.Model().AddFolder(VaultModel::RootFolderId, L"Output");
        source = host.Model().AddFile(VaultModel::RootFolderId, L"Source.dvxprt", "source");
        vault = host.Vault();
    }

    template <class T>
    ComPtr<T> Utility(QorUtilKind kind)
    {
        ComPtr<IDispatch> utility;
        EXPECT_EQ(vault->CreateUtility(kind, &utility), S_OK);
        ComPtr<T> typed;
        EXPECT_EQ(utility.As(&typed), S_OK);
        return typed;
    }

    // A pair array kept accessed while it is handed over, as the add-ins' record arrays are.
    static SAFEARRAY* Pairs(std::initializer_list<QorIdPairRecord> pairs, void** data)
    {
        IRecordInfo* info = nullptr;
        GetRecordInfoFromGuids(LIBID_QorHostLib, 5, 21, 9, __uuidof(QorIdPairRecord), &info);
        SAFEARRAY* array = SafeArrayCreateVectorEx(VT_RECORD, 0, static_cast<ULONG>(pairs.size()), info);
        info->Release();
        SafeArrayAccessData(array, data);
        std::copy(pairs.begin(), pairs.end(), static_cast<QorIdPairRecord*>(*data));
        return array;
    }

    std::wstring OutputPath() const { return root.Path() + L"\\Output"; }

    long output = 0;
    long source = 0;
    ComPtr<IQorVault> vault;
};

TEST_F(BatchTest, AddedFilesAreCheckedOutUntilTheCheckInMakesVersionOne)
{
    testhost::WriteBytes(OutputPath() + L"\\Part.pdf", "pdf");
    testhost::WriteBytes(root.Path() + L"\\Temp.pdf", "renamed");
    host.Model().AddFile(output, L"Existing.pdf", "old");
    testhost::WriteBytes(OutputPath() + L"\\Existing.pdf", "new");
    ComPtr<IQorBatchAdd> add = Utility<IQorBatchAdd>(QorUtil_BatchAdd);
    Text folder(OutputPath().c_str());
    Text inPlace((OutputPath() + L"\\Part.pdf").c_str());
    Text elsewhere((root.Path() + L"\\Temp.pdf").c_str());
    Text newName(L"Renamed.pdf");
    Text existing((OutputPath() + L"\\Existing.pdf").c_str());
    ASSERT_EQ(add->AddFileFromPath(inPlace, folder, 0, nullptr, 0), S_OK);
    ASSERT_EQ(add->AddFileFromPath(elsewhere, folder, 0, newName, 64), S_OK);
    ASSERT_EQ(add->AddFileFromPath(existing, folder, 0, nullptr, 0), S_OK);
    SAFEARRAY* rows = nullptr;
    EXPECT_EQ(add->CommitAdd(0, &rows, 0, 0, 2), E_INVALIDARG) << "the count must match the files added";
    ASSERT_EQ(add->CommitAdd(0, &rows, 0, 0, 3), S_OK);
    ASSERT_EQ(rows->rgsabound[0].cElements, 3u);
    auto* row = static_cast<BatchAddResultRecord*>(rows->pvData);
    EXPECT_EQ(row[0].result, S_OK);
    EXPECT_EQ(row[0].folderId, output);
    EXPECT_STREQ(row[1].path, (OutputPath() + L"\\Renamed.pdf").c_str());
    EXPECT_EQ(row[2].result, testhost::kQorNameAlreadyExists);
    long added = row[0].fileId;
    long renamed = row[1].fileId;
    SafeArrayDestroy(rows);
    EXPECT_EQ(GetFileAttributesW((root.Path() + L"\\Temp.pdf").c_str()), INVALID_FILE_ATTRIBUTES)
        << "flag 64 moves the local file to its new name";
    EXPECT_EQ(testhost::ReadBytes(OutputPath() + L"\\Renamed.pdf"), "renamed");
    EXPECT_EQ(host.Model().File(added).checkedOutUserId, host.Model().loggedInUserId);

    ComPtr<IQorBatchCheckIn> checkIn = Utility<IQorBatchCheckIn>(QorUtil_BatchCheckIn);
    void* data = nullptr;
    SAFEARRAY* pairs = Pairs({{added, output}, {renamed, output}}, &data);
    Text comment(L"DRAVEX Task Add-in");
    VARIANT tree;
    ASSERT_EQ(checkIn->SetComment(comment), S_OK);
    ASSERT_EQ(checkIn->AddSelection(vault.Get(), pairs), S_OK) << "an array still accessed is only read";
    ASSERT_EQ(checkIn->CreateTree(0, 1, 0, &tree), S_OK);
    ASSERT_EQ(checkIn->CheckIn(0, 0), S_OK);
    SafeArrayUnaccessData(pairs);
    EXPECT_EQ(SafeArrayDestroy(pairs), S_OK) << "the caller's array";
    const testhost::FileRecord& file = host.Model().File(added);
    EXPECT_EQ(file.checkedOutUserId, 0);
    ASSERT_EQ(file.versions.size(), 1u) << "the first check-in of an added file is version 1";
    EXPECT_EQ(file.versions[0].comment, L"DRAVEX Task Add-in");
}

TEST_F(BatchTest, CardUpdateWritesWhatItMayAndReportsTheRest)
{
    long title = host.Model().AddVariable(L"Title", QorVariable_Text, 0);
    long stamp = host.Model().AddVariable(L"Stamp", QorVariable_Text, 0x4);
    long locked = host.Model().AddFile(output, L"Locked.pdf", "");
    host.Model().CheckOut(locked, output, host.Model().loggedInUserId, host.Model().computerName);
    ComPtr<IQorBatchCardUpdateFolders> update = Utility<IQorBatchCardUpdateFolders>(QorUtil_BatchCardUpdate);
    ComPtr<IQorBatchCardUpdate> base;
    ASSERT_EQ(update.As(&base), S_OK);
    EXPECT_EQ(static_cast<IQorBatchCardUpdate*>(update.Get()), base.Get()) << "one pointer for both";

    struct Case {
        const char* why;
        long fileId;
        long variableId;
        HRESULT expected;
    } cases[] = {
        {"a checked-out file", locked, title, S_OK},
        {"a file not checked out", source, title, testhost::kQorFileNotLockedByYou},
        {"a variable written without check-out", source, stamp, S_OK},
        {"an unknown variable", locked, 99, testhost::kQorVariableNotFound},
        {"an unknown file", 4242, title, testhost::kQorFileNotFound},
    };
    for (const Case& c : cases)
        ASSERT_EQ(base->SetFileValue(c.fileId, c.variableId, HostVariant::Text(L"v").get(), nullptr, 1), S_OK) << c.why;
    SAFEARRAY* errors = nullptr;
    ASSERT_EQ(base->Commit(&errors, nullptr), S_OK) << "the count pointer may be null";
    std::vector<CardUpdateErrorRecord> reported(static_cast<CardUpdateErrorRecord*>(errors->pvData),
                                                static_cast<CardUpdateErrorRecord*>(errors->pvData) +
                                                    errors->rgsabound[0].cElements);
    SafeArrayDestroy(errors);
    size_t next = 0;
    for (const Case& c : cases) {
        if (c.expected == S_OK) {
            EXPECT_NE(host.Model().CardValue(c.fileId, c.variableId == title ? L"Title" : L"Stamp", L""), nullptr) << c.why;
            continue;
        }
        ASSERT_LT(next, reported.size()) << c.why;
        EXPECT_EQ(reported[next].fileId, c.fileId) << c.why;
        EXPECT_EQ(reported[next].result, c.expected) << c.why;
        ++next;
    }
    EXPECT_EQ(next, reported.size());
}

TEST_F(BatchTest, ListingGivesTheLatestVersionOfVaultFilesOnly)
{
    host.Model().AddVersion(source, "v2", L"");
    ComPtr<IQorBatchListing> listing = Utility<IQorBatchListing>(QorUtil_BatchListing);
    for (std::wstring path : {root.Path() + L"\\Source.dvxprt", root.Path() + L"\\Local.txt"}) {
        VARIANT value;
        value.vt = VT_BSTR;
        value.bstrVal = SysAllocString(path.c_str());
        ASSERT_EQ(listing->AddFile(value, 0.0, 0, 0), S_OK);
        VariantClear(&value);
    }
    Text noColumns(L"");
    SAFEARRAY* rows = nullptr;
    ASSERT_EQ(listing->CreateList(noColumns), S_OK);
    ASSERT_EQ(listing->GetList(&rows), S_OK);
    ASSERT_EQ(rows->rgsabound[0].cElements, 1u);
    auto* row = static_cast<ListingRowRecord*>(rows->pvData);
    EXPECT_EQ(row->fileId, source);
    EXPECT_EQ(row->folderId, VaultModel::RootFolderId);
    EXPECT_EQ(row->version, 2);
    EXPECT_EQ(SafeArrayDestroy(rows), S_OK);
}

TEST_F(BatchTest, ListingColumnsGiveTextsAndTheReferencedFiles)
{
    long assembly = host.Model().AddFile(output, L"Frame.dvxasm", "");
    host.Model().references.push_back(testhost::ReferenceRecord{assembly, source, VaultModel::RootFolderId});
    ComPtr<IQorBatchListingColumns> listing = Utility<IQorBatchListingColumns>(QorUtil_BatchListing);
    ComPtr<IQorBatchListing> plain;
    EXPECT_EQ(listing.As(&plain), S_OK) << "one utility answers both listing interfaces";
    VARIANT path;
    path.vt = VT_BSTR;
    path.bstrVal = SysAllocString((OutputPath() + L"\\Frame.dvxasm").c_str());
    Text configuration(L"Default");
    ASSERT_EQ(listing->AddFile(path, 0.0, 0, configuration, 1), S_OK);
    VariantClear(&path);
    Text columns(L"\n#QorCol_Name\n#QorCol_Path\n#QorCol_Configuration\n#QorCol_ParentFileID"
                 L"\n#QorCol_ParentFileConfiguration\n#QorCol_QorListRetFileFlag\n#QorCol_AttachedVersion");
    SAFEARRAY* columnRecords = nullptr;
    ASSERT_EQ(listing->CreateList(columns, 14, &columnRecords, 0), S_OK);
    ASSERT_EQ(columnRecords->rgsabound[0].cElements, 7u);
    const long kinds[] = {1, 5, 21, 28, 29, 30, 10000};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(static_cast<ListingColumnRecord*>(columnRecords->pvData)[i].columnKind, kinds[i]);
    SafeArrayDestroy(columnRecords);

    SAFEARRAY* rows = nullptr;
    ASSERT_EQ(listing->GetList(&rows), S_OK);
    ASSERT_EQ(rows->rgsabound[0].cElements, 2u) << "the assembly, then the file it references";
    auto* row = static_cast<ListingRowRecord*>(rows->pvData);
    auto cell = [&](int r, int c) { return std::wstring(static_cast<BSTR*>(row[r].columns.parray->pvData)[c]); };
    EXPECT_EQ(row[0].fileId, assembly);
    EXPECT_EQ(cell(0, 0), L"Frame.dvxasm");
    EXPECT_EQ(cell(0, 2), L"Default");
    EXPECT_EQ(cell(0, 3), L"0");
    EXPECT_EQ(row[1].fileId, source);
    EXPECT_EQ(cell(1, 3), std::to_wstring(assembly));
    EXPECT_EQ(cell(1, 4), L"Default");
    EXPECT_EQ(cell(1, 6), L"1");
    EXPECT_EQ(SafeArrayDestroy(rows), S_OK);
}

TEST_F(BatchTest, ReferencesAreStoredOnCommit)
{
    long pdf = host.Model().AddFile(output, L"Source.pdf", "");
    ComPtr<IQorBatchReferences> references = Utility<IQorBatchReferences>(QorUtil_BatchReferences);
    VARIANT_BOOL needsCommit = VARIANT_TRUE;
    ASSERT_EQ(references->Prepare(0, &needsCommit), S_OK);
    EXPECT_EQ(needsCommit, VARIANT_FALSE) << "nothing added yet";
    void* data = nullptr;
    SAFEARRAY* pairs = Pairs({{source, VaultModel::RootFolderId}}, &data);
    ASSERT_EQ(references->AddReferences(pdf, pairs), S_OK);
    SafeArrayUnaccessData(pairs);
    SafeArrayDestroy(pairs);
    ASSERT_EQ(references->Prepare(0, &needsCommit), S_OK);
    EXPECT_EQ(needsCommit, VARIANT_TRUE);
    EXPECT_TRUE(host.Model().references.empty()) << "not before Commit";
    ASSERT_EQ(references->Commit(), S_OK);
    ASSERT_EQ(host.Model().references.size(), 1u);
    EXPECT_EQ(host.Model().references[0].fileId, pdf);
    EXPECT_EQ(host.Model().references[0].sourceFileId, source);
}

TEST_F(BatchTest, GetWritesTheLocalCopies)
{
    host.Model().AddVersion(source, "v2", L"");
    ComPtr<IQorBatchGet> get = Utility<IQorBatchGet>(QorUtil_BatchGet);
    VARIANT latest;
    latest.vt = VT_I4;
    latest.lVal = 0;
    ASSERT_EQ(get->AddFile(vault.Get(), source, VaultModel::RootFolderId, latest), S_OK);
    ASSERT_EQ(get->Prepare(0, VARIANT_FALSE), S_OK);
    ASSERT_EQ(get->GetFiles(0, 0), S_OK);
    EXPECT_EQ(testhost::ReadBytes(root.Path() + L"\\Source.dvxprt"), "v2");
}

TEST_F(BatchTest, VariableManagerUtilityIsTheVaultsManager)
{
    host.Model().AddVariable(L"Title", QorVariable_Text, 0);
    ComPtr<IQorVariableMgr> manager = Utility<IQorVariableMgr>(QorUtil_VariableManager);
    ComPtr<IQorPosition> position;
    ASSERT_EQ(manager->GetFirstVariablePosition(&position), S_OK);
    ComPtr<IQorVariable> variable;
    ASSERT_EQ(manager->GetNextVariable(position.Get(), &variable), S_OK);
    ASSERT_EQ(manager->GetNextVariable(position.Get(), &variable), S_FALSE) << "past the end: S_FALSE";
    EXPECT_EQ(variable, nullptr);
}

} // namespace
