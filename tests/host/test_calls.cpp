// The test host's call log, injected failures and the thread's error information.
#include "HostTestFixture.h"

using Microsoft::WRL::ComPtr;

namespace {

class CallsTest : public HostTestFixture {
protected:
    CallsTest()
    {
        task.values[L"__type"] = testhost::HostVariant::Int(1);
        object = host.TaskSetupObject(task);
        object.As(&properties);
    }

    HRESULT GetValue(const wchar_t* name, VARIANT* value)
    {
        Text text(name);
        VariantInit(value);
        return properties->GetValue(text, value);
    }

    testhost::TaskRecord& task = host.AddTask(L"Convert");
    ComPtr<IDispatch> object;
    ComPtr<IQorTaskProperties> properties;
};

TEST_F(CallsTest, InjectedFailureIsRecordedReturnedAndDescribed)
{
    host.FailNext(L"GetValue", E_FAIL);
    VARIANT value;
    EXPECT_EQ(GetValue(L"__type", &value), E_FAIL);
    EXPECT_EQ(value.vt, VT_EMPTY) << "nothing is handed out on failure";
    EXPECT_EQ(TakeErrorDescription(), L"Injected failure of IQorTaskProperties::GetValue.");

    EXPECT_EQ(GetValue(L"__type", &value), S_OK) << "FailNext fails one call only";
    VariantClear(&value);

    auto calls = host.CallsTo(L"IQorTaskProperties::GetValue");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].args, std::vector<std::wstring>{L"__type"});
}

TEST_F(CallsTest, SuccessClearsStaleErrorInformation)
{
    host.FailNext(L"IQorTaskProperties::GetValue", testhost::kQorInvalidId);
    VARIANT value;
    EXPECT_EQ(GetValue(L"__type", &value), testhost::kQorInvalidId);
    // An absent value is a success too: the stale description of the failure must go.
    EXPECT_EQ(GetValue(L"missing", &value), S_FALSE);
    EXPECT_EQ(TakeErrorDescription(), L"(none)");
}

TEST_F(CallsTest, HostFailuresCarryTheirOwnDescription)
{
    VARIANT value;
    EXPECT_EQ(GetValue(L"", &value), E_INVALIDARG);
    EXPECT_EQ(TakeErrorDescription(), L"A task value needs a name.");
}

TEST_F(CallsTest, FailuresByCountAndAlways)
{
    struct Case {
        const char* why;
        int count;        // 0: FailAlways
        int failedCalls;  // of five
    } cases[] = {
        {"two calls", 2, 2},
        {"every call", 0, 5},
    };
    for (const Case& c : cases) {
        host.ClearFailures();
        if (c.count)
            host.FailNext(L"GetValue", E_ACCESSDENIED, c.count);
        else
            host.FailAlways(L"GetValue", E_ACCESSDENIED);
        int failed = 0;
        for (int i = 0; i < 5; ++i) {
            VARIANT value;
            if (GetValue(L"__type", &value) == E_ACCESSDENIED)
                ++failed;
            VariantClear(&value);
        }
        EXPECT_EQ(failed, c.failedCalls) << c.why;
    }
}

TEST_F(CallsTest, AFailureOfOneInterfaceLeavesTheOtherAlone)
{
    host.FailNext(L"IQorTaskInstance::GetValue", E_FAIL);
    VARIANT value;
    EXPECT_EQ(GetValue(L"__type", &value), S_OK);
    VariantClear(&value);
}

TEST_F(CallsTest, RegistrarKeepsEveryRegistrationInOrder)
{
    ComPtr<IQorCommandRegistrar> registrar = host.Registrar();
    Text menu(L"\u00a7(8,TS,Vell)Administrate Actions...");
    Text second(L"\u00a7(9,TS,Vell)Administrate Actions");
    Text empty(L"");
    registrar->AddHook(SetupPagesCommand, 0);
    registrar->AddMenuCommand(AdminMenuCmdId, menu, AdminMenuFlags, second, empty, 0, 0);
    registrar->AddHook(RunCommand, 0);

    const auto& registrations = host.Registrations();
    ASSERT_EQ(registrations.size(), 3u);
    EXPECT_TRUE(registrations[0].isHook);
    EXPECT_EQ(registrations[0].hook.type, SetupPagesCommand);
    EXPECT_FALSE(registrations[1].isHook);
    EXPECT_EQ(registrations[1].menuCommand.menuId, AdminMenuCmdId);
    EXPECT_EQ(registrations[1].menuCommand.menuText, L"\u00a7(8,TS,Vell)Administrate Actions...");
    EXPECT_EQ(registrations[1].menuCommand.flags, AdminMenuFlags);
    EXPECT_EQ(registrations[1].menuCommand.secondText, L"\u00a7(9,TS,Vell)Administrate Actions");
    EXPECT_EQ(registrations[2].hook.type, RunCommand);
    EXPECT_EQ(host.Hooks().size(), 2u);
    EXPECT_EQ(host.MenuCommands().size(), 1u);
}

} // namespace
