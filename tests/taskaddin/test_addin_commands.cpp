// CDVTaskAddIn's dispatch of the host's commands with the test host's vault, and the task record arrays it
// makes for the host.
#include <gtest/gtest.h>
#include <cstring>
#include "CAtlDllModule.h"
#include "CComObject.h"
#include "addin/CDVTaskAddIn.h"
#include "HostTestFixture.h"
#include "QorHostTypeLib.h"

namespace {

CAtlDllModule testModule(nullptr, LIBID_DVTaskAddInLib);

class AddInCommands : public HostTestFixture {
protected:
    void SetUp() override
    {
        ASSERT_EQ(CComObject<CDVTaskAddIn>::CreateInstance(&addIn), S_OK);
        addIn->AddRef();
    }
    void TearDown() override { addIn->Release(); }

    QorCmd Command(LONG type)
    {
        QorCmd cmd{};
        cmd.type = type;
        cmd.window = 0x1234;
        cmd.vault = vault.Get();
        cmd.taskObject = taskObject.Get();
        return cmd;
    }

    CComObject<CDVTaskAddIn>* addIn = nullptr;
    Microsoft::WRL::ComPtr<IQorVault> vault = host.Vault();
    testhost::TaskRecord& task = host.AddTask(L"Print drawings");
    Microsoft::WRL::ComPtr<IDispatch> taskObject = host.TaskSetupObject(task);
};

TEST_F(AddInCommands, TaskCommandsGoToTheirHandlers)
{
    // Each row changes when its handler is built; until then the command is answered E_NOTIMPL.
    const struct {
        HostCommandType type;
        HRESULT expected;
        const char* reason;
    } cases[] = {
        {SetupPagesCommand, E_INVALIDARG, "CreateSetupPages needs a window to make its pages on"},
        {SetupClosedCommand, S_OK, "SaveSetupPages saves nothing without an \"OK\""},
        {DetailsPageCommand, E_NOINTERFACE, "CreateDetailsPage needs a task instance, and this is the setup object"},
        {RunCommand, E_POINTER, "Run needs a task instance, and this is the setup object"},
        {LaunchCommand, E_NOINTERFACE, "Launch needs a task instance, and this is the setup object"},
        {LaunchClosedCommand, S_OK, "a launch dialog closed without OK saves nothing"},
    };
    for (const auto& c : cases) {
        QorCmd cmd = Command(c.type);
        SAFEARRAY* items = nullptr;
        EXPECT_EQ(addIn->HandleCommand(&cmd, &items), c.expected) << c.reason;
    }
}

TEST_F(AddInCommands, OtherCommandTypesLeaveRecordAndItemsUntouched)
{
    for (LONG type : {0, 1, 10, 39, 46, 100}) {
        QorCmd cmd = Command(type);
        const QorCmd before = cmd;
        SAFEARRAY* items = reinterpret_cast<SAFEARRAY*>(0x5678);   // never looked at
        EXPECT_EQ(addIn->HandleCommand(&cmd, &items), S_OK) << "type " << type;
        EXPECT_EQ(std::memcmp(&cmd, &before, sizeof(cmd)), 0) << "type " << type;
        EXPECT_EQ(items, reinterpret_cast<SAFEARRAY*>(0x5678)) << "type " << type;
    }
    EXPECT_TRUE(host.Calls().empty()) << "no host method is called";
}

TEST_F(AddInCommands, RecordArraysAreMadeOfTheHostsRecordTypesAndHandedOverUnlocked)
{
    ASSERT_EQ(RegisterQorHostTypeLib(), S_OK);
    auto check = [](SAFEARRAY* array, REFGUID record, ULONG elementSize, ULONG count, const char* what) {
        ASSERT_NE(array, nullptr) << what;
        EXPECT_EQ(array->cLocks, 0u) << what << ": handed over unlocked";
        EXPECT_EQ(array->cbElements, elementSize) << what;
        EXPECT_EQ(array->rgsabound[0].cElements, count) << what;
        IRecordInfo* info = nullptr;
        ASSERT_EQ(SafeArrayGetRecordInfo(array, &info), S_OK) << what;
        GUID guid{};
        info->GetGuid(&guid);
        info->Release();
        EXPECT_TRUE(IsEqualGUID(guid, record)) << what;
        EXPECT_EQ(SafeArrayDestroy(array), S_OK) << what;
    };

    TypedSafeArray<TaskPageRecord> pages = CDVTaskAddIn::MakePageRecords(2);
    ASSERT_EQ(pages.Count(), 2u);
    pages[1].caption = SysAllocString(L"Printer");
    pages[1].window = 77;
    check(pages.Detach(), __uuidof(TaskPageRecord), sizeof(TaskPageRecord), 2, "pages");

    TypedSafeArray<TaskMenuCommandRecord> menu = CDVTaskAddIn::MakeMenuCommandRecords(1);
    menu[0].commandId = PrintTaskKind;
    menu[0].flags = 0x4001;
    check(menu.Detach(), __uuidof(TaskMenuCommandRecord), sizeof(TaskMenuCommandRecord), 1, "menu commands");

    TypedSafeArray<TaskResultFileRecord> results = CDVTaskAddIn::MakeResultFileRecords(0);
    EXPECT_EQ(results.Count(), 0u) << "an empty array is made and held";
    check(results.Detach(), __uuidof(TaskResultFileRecord), sizeof(TaskResultFileRecord), 0, "result files");
}

}
