// The print dialog's listing through the test vault: what it adds, the columns and flags it asks for, the ids
// it keeps, and the dates of the local files.
#include "HostTestFixture.h"
#include "CommandItems.h"
#include "DiskFiles.h"
#include "QorHostTypeLib.h"
#include "print/PrintListing.h"

using testhost::VaultModel;

namespace {

class PrintListingTest : public HostTestFixture {
protected:
    PrintListingTest()
    {
        RegisterQorHostTypeLib();
        folder = host.Model().AddFolder(VaultModel::RootFolderId, L"Parts");
        assembly = host.Model().AddFile(VaultModel::RootFolderId, L"Frame.dvxasm", "asm");
        part = host.Model().AddFile(folder, L"Bolt.dvxprt", "prt");
        host.Model().AddVersion(part, "prt 2", L"");
        host.Model().references.push_back(testhost::ReferenceRecord{assembly, part, folder, 1});
    }

    // The command's array: the assembly as a file and the folder of parts.
    SAFEARRAY* Files()
    {
        TypedSafeArray<CommandFileRecord> files(2);
        const testhost::CommandItem file = testhost::FileItem(host, 44, assembly);
        files[0].objectId = assembly;
        files[0].folderId = VaultModel::RootFolderId;
        files[0].path = SysAllocString(file.path.c_str());
        files[0].objectKind = 1;
        files[1].objectId = folder;
        files[1].objectKind = 2;
        return files.Detach();
    }

    long folder = 0, assembly = 0, part = 0;
};

TEST_F(PrintListingTest, ListsTheCommandsFilesAndFoldersWithTheirReferences)
{
    struct Case {
        bool latest;
        const wchar_t* flags;
        LONG partVersion;  // of the referenced part: the latest, or the one the assembly was saved with
    } cases[] = {{true, L"14", 2}, {false, L"30", 1}};
    for (const Case& c : cases) {
        host.ClearCalls();
        TypedSafeArray<CommandFileRecord> files(TypedSafeArray<CommandFileRecord>::Attach{}, Files(), true);
        PrintUIItems items;
        items.fileIds = {999};
        TypedSafeArray<ListingColumnRecord> columns(TypedSafeArray<ListingColumnRecord>::Attach{}, nullptr, true);
        TypedSafeArray<ListingRowRecord> rows(TypedSafeArray<ListingRowRecord>::Attach{}, nullptr, true);
        RunPrintListing(host.Vault().Get(), files.Array(), c.latest, items, columns, rows);

        EXPECT_EQ(items.fileIds, std::set<LONG>{assembly}) << "the ids are those of this command";
        EXPECT_EQ(items.folderIds, std::set<LONG>{folder});
        auto added = host.CallsTo(L"IQorBatchListingColumns::AddFile");
        ASSERT_EQ(added.size(), 1u);
        EXPECT_NE(added[0].args[1], std::to_wstring(0.0)) << "the local file's date";
        EXPECT_EQ(added[0].args[4], L"1");
        auto folders = host.CallsTo(L"IQorBatchListingColumns::AddFolder");
        ASSERT_EQ(folders.size(), 1u);
        auto created = host.CallsTo(L"IQorBatchListingColumns::CreateList");
        ASSERT_EQ(created.size(), 1u);
        EXPECT_EQ(created[0].args[1], c.flags);
        ASSERT_EQ(columns.Count(), 7u);
        EXPECT_EQ(columns[6].columnKind, 10000);

        items.Build(columns.Data(), columns.Count(), rows.Data(), rows.Count(), 2);
        const FileInfo* frame = FindFileInfo(items.Items(), assembly, L"");
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(frame->print);
        ASSERT_EQ(frame->firstList.GetCount(), 1);
        EXPECT_EQ(frame->firstList.GetHead()->element->name, L"Bolt.dvxprt");
        EXPECT_TRUE(frame->firstList.GetHead()->element->print) << "in the command's folder";
        EXPECT_EQ(frame->firstList.GetHead()->element->version, c.partVersion);
    }
}

// A drawing that references its assembly, which references the drawing back: the drawing goes to the assembly's
// second list, and the link back is left out.
TEST_F(PrintListingTest, DrawingsGoToTheSecondListAndACycleIsCut)
{
    const long drawing = host.Model().AddFile(VaultModel::RootFolderId, L"Frame.dvxdrw", "drw");
    host.Model().File(drawing).listFlags = 1;
    host.Model().references.push_back(testhost::ReferenceRecord{assembly, drawing, VaultModel::RootFolderId});
    host.Model().references.push_back(testhost::ReferenceRecord{drawing, assembly, VaultModel::RootFolderId});
    TypedSafeArray<CommandFileRecord> files(TypedSafeArray<CommandFileRecord>::Attach{}, Files(), true);
    PrintUIItems items;
    TypedSafeArray<ListingColumnRecord> columns(TypedSafeArray<ListingColumnRecord>::Attach{}, nullptr, true);
    TypedSafeArray<ListingRowRecord> rows(TypedSafeArray<ListingRowRecord>::Attach{}, nullptr, true);
    RunPrintListing(host.Vault().Get(), files.Array(), true, items, columns, rows);
    items.Build(columns.Data(), columns.Count(), rows.Data(), rows.Count(), 1);
    const FileInfo* frame = FindFileInfo(items.Items(), assembly, L"");
    const FileInfo* sheet = FindFileInfo(items.Items(), drawing, L"");
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(frame->secondList.GetCount(), 1);
    EXPECT_EQ(frame->secondList.GetHead()->element.Get(), sheet);
    EXPECT_EQ(sheet->firstList.GetCount(), 0) << "the link back to the assembly would close a cycle";
    EXPECT_TRUE(sheet->print) << "setting 1 ticks drawings";
}

TEST_F(PrintListingTest, FailuresAreRaised)
{
    struct Case {
        const wchar_t* method;
        const char* why;
    } cases[] = {
        {L"CreateUtility", "the utility"},
        {L"IQorBatchListingColumns::AddFile", "adding a file"},
        {L"IQorBatchListingColumns::CreateList", "the list"},
        {L"GetList", "the rows"},
    };
    for (const Case& c : cases) {
        TypedSafeArray<CommandFileRecord> files(TypedSafeArray<CommandFileRecord>::Attach{}, Files(), true);
        PrintUIItems items;
        TypedSafeArray<ListingColumnRecord> columns(TypedSafeArray<ListingColumnRecord>::Attach{}, nullptr, true);
        TypedSafeArray<ListingRowRecord> rows(TypedSafeArray<ListingRowRecord>::Attach{}, nullptr, true);
        host.FailNext(c.method, E_ACCESSDENIED);
        try {
            RunPrintListing(host.Vault().Get(), files.Array(), true, items, columns, rows);
            ADD_FAILURE() << c.why << ": no failure raised";
        } catch (const _com_error& e) {
            EXPECT_EQ(e.Error(), E_ACCESSDENIED) << c.why;
        }
    }
}

TEST(LocalFileDate, RoundsDownToAnEvenSecondInLocalTime)
{
    testhost::TempFolder root;
    const std::wstring path = root.Path() + L"\\Dated.dvxprt";
    testhost::WriteBytes(path, "x");
    SYSTEMTIME local{2026, 3, 0, 14, 10, 20, 31, 750};
    FILETIME localTime{}, utc{};
    SystemTimeToFileTime(&local, &localTime);
    LocalFileTimeToFileTime(&localTime, &utc);
    HANDLE file = CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    SetFileTime(file, nullptr, nullptr, &utc);
    CloseHandle(file);
    SYSTEMTIME even = local;
    even.wSecond = 30;
    even.wMilliseconds = 0;
    DATE expected = 0.0;
    SystemTimeToVariantTime(&even, &expected);
    EXPECT_DOUBLE_EQ(LocalFileDate(path.c_str()), expected);
    EXPECT_EQ(LocalFileDate(nullptr), 0.0);
    EXPECT_EQ(LocalFileDate(L""), 0.0);
    EXPECT_EQ(LocalFileDate((root.Path() + L"\\Missing.dvxprt").c_str()), 0.0);
}

} // namespace
