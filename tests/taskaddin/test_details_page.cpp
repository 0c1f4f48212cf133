// The details page of a task instance (42) through the test host's details frame: the columns, cells and caption of
// each kind and state, the fields handed back, the failures that are returned and those that leave the page
// empty, the page's own copy of the shell's image list, and the pages a later command replaces.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>
#include <functional>
#include <string>
#include <vector>
#include "CAtlDllModule.h"
#include "CComObject.h"
#include "ListViewCells.h"
#include "SetupFixture.h"
#include "TaskDetailsFrame.h"
#include "setup/FileDetailsRow.h"
#include "setup/SetupPageIds.h"

using Microsoft::WRL::ComPtr;
using testhost::HostVariant;
using testhost::ListViewHeaders;
using testhost::ListViewRows;
using testhost::TaskRecord;

namespace {

CAtlDllModule testModule(nullptr, LIBID_DVTaskAddInLib);

// One "sel" element of a task's file list.
std::wstring Sel(long fileId, const std::wstring& path, int version, const wchar_t* conf = nullptr,
                 const wchar_t* extra = nullptr)
{
    std::wstring xml = L"<sel><doc_id>" + std::to_wstring(fileId) + L"</doc_id><proj_id>2</proj_id><path>" + path +
                       L"</path><ver>" + std::to_wstring(version) + L"</ver>";
    if (conf)
        xml += std::wstring(L"<conf>") + conf + L"</conf>";
    if (extra)
        xml += std::wstring(L"<extra>") + extra + L"</extra>";
    return xml + L"</sel>";
}

std::wstring Sels(std::initializer_list<std::wstring> sels)
{
    std::wstring xml = L"<sels>";
    for (const std::wstring& sel : sels)
        xml += sel;
    return xml + L"</sels>";
}

HWND List(HWND page)
{
    return GetDlgItem(page, IDC_DETAILS_LIST);
}

int CellImage(HWND list, int item, int column)
{
    LVITEMW info = {};
    info.mask = LVIF_IMAGE;
    info.iItem = item;
    info.iSubItem = column;
    info.iImage = -7;
    SendMessageW(list, LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&info));
    return info.iImage;
}

HIMAGELIST SharedSmallList()
{
    SHFILEINFOW info{};
    return reinterpret_cast<HIMAGELIST>(SHGetFileInfoW(L".txt", FILE_ATTRIBUTE_NORMAL, &info, sizeof(info),
                                                       SHGFI_SYSICONINDEX | SHGFI_SMALLICON | SHGFI_USEFILEATTRIBUTES));
}

class DetailsPage : public SetupFixture {
protected:
    void SetUp() override
    {
        SetupFixture::SetUp();
        parts = host.Model().AddFolder(testhost::VaultModel::RootFolderId, L"Parts");
        bracket = host.Model().AddFile(parts, L"bracket.dvxprt", "part");
        host.Model().AddVersion(bracket, "part, second version", L"thicker");
        frame = host.Model().AddFile(parts, L"frame.dvxasm", "assembly");
        folder = host.Model().RootPath() + L"\\Parts";
    }

    TaskRecord& Instance(long kind, long state)
    {
        TaskRecord& setup = host.AddTask(L"Release parts");
        setup.values[L"__type"] = HostVariant::Int(kind);
        TaskRecord& instance = host.AddTaskInstance(setup);
        instance.state = state;
        return instance;
    }
    // The selection of a launch: the bracket at version 1, the frame at version 0.
    std::wstring Selection()
    {
        return Sels({Sel(bracket, host.Model().FilePath(bracket), 1), Sel(frame, host.Model().FilePath(frame), 0)});
    }
    std::unique_ptr<testhost::TaskDetailsFrame> Frame(TaskRecord& instance)
    {
        return std::make_unique<testhost::TaskDetailsFrame>(host, *hosted, instance);
    }

    long parts = 0, bracket = 0, frame = 0;
    std::wstring folder;
};

TEST_F(DetailsPage, ColumnsCellsAndCaptionOfEachKindAndState)
{
    const std::wstring outPath = host.Model().RootPath() + L"\\Out\\bracket.pdf";
    const std::wstring selection = Selection();
    const std::wstring outputs =
        Sels({Sel(bracket, host.Model().FilePath(bracket), 2, L"Default", outPath.c_str()),
              Sel(0, L"C:\\Elsewhere\\loose.dvxprt", 3, L"Sheet1", L"C:\\Elsewhere\\loose.pdf")});
    const std::vector<std::wstring> convertHeaders = {L"Source File", L"Configuration", L"Version", L"Found in",
                                                      L"Output File"};
    const std::vector<std::wstring> outputRows = {
        L"loose.dvxprt | Sheet1 | 3/- | C:\\Elsewhere | C:\\Elsewhere\\loose.pdf",
        L"bracket.dvxprt | Default | 2/2 | " + folder + L" | " + outPath};
    const struct {
        const char* what;
        long kind;
        long state;
        std::wstring selectionList;
        std::wstring outputList;
        std::wstring caption;
        std::vector<std::wstring> headers;
        std::vector<std::wstring> rows;  // the last record first
    } cases[] = {
        {"a queued convert instance lists its selection", 1, 3, selection, outputs, L"Selected Files",
         {L"File Name", L"Version", L"Found in"},
         {L"frame.dvxasm | 1/1 | " + folder, L"bracket.dvxprt | 1/2 | " + folder}},
        {"a finished convert instance lists its outputs", 1, 7, selection, outputs, L"Converted Files",
         convertHeaders, outputRows},
        {"a finished print instance lists the files it printed", 2, 7, selection, L"", L"Printed Files",
         {L"File Name", L"Configuration", L"Printer", L"Version", L"Found in"},
         {L"frame.dvxasm |  |  | 1/1 | " + folder, L"bracket.dvxprt |  |  | 1/2 | " + folder}},
        {"a failed script instance lists the files it ran on", 3, 9, selection, L"", L"Selected Files",
         {L"File Name", L"Configuration", L"Version", L"Found in"},
         {L"frame.dvxasm |  | 1/1 | " + folder, L"bracket.dvxprt |  | 1/2 | " + folder}},
        {"state 8 is done too", 1, 8, selection, outputs, L"Converted Files", convertHeaders, outputRows},
        {"a finished convert instance without outputs is empty", 1, 7, selection, L"", L"Converted Files",
         convertHeaders, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TaskRecord& instance = Instance(c.kind, c.state);
        instance.values[L"__selection_list"] = HostVariant::Text(c.selectionList.c_str());
        if (!c.outputList.empty())
            instance.values[L"__output_list"] = HostVariant::Text(c.outputList.c_str());
        auto details = Frame(instance);
        const testhost::CommandOutcome outcome = details->Open();
        ASSERT_EQ(outcome.result, S_OK);
        EXPECT_EQ(outcome.text, c.caption);
        EXPECT_EQ(details->Caption(), c.caption);
        EXPECT_EQ(ListViewHeaders(List(details->Page())), c.headers);
        EXPECT_EQ(ListViewRows(List(details->Page())), c.rows);
    }
}

TEST_F(DetailsPage, HandsBackTheAddInAndThePageOnTheHostsWindow)
{
    TaskRecord& instance = Instance(1, 3);
    instance.values[L"__selection_list"] = HostVariant::Text(Selection().c_str());
    auto details = Frame(instance);
    const testhost::CommandOutcome outcome = details->Open();
    ASSERT_EQ(outcome.result, S_OK);
    ASSERT_TRUE(outcome.taskObjectReplaced);
    ComPtr<IUnknown> handed, addIn;
    outcome.taskObject.As(&handed);
    addInInterface.As(&addIn);
    EXPECT_EQ(handed.Get(), addIn.Get()) << "the add-in's own IDispatch";
    ComPtr<IDVTaskAddIn> own;
    EXPECT_EQ(outcome.taskObject.As(&own), S_OK);
    const HWND page = reinterpret_cast<HWND>(static_cast<LONG_PTR>(outcome.window));
    ASSERT_TRUE(IsWindow(page));
    EXPECT_EQ(GetParent(page), details->Frame());
    EXPECT_TRUE(GetWindowLongW(page, GWL_STYLE) & WS_VISIBLE) << "shown on the frame";

    // The list fills the page the host sized, at its margins; the columns share its width in tenths.
    RECT pageRect, listRect;
    GetClientRect(page, &pageRect);
    GetWindowRect(List(page), &listRect);
    MapWindowPoints(nullptr, page, reinterpret_cast<POINT*>(&listRect), 2);
    const RECT area = details->PageArea();
    EXPECT_EQ(pageRect.right, area.right - area.left);
    EXPECT_GT(listRect.right - listRect.left, pageRect.right * 9 / 10);
    EXPECT_NEAR(pageRect.right - listRect.right, listRect.left, 1) << "the list keeps its right margin";
    const HWND list = List(page);
    const DWORD extended = static_cast<DWORD>(SendMessageW(list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0));
    EXPECT_TRUE(extended & LVS_EX_FULLROWSELECT);
    EXPECT_TRUE(extended & LVS_EX_SUBITEMIMAGES);
    const int version = static_cast<int>(SendMessageW(list, LVM_GETCOLUMNWIDTH, 1, 0));
    EXPECT_GT(version, 0);
    EXPECT_NEAR(SendMessageW(list, LVM_GETCOLUMNWIDTH, 0, 0), 3 * version, 3);
    EXPECT_NEAR(SendMessageW(list, LVM_GETCOLUMNWIDTH, 2, 0), 6 * version, 6);
}

TEST_F(DetailsPage, FailuresOfTheInstanceAreReturned)
{
    const struct {
        const char* what;
        const wchar_t* failing;
        bool setupObject;
        HRESULT expected;
    } cases[] = {
        {"no instance", nullptr, true, E_NOINTERFACE},
        {"the state", L"IQorTaskInstance::GetState", false, E_ACCESSDENIED},
        {"the kind", L"IQorTaskInstance::GetValue", false, E_ACCESSDENIED},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TaskRecord& instance = Instance(1, 3);
        testhost::TaskDetailsFrame details(host, *hosted, instance);
        testhost::HostCommand command;
        command.type = DetailsPageCommand;
        command.window = static_cast<long>(reinterpret_cast<LONG_PTR>(details.Frame()));
        command.taskObject = c.setupObject ? host.TaskSetupObject(instance) : host.TaskInstanceObject(instance);
        if (c.failing)
            host.FailNext(c.failing, E_ACCESSDENIED);
        const testhost::CommandOutcome outcome = hosted->Run(command);
        EXPECT_EQ(outcome.result, c.expected);
        EXPECT_FALSE(outcome.taskObjectReplaced);
        EXPECT_FALSE(outcome.hasText);
        EXPECT_EQ(GetWindow(details.Frame(), GW_CHILD) == nullptr ||
                      GetWindow(GetWindow(details.Frame(), GW_CHILD), GW_HWNDNEXT) == nullptr,
                  true)
            << "no page on the frame beside its caption";
        host.ClearFailures();
    }
}

TEST_F(DetailsPage, AListThatCannotBeReadLeavesThePageEmpty)
{
    const struct {
        const char* what;
        HostVariant list;  // empty: absent
        const wchar_t* failing;
    } cases[] = {
        {"absent", HostVariant(), nullptr},
        {"no XML", HostVariant::Text(L"<sels><sel>"), nullptr},
        {"a number, no list", HostVariant::Int(5), nullptr},
        {"the vault's root", HostVariant::Text(Selection().c_str()), L"GetRootFolderPath"},
        {"the listing", HostVariant::Text(Selection().c_str()), L"CreateUtility"},
        {"the listing's rows", HostVariant::Text(Selection().c_str()), L"IQorBatchListing::GetList"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TaskRecord& instance = Instance(2, 3);
        if (!c.list.IsEmpty())
            instance.values[L"__selection_list"] = c.list;
        auto details = Frame(instance);
        if (c.failing)
            host.FailNext(c.failing, E_FAIL);
        const testhost::CommandOutcome outcome = details->Open();
        ASSERT_EQ(outcome.result, S_OK);
        EXPECT_EQ(outcome.text, L"Selected Files");
        EXPECT_EQ(ListViewHeaders(List(details->Page())).size(), 3u);
        EXPECT_TRUE(ListViewRows(List(details->Page())).empty());
        host.ClearFailures();
    }
}

TEST_F(DetailsPage, OwnsACopyOfTheShellsImagesWithThePrinterAndFolderIcons)
{
    TaskRecord& instance = Instance(1, 7);
    const std::wstring outPath = host.Model().RootPath() + L"\\Out\\bracket.pdf";
    instance.values[L"__output_list"] =
        HostVariant::Text(Sels({Sel(bracket, host.Model().FilePath(bracket), 2, L"Default", outPath.c_str())}).c_str());
    const HIMAGELIST shared = SharedSmallList();
    ASSERT_NE(shared, nullptr);
    int sharedCount = 0;
    for (int opening = 0; opening < 3; ++opening) {
        SCOPED_TRACE(opening);
        auto details = Frame(instance);
        ASSERT_EQ(details->Open().result, S_OK);
        if (opening == 0)
            sharedCount = ImageList_GetImageCount(shared);
        const HWND list = List(details->Page());
        EXPECT_TRUE(GetWindowLongW(list, GWL_STYLE) & LVS_SHAREIMAGELISTS);
        const auto images = reinterpret_cast<HIMAGELIST>(SendMessageW(list, LVM_GETIMAGELIST, LVSIL_SMALL, 0));
        ASSERT_NE(images, nullptr);
        EXPECT_NE(images, shared);
        EXPECT_EQ(ImageList_GetImageCount(shared), sharedCount) << "the shell's list does not grow per opening";
        EXPECT_EQ(ImageList_GetImageCount(images), sharedCount + 2) << "the printer and the vault folder appended";

        SHFILEINFOW info{};
        SHGetFileInfoW(L"x.dvxprt", FILE_ATTRIBUTE_NORMAL, &info, sizeof(info),
                       SHGFI_SYSICONINDEX | SHGFI_SMALLICON | SHGFI_USEFILEATTRIBUTES);
        EXPECT_EQ(CellImage(list, 0, 0), info.iIcon) << "the shell's icon of the source";
        SHGetFileInfoW(L"x.pdf", FILE_ATTRIBUTE_NORMAL, &info, sizeof(info),
                       SHGFI_SYSICONINDEX | SHGFI_SMALLICON | SHGFI_USEFILEATTRIBUTES);
        EXPECT_EQ(CellImage(list, 0, 4), info.iIcon) << "the shell's icon of the output";
        EXPECT_EQ(CellImage(list, 0, 3), sharedCount + 1) << "the vault folder";
        EXPECT_EQ(CellImage(list, 0, 1), -1);
        EXPECT_EQ(CellImage(list, 0, 2), -1);
    }
}

TEST_F(DetailsPage, AReplacedPageKeepsItsWindowUntilThePagesGo)
{
    TaskRecord& instance = Instance(3, 3);
    instance.values[L"__selection_list"] = HostVariant::Text(Selection().c_str());
    auto first = Frame(instance);
    ASSERT_EQ(first->Open().result, S_OK);
    auto second = Frame(instance);
    ASSERT_EQ(second->Open().result, S_OK);
    EXPECT_TRUE(IsWindow(first->Page())) << "the host may still show it";
    EXPECT_EQ(ListViewRows(List(first->Page())).size(), 2u) << "and its rows still answer";

    // A setup command destroys every page, the replaced one too.
    TaskRecord& setup = Task(3);
    testhost::TaskSetupFrame setupFrame(host, *hosted, setup);
    ASSERT_EQ(setupFrame.Open().result, S_OK);
    EXPECT_FALSE(IsWindow(first->Page()));
    EXPECT_FALSE(IsWindow(second->Page()));

    // The object's release destroys them as well.
    ASSERT_EQ(first->Open().result, S_OK);
    ASSERT_EQ(second->Open().result, S_OK);
    const HWND pages[] = {first->Page(), second->Page()};
    setupFrame.Destroy();
    setup.pages.clear();
    hosted.reset();
    addInInterface.Reset();
    for (HWND page : pages)
        EXPECT_FALSE(IsWindow(page));
}

// A page of the test's own for a row alone: the columns of a finished print instance, images 40 and 41.
class PrintColumns : public FileDetailsColumns {
public:
    bool ColumnAt(int column, DetailsColumn& meaning) const override
    {
        const DetailsColumn columns[] = {DetailsColumn::FileName, DetailsColumn::Configuration,
                                         DetailsColumn::Printer, DetailsColumn::Version, DetailsColumn::FoundIn};
        if (column < 0 || column >= 5)
            return false;
        meaning = columns[column];
        return true;
    }
    int PrinterImage() const override { return 40; }
    int FolderImage() const override { return 41; }
    bool HasSystemImages() const override { return systemImages; }
    bool systemImages = true;
};

TEST(FileDetailsRowAlone, TextsCutToTheBufferAndImagesByColumn)
{
    PrintColumns page;
    TaskFileRecord record;
    record.path = L"C:\\Vault\\Parts\\bracket.dvxprt";
    record.configuration = L"Default";
    record.extra = L"Plotter";
    record.version = -1;
    record.latestVersion = 4;
    FileDetailsRow row(&page, record, false);
    const struct {
        int column;
        int size;
        std::wstring text;
    } cells[] = {
        {0, 300, L"bracket.dvxprt"}, {0, 4, L"bra"}, {0, 1, L""}, {2, 300, L"Plotter"},
        {3, 300, L"4/4"},            {3, 3, L"4/"},  {4, 300, L"C:\\Vault\\Parts"}, {5, 300, L""},
    };
    for (const auto& cell : cells) {
        wchar_t buffer[300];
        wmemset(buffer, L'#', 300);
        row.GetText(cell.column, buffer, cell.size);
        EXPECT_EQ(std::wstring(buffer), cell.text) << cell.column << " in " << cell.size;
    }
    EXPECT_GE(row.GetImage(0), 0);
    EXPECT_EQ(row.GetImage(1), -1);
    EXPECT_EQ(row.GetImage(2), 40);
    EXPECT_EQ(row.GetImage(3), -1);
    EXPECT_EQ(row.GetImage(4), 41);
    page.systemImages = false;
    EXPECT_EQ(row.GetImage(0), -1) << "a list without the shell's icons shows none of them";

    record.extra.clear();
    record.path = L"noFolder";
    record.version = 0;
    record.latestVersion = -1;
    FileDetailsRow bare(&page, record, false);
    EXPECT_EQ(bare.GetImage(2), -1) << "no printer, no printer icon";
    wchar_t buffer[32];
    bare.GetText(3, buffer, 32);
    EXPECT_EQ(std::wstring(buffer), L"-1/-");
    bare.GetText(4, buffer, 32);
    EXPECT_EQ(std::wstring(buffer), L"");
    bare.GetText(0, buffer, 32);
    EXPECT_EQ(std::wstring(buffer), L"noFolder");
}

}  // namespace
