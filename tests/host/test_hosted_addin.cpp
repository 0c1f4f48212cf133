// HostedAddIn: the host's side of DescribeAddIn and HandleCommand against an add-in the test supplies.
#include "HostTestFixture.h"
#include "CommandItems.h"
#include "FakeAddIn.h"
#include "HostedAddIn.h"
#include "QorHostTypeLib.h"

using Microsoft::WRL::ComPtr;
using testhost::CommandItem;
using testhost::HostCommand;

namespace {

class HostedAddInTest : public HostTestFixture {
protected:
    HostedAddInTest()
    {
        RegisterQorHostTypeLib();
        fake = new testhost::FakeAddIn;
        ComPtr<IQorAddIn5> addIn;
        *addIn.ReleaseAndGetAddressOf() = fake;
        hosted = std::make_unique<testhost::HostedAddIn>(host, addIn);
    }

    static SAFEARRAY* NewItems(long objectId)
    {
        IRecordInfo* info = nullptr;
        GetRecordInfoFromGuids(LIBID_QorHostLib, 5, 21, 9, __uuidof(CommandFileRecord), &info);
        SAFEARRAY* array = SafeArrayCreateVectorEx(VT_RECORD, 0, 1, info);
        info->Release();
        auto* record = static_cast<CommandFileRecord*>(array->pvData);
        record->objectId = objectId;
        record->objectKind = QorObject_Folder;
        record->path = SysAllocString(L"C:\\chosen");
        return array;
    }

    testhost::FakeAddIn* fake = nullptr;
    std::unique_ptr<testhost::HostedAddIn> hosted;
};

TEST_F(HostedAddInTest, DescribeHandsTheVaultAndARegistrarAndFreesTheTexts)
{
    fake->describe = [](QorAddInInfo* info, IDispatch* vault, IQorCommandRegistrar* registrar) {
        ComPtr<IQorVault> asVault;
        if (!vault || FAILED(vault->QueryInterface(IID_IQorVault, reinterpret_cast<void**>(asVault.GetAddressOf()))))
            return E_FAIL;
        info->name = SysAllocString(L"Vell");
        info->version = 2018010065;
        info->hostMajor = 18;
        registrar->AddHook(AfterCheckInCommand, 0);
        return S_OK;
    };
    testhost::AddInDescription description = hosted->Describe();
    EXPECT_EQ(description.result, S_OK);
    EXPECT_EQ(description.name, L"Vell");
    EXPECT_EQ(description.company, L"");
    EXPECT_EQ(description.version, 2018010065);
    EXPECT_EQ(description.hostMajor, 18);
    ASSERT_EQ(host.Hooks().size(), 1u);
    EXPECT_EQ(host.Hooks()[0].type, AfterCheckInCommand);
}

TEST_F(HostedAddInTest, RunTakesOverWhatTheAddInLeavesInTheRecordAndTheSlot)
{
    testhost::TaskRecord& task = host.AddTask(L"Print");
    ComPtr<IDispatch> ownObject = host.TaskSetupObject(task);
    fake->handle = [&](QorCmd* cmd, SAFEARRAY** items) {
        if (cmd->cancel != 0 || !cmd->vault || !*items)
            return E_UNEXPECTED;
        auto* first = static_cast<CommandFileRecord*>((*items)->pvData);
        if ((*items)->rgsabound[0].cElements != 1 || first->objectId != 1001 || lstrcmpW(first->path, L"C:\\a.txt"))
            return E_INVALIDARG;
        // As a launch does: a new item array in place of the old, a page caption and the add-in itself.
        SafeArrayDestroy(*items);
        *items = NewItems(7);
        cmd->text = SysAllocString(L"Page");
        cmd->taskObject = ownObject.Get();
        ownObject->AddRef();
        cmd->cancel = -1;
        return S_OK;
    };
    HostCommand command;
    command.type = LaunchCommand;
    command.hasText = true;
    command.text = L"OK";
    command.taskObject = host.TaskInstanceObject(task);
    command.items.push_back(CommandItem{1001, 2, 0, L"C:\\a.txt", L"", QorObject_File, 0});
    testhost::CommandOutcome outcome = hosted->Run(command);

    EXPECT_EQ(outcome.result, S_OK);
    EXPECT_EQ(outcome.cancel, -1);
    EXPECT_EQ(outcome.text, L"Page");
    EXPECT_TRUE(outcome.taskObjectReplaced);
    EXPECT_EQ(outcome.taskObject.Get(), ownObject.Get());
    EXPECT_TRUE(outcome.itemsReplaced);
    EXPECT_FALSE(outcome.itemsFault);
    ASSERT_EQ(outcome.items.size(), 1u);
    EXPECT_EQ(outcome.items[0].objectId, 7);
    EXPECT_EQ(outcome.items[0].objectKind, QorObject_Folder);
    EXPECT_EQ(outcome.items[0].path, L"C:\\chosen");
}

TEST_F(HostedAddInTest, AnArrayLeftLockedIsAFaultOfTheAddIn)
{
    SAFEARRAY* kept = nullptr;
    fake->handle = [&](QorCmd*, SAFEARRAY** items) {
        void* data = nullptr;
        SafeArrayAccessData(*items, &data);
        kept = *items;
        return S_OK;
    };
    HostCommand command;
    command.type = RunCommand;
    testhost::CommandOutcome outcome = hosted->Run(command);
    EXPECT_TRUE(outcome.itemsFault);
    EXPECT_FALSE(outcome.itemsReplaced);
    SafeArrayUnaccessData(kept);
    EXPECT_EQ(SafeArrayDestroy(kept), S_OK) << "the host left the locked array alone";
}

// The fields that differ between readers: a swapped pair for the add events, the path in the second
// text for the second add events, and a folder marked by objectId 0 in the menu command.
TEST_F(HostedAddInTest, ItemsAreFilledForEachCommandType)
{
    long folder = host.Model().AddFolder(testhost::VaultModel::RootFolderId, L"Parts");
    long file = host.Model().AddFile(folder, L"A.dvxprt", "");
    std::wstring path = host.Model().FilePath(file);
    struct Case {
        const char* why;
        CommandItem item;
        long objectId;
        long folderId;
        long thirdId;
        std::wstring secondText;
    } cases[] = {
        {"run: file and folder", testhost::FileItem(host, RunCommand, file), file, folder, 0, L""},
        {"menu: the parent in the third id", testhost::FileItem(host, MenuCommand, file), file, folder, folder, L""},
        {"after add: the ids swapped", testhost::FileItem(host, AfterAddCommand, file), folder, file, 0, L""},
        {"second add: the path in the second text", testhost::FileItem(host, AfterAddSecondCommand, file), folder, 0, 0,
         path},
        {"menu: a folder has objectId 0", testhost::FolderItem(host, MenuCommand, folder), 0, folder, 0, L""},
        {"launch: a folder's id is the objectId", testhost::FolderItem(host, LaunchCommand, folder), folder, 0, 0, L""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.item.objectId, c.objectId) << c.why;
        EXPECT_EQ(c.item.folderId, c.folderId) << c.why;
        EXPECT_EQ(c.item.thirdId, c.thirdId) << c.why;
        EXPECT_EQ(c.item.secondText, c.secondText) << c.why;
    }
}

} // namespace
