// The print dialog's items: built from listing rows, ticked by the task's rule, linked into two lists, kept
// over a reload, handed to the tree-list control, and turned into the launch's new file array.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include <vector>
#include "print/FileRefItemImp.h"
#include "print/PrintUIItems.h"
#include "print/PrintUIPos.h"
#include "QorHostTypeLib.h"
#include "TypedSafeArray.h"

namespace {

const LONG kKinds[] = {1, 5, 21, 28, 29, 30, 10000};

struct Row {
    LONG fileId;
    LONG folderId;
    const wchar_t* name;
    const wchar_t* path;
    const wchar_t* configuration;
    LONG parentId;
    const wchar_t* parentConfiguration;
    LONG flags;
    LONG attachedVersion;
};

// A listing of the rows: the seven columns in kKinds order, each row's texts in that order.
class Listing {
public:
    explicit Listing(const std::vector<Row>& rows) : m_rows(rows.size())
    {
        for (LONG kind : kKinds) {
            ListingColumnRecord column{};
            column.columnKind = kind;
            m_columns.push_back(column);
        }
        for (size_t i = 0; i < rows.size(); ++i) {
            const Row& row = rows[i];
            ListingRowRecord& record = m_rows[i];
            record = ListingRowRecord{};
            record.fileId = row.fileId;
            record.folderId = row.folderId;
            record.version = 40 + static_cast<LONG>(i);
            const std::wstring texts[] = {row.name, row.path, row.configuration, std::to_wstring(row.parentId),
                                          row.parentConfiguration, std::to_wstring(row.flags),
                                          std::to_wstring(row.attachedVersion)};
            SAFEARRAY* array = SafeArrayCreateVector(VT_BSTR, 0, 7);
            for (LONG index = 0; index < 7; ++index) {
                BSTR text = SysAllocString(texts[index].c_str());
                SafeArrayPutElement(array, &index, text);
                SysFreeString(text);
            }
            record.columns.vt = VT_ARRAY | VT_BSTR;
            record.columns.parray = array;
        }
    }
    ~Listing()
    {
        for (ListingRowRecord& row : m_rows)
            VariantClear(&row.columns);
    }
    void BuildInto(PrintUIItems& items, LONG autoSelect) const
    {
        items.Build(m_columns.data(), static_cast<ULONG>(m_columns.size()), m_rows.data(),
                    static_cast<ULONG>(m_rows.size()), autoSelect);
    }
    ListingRowRecord& RowAt(size_t index) { return m_rows[index]; }

private:
    std::vector<ListingColumnRecord> m_columns;
    std::vector<ListingRowRecord> m_rows;
};

// An assembly of the command with a drawing and a part below it, an unsupported file, and a part listed
// twice under two parents with its configuration in another case.
std::vector<Row> AssemblyRows()
{
    return {
        {10, 1, L"Top.dvxasm", L"C:\\Vault\\Top.dvxasm", L"Default", 0, L"", 0, 3},
        {11, 2, L"Top.dvxdrw", L"C:\\Vault\\Drawings\\Top.dvxdrw", L"", 10, L"Default", 1, 2},
        {12, 2, L"Bolt.dvxprt", L"C:\\Vault\\Parts\\Bolt.dvxprt", L"Default", 10, L"Default", 0, 5},
        {13, 2, L"Notes.txt", L"C:\\Vault\\Parts\\Notes.txt", L"", 10, L"Default", 0, 1},
        {14, 3, L"Sub.dvxasm", L"C:\\Vault\\Sub\\Sub.dvxasm", L"Default", 10, L"Default", 0, 1},
        {12, 2, L"Bolt.dvxprt", L"C:\\Vault\\Parts\\Bolt.dvxprt", L"DEFAULT", 14, L"Default", 0, 5},
    };
}

const FileInfo* Item(const PrintUIItems& items, LONG fileId)
{
    return FindFileInfo(items.Items(), fileId, fileId == 11 || fileId == 13 ? L"" : L"Default");
}

std::vector<std::wstring> Names(const Lst<RefPtr<FileInfo>>& list)
{
    std::vector<std::wstring> names;
    for (auto* node = list.GetHead(); node; node = node->next)
        names.push_back(node->element->name);
    return names;
}

TEST(PrintUIItems, TicksFollowTheSettingTheCommandAndTheFileType)
{
    struct Case {
        LONG setting;
        bool drawing, part;
        const char* why;
    } cases[] = {
        {0, false, false, "setting 0 ticks no reference"},
        {1, true, false, "setting 1 ticks drawings"},
        {2, false, true, "setting 2 ticks parts"},
        {3, true, true, "setting 3 ticks both"},
    };
    const Listing listing(AssemblyRows());
    for (const Case& c : cases) {
        PrintUIItems items;
        items.fileIds = {10};
        listing.BuildInto(items, c.setting);
        EXPECT_TRUE(Item(items, 10)->print) << c.why << ": the command's own file";
        EXPECT_EQ(Item(items, 11)->print, c.drawing) << c.why;
        EXPECT_EQ(Item(items, 12)->print, c.part) << c.why;
        EXPECT_FALSE(Item(items, 13)->print) << c.why << ": an unsupported file is never ticked";
        EXPECT_EQ(Item(items, 13)->state, 2);
        EXPECT_EQ(Item(items, 13)->statusMessage, L"Unsupported File Format");
    }

    // A file in one of the command's folders is ticked whatever the setting.
    PrintUIItems items;
    items.folderIds = {2};
    listing.BuildInto(items, 0);
    EXPECT_TRUE(Item(items, 11)->print);
    EXPECT_TRUE(Item(items, 12)->print);
    EXPECT_FALSE(Item(items, 13)->print);
    EXPECT_EQ(items.CountTicked(), 2);
}

TEST(PrintUIItems, RowsBecomeItemsLinkedIntoTwoLists)
{
    const Listing listing(AssemblyRows());
    PrintUIItems items;
    listing.BuildInto(items, 1);
    EXPECT_EQ(items.Items().GetCount(), 5) << "the part listed again in another letter case is one item";
    EXPECT_EQ(Names(items.Roots()), std::vector<std::wstring>{L"Top.dvxasm"});
    const FileInfo* top = Item(items, 10);
    EXPECT_EQ(Names(top->firstList), (std::vector<std::wstring>{L"Bolt.dvxprt", L"Notes.txt", L"Sub.dvxasm"}));
    EXPECT_EQ(Names(top->secondList), std::vector<std::wstring>{L"Top.dvxdrw"}) << "a drawing goes to the second list";
    EXPECT_EQ(Names(Item(items, 14)->firstList), std::vector<std::wstring>{L"Bolt.dvxprt"})
        << "the second row's parent link is still made";
    const FileInfo* bolt = Item(items, 12);
    EXPECT_EQ(bolt->folderPath, L"C:\\Vault\\Parts");
    EXPECT_EQ(bolt->folderId, 2);
    EXPECT_EQ(bolt->version, 5) << "the attached version";
    EXPECT_EQ(bolt->secondVersion, 42) << "the row's version";
}

TEST(PrintUIItems, FolderPathOfAListedFile)
{
    struct Case {
        const wchar_t* path;
        const wchar_t* name;
        const wchar_t* folder;
        const char* why;
    } cases[] = {
        {L"C:\\Vault\\Parts\\Bolt.dvxprt", L"Bolt.dvxprt", L"C:\\Vault\\Parts", "the name is cut"},
        {L"C:\\Vault\\Parts\\BOLT.DVXPRT", L"Bolt.dvxprt", L"C:\\Vault\\Parts", "ignoring case"},
        {L"C:\\Vault\\Parts\\\\Bolt.dvxprt", L"Bolt.dvxprt", L"C:\\Vault\\Parts", "trailing separators go"},
        {L"C:\\Vault\\Parts\\ABolt.dvxprt", L"Bolt.dvxprt", L"C:\\Vault\\Parts",
         "a path that only ends in the name is cut at its last separator"},
        {L"C:\\X\\Y", L"A very long name.dvxprt", L"C:\\X", "a name longer than the path"},
        {L"C", L"C", L"", "a path of one character"},
    };
    for (const Case& c : cases) {
        const Listing listing({{1, 1, c.name, c.path, L"", 0, L"", 0, 1}});
        PrintUIItems items;
        listing.BuildInto(items, 1);
        ASSERT_EQ(items.Items().GetCount(), 1) << c.why;
        EXPECT_EQ(items.Items().GetHead()->element->folderPath, c.folder) << c.why;
    }
}

TEST(PrintUIItems, AReferenceCycleMakesNoItemItsOwnAncestor)
{
    const Listing listing({
        {1, 1, L"A.dvxasm", L"C:\\V\\A.dvxasm", L"", 0, L"", 0, 1},
        {2, 1, L"B.dvxasm", L"C:\\V\\B.dvxasm", L"", 1, L"", 0, 1},
        {1, 1, L"A.dvxasm", L"C:\\V\\A.dvxasm", L"", 2, L"", 0, 1},
        {3, 1, L"C.dvxasm", L"C:\\V\\C.dvxasm", L"", 3, L"", 0, 1},
    });
    PrintUIItems items;
    listing.BuildInto(items, 1);
    EXPECT_EQ(Names(FindFileInfo(items.Items(), 1, L"")->firstList), std::vector<std::wstring>{L"B.dvxasm"});
    EXPECT_TRUE(Names(FindFileInfo(items.Items(), 2, L"")->firstList).empty()) << "B -> A would close the cycle";
    EXPECT_TRUE(Names(FindFileInfo(items.Items(), 3, L"")->firstList).empty()) << "an item is not its own child";
}

TEST(PrintUIItems, TicksSurviveAReloadAndRowsWithoutTextsAreSkipped)
{
    Listing listing(AssemblyRows());
    PrintUIItems items;
    listing.BuildInto(items, 1);
    const_cast<FileInfo*>(Item(items, 11))->print = false;
    const_cast<FileInfo*>(Item(items, 12))->print = true;
    VariantClear(&listing.RowAt(4).columns);   // Sub.dvxasm loses its texts
    listing.BuildInto(items, 1);
    EXPECT_FALSE(Item(items, 11)->print);
    EXPECT_TRUE(Item(items, 12)->print);
    EXPECT_EQ(Item(items, 14), nullptr);
    EXPECT_EQ(items.Items().GetCount(), 4);
}

TEST(PrintUIItems, TickedItemsBecomeTheNewFileArray)
{
    ASSERT_EQ(RegisterQorHostTypeLib(), S_OK);
    const Listing listing(AssemblyRows());
    PrintUIItems items;
    items.fileIds = {10};
    listing.BuildInto(items, 1);
    TypedSafeArray<CommandFileRecord> files(TypedSafeArray<CommandFileRecord>::Attach{}, items.MakeSelectedFiles(), true);
    ASSERT_EQ(files.Count(), 2u);
    struct Expected {
        LONG id, folder;
        const wchar_t* path;
        const wchar_t* configuration;
        LONG version;
    } expected[] = {
        {10, 1, L"C:\\Vault\\Top.dvxasm", L"Default", 3},
        {11, 2, L"C:\\Vault\\Drawings\\Top.dvxdrw", L"", 2},
    };
    for (ULONG i = 0; i < 2; ++i) {
        EXPECT_EQ(files[i].objectId, expected[i].id);
        EXPECT_EQ(files[i].folderId, expected[i].folder);
        EXPECT_STREQ(files[i].path, expected[i].path);
        EXPECT_STREQ(files[i].secondText, expected[i].configuration);
        EXPECT_EQ(files[i].objectKind, 1);
        EXPECT_EQ(files[i].extraValue, expected[i].version);
        EXPECT_EQ(files[i].thirdId, 0);
    }
}

class CountingOwner : public FileRefOwner {
public:
    void UpdateCopiesTotal() override { ++updates; }
    int updates = 0;
};

TEST(FileRefItemImp, AnswersTheControlFromItsFileInfo)
{
    const Listing listing(AssemblyRows());
    PrintUIItems items;
    listing.BuildInto(items, 1);
    const_cast<FileInfo*>(Item(items, 11))->returnFlags |= FileInfo::kSecondKindFlag | FileInfo::kIconFlag;
    CountingOwner owner;

    IUnknown* roots = PrintUIPos::Create(items.Roots());
    IUnknown* unknown = nullptr;
    ASSERT_EQ(FileRefItemImp::NextOf(roots, owner, &unknown), S_OK);
    IUnknown* none = nullptr;
    EXPECT_EQ(FileRefItemImp::NextOf(roots, owner, &none), S_FALSE);
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(FileRefItemImp::NextOf(unknown, owner, &none), E_NOINTERFACE) << "an item is no position";
    roots->Release();

    IFileRefItem* top = nullptr;
    IFileRefItem2* top2 = nullptr;
    ASSERT_HRESULT_SUCCEEDED(unknown->QueryInterface(IID_IFileRefItem, reinterpret_cast<void**>(&top)));
    ASSERT_HRESULT_SUCCEEDED(unknown->QueryInterface(IID_IFileRefItem2, reinterpret_cast<void**>(&top2)));
    unknown->Release();

    IUnknown* children = nullptr;
    ASSERT_HRESULT_SUCCEEDED(top2->GetOtherChildren(0, 0, &children));
    IUnknown* drawingUnknown = nullptr;
    ASSERT_EQ(top2->GetNextOtherChild(0, 0, children, &drawingUnknown), S_OK);
    children->Release();
    IFileRefItem* drawing = nullptr;
    IFileRefItem3* drawing3 = nullptr;
    IFileRefItemIcon* drawingIcon = nullptr;
    drawingUnknown->QueryInterface(IID_IFileRefItem, reinterpret_cast<void**>(&drawing));
    drawingUnknown->QueryInterface(IID_IFileRefItem3, reinterpret_cast<void**>(&drawing3));
    drawingUnknown->QueryInterface(IID_IFileRefItemIcon, reinterpret_cast<void**>(&drawingIcon));
    drawingUnknown->Release();
    BSTR name = nullptr;
    drawing->GetName(0, &name);
    EXPECT_STREQ(name, L"Top.dvxdrw");
    SysFreeString(name);
    VARIANT value;
    VariantInit(&value);
    EXPECT_HRESULT_SUCCEEDED(drawing3->GetProperty(2, 0, &value));
    EXPECT_EQ(value.lVal, 2) << "bit 1 of the flags";
    EXPECT_HRESULT_SUCCEEDED(drawing3->GetProperty(4, 0, &value));
    EXPECT_EQ(value.lVal, 1234);
    EXPECT_EQ(drawing3->GetProperty(7, 0, &value), E_NOTIMPL);
    EXPECT_HRESULT_SUCCEEDED(drawingIcon->GetIcon(&value));
    EXPECT_EQ(value.lVal, 154) << "bit 2 of the flags";
    EXPECT_EQ(drawingIcon->GetIcon(nullptr), E_POINTER);
    LONG version = 0;
    drawing->GetVersionNumber(8, &version);
    EXPECT_EQ(version, 2);
    drawing->GetVersionNumber(29, &version);
    EXPECT_EQ(version, 41);

    LONG state = -1, enabled = -1;
    drawing->GetCheckState(0, 0, 27, &state, &enabled);
    EXPECT_EQ(state, 1);
    EXPECT_EQ(enabled, 1);
    EXPECT_EQ(drawing->SetCheckState(0, 0, 0, 27, 0), 0x40201);
    EXPECT_FALSE(Item(items, 11)->print);
    EXPECT_EQ(owner.updates, 1) << "the copies total follows the tick";
    drawing->GetCheckState(0, 0, 4, &state, &enabled);
    EXPECT_EQ(state + enabled, 0) << "only column 27 carries the tick";

    // The unsupported file: a status and a disabled, unticked box.
    ASSERT_HRESULT_SUCCEEDED(top->GetChildrenEx(0, 0, &children));
    IUnknown* childUnknown = nullptr;
    LONG flag = 0;
    std::vector<std::wstring> statuses;
    while (top->GetNextChildEx(0, 0, children, &flag, &childUnknown) == S_OK) {
        EXPECT_EQ(flag, 1);
        IFileRefItem* child = nullptr;
        childUnknown->QueryInterface(IID_IFileRefItem, reinterpret_cast<void**>(&child));
        childUnknown->Release();
        LONG kind = 0, stateValue = 0;
        BSTR text = nullptr;
        child->GetStatus(0, &kind, &stateValue, &text);
        statuses.push_back(std::to_wstring(kind) + L":" + std::to_wstring(stateValue) + L":" + (text ? text : L""));
        SysFreeString(text);
        child->GetCheckState(0, 0, 27, &state, &enabled);
        if (kind == 36) {
            EXPECT_EQ(state + enabled, 0);
        }
        child->Release();
    }
    children->Release();
    EXPECT_EQ(statuses, (std::vector<std::wstring>{L"1:0:", L"36:2:Unsupported File Format", L"1:0:"}));

    drawing->Release();
    drawing3->Release();
    drawingIcon->Release();
    top->Release();
    top2->Release();
}

} // namespace
