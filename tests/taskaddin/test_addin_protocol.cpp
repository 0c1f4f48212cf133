// CDVTaskAddIn in process: what it tells the host, the hooks it registers and the answers of HandleCommand
// to records it cannot dispatch; no exception leaves either method.
#include <gtest/gtest.h>
#include <string>
#include "CAtlDllModule.h"
#include "CComObject.h"
#include "AddInDescription.h"
#include "addin/CDVTaskAddIn.h"
#include "FakeHostObjects.h"

namespace {

// The add-in's class needs a module to lock; this program has no object map.
CAtlDllModule testModule(nullptr, LIBID_DVTaskAddInLib);

std::wstring Take(BSTR& text)
{
    std::wstring value = text ? std::wstring(text, SysStringLen(text)) : L"(null)";
    SysFreeString(text);
    text = nullptr;
    return value;
}

class AddInProtocol : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(CComObject<CDVTaskAddIn>::CreateInstance(&m_object), S_OK);
        m_object->AddRef();
    }
    void TearDown() override { m_object->Release(); }

    IQorAddIn5* AddIn() { return m_object; }

    CComObject<CDVTaskAddIn>* m_object = nullptr;
};

TEST_F(AddInProtocol, DescribesItselfAndRegistersTheSixTaskHooksInOrder)
{
    QorAddInInfo info{};
    FakeRegistrar registrar;
    ASSERT_EQ(AddIn()->DescribeAddIn(&info, nullptr, &registrar), S_OK);
    EXPECT_EQ(Take(info.name), L"DRAVEX Task Add-in");
    EXPECT_EQ(Take(info.company), L"Dravex Corporation");
    EXPECT_EQ(Take(info.description), L"Add-in used to run custom DRAVEX macros\r\nVersion 2018, SP1, Build 65");
    EXPECT_EQ(info.version, 2018010065);
    EXPECT_EQ(info.hostMajor, 18);
    EXPECT_EQ(info.hostMinor, 0);
    const std::vector<std::pair<LONG, LONG>> expected{{40, 0}, {41, 0}, {42, 0}, {44, 0}, {45, 0}, {43, 0}};
    EXPECT_EQ(registrar.hooks, expected);
    EXPECT_EQ(registrar.menuCommands, 0);
    EXPECT_EQ(AddInVersionText(), L"Version 2018, SP1, Build 65");
}

TEST_F(AddInProtocol, DescribeWithAMissingArgumentDoesNothing)
{
    QorAddInInfo info{};
    FakeRegistrar registrar;
    EXPECT_EQ(AddIn()->DescribeAddIn(nullptr, nullptr, &registrar), E_POINTER);
    EXPECT_TRUE(registrar.hooks.empty());
    EXPECT_EQ(AddIn()->DescribeAddIn(&info, nullptr, nullptr), E_POINTER);
    EXPECT_EQ(info.name, nullptr) << "the info record is left as it was";
    EXPECT_EQ(info.version, 0);
}

TEST_F(AddInProtocol, NoExceptionLeavesDescribeAddIn)
{
    const struct {
        FakeFault fault;
        HRESULT expected;
        const char* reason;
    } cases[] = {
        {FakeFault::ThrowComFailure, E_ACCESSDENIED, "a COM failure becomes its code"},
        {FakeFault::ThrowOther, E_UNEXPECTED, "any other exception becomes E_UNEXPECTED"},
    };
    for (const auto& c : cases) {
        QorAddInInfo info{};
        FakeRegistrar registrar;
        registrar.fault = c.fault;
        EXPECT_EQ(AddIn()->DescribeAddIn(&info, nullptr, &registrar), c.expected) << c.reason;
        SysFreeString(info.name);
        SysFreeString(info.company);
        SysFreeString(info.description);
    }
}

TEST_F(AddInProtocol, CommandsThatCannotBeDispatched)
{
    const struct {
        const char* reason;
        bool record;
        bool items;
        bool vault;
        HRESULT queryResult;
        FakeFault fault;
        HRESULT expected;
    } cases[] = {
        {"no command record", false, true, true, E_NOINTERFACE, FakeFault::None, E_POINTER},
        {"no items pointer, even for a type that does not use the items", true, false, true, E_NOINTERFACE,
         FakeFault::None, E_POINTER},
        {"a null vault is not called through", true, true, false, E_NOINTERFACE, FakeFault::None, E_POINTER},
        {"a vault without IQorVault gives the query's result", true, true, true, E_NOINTERFACE, FakeFault::None,
         E_NOINTERFACE},
        {"a failing query's own code goes back unchanged", true, true, true, E_ACCESSDENIED, FakeFault::None,
         E_ACCESSDENIED},
        {"a COM failure raised inside becomes its code", true, true, true, S_OK, FakeFault::ThrowComFailure,
         E_ACCESSDENIED},
        {"any other exception becomes E_UNEXPECTED", true, true, true, S_OK, FakeFault::ThrowOther, E_UNEXPECTED},
    };
    for (const auto& c : cases) {
        FakeVaultObject vault;
        vault.queryResult = c.queryResult;
        vault.fault = c.fault;
        QorCmd cmd{};
        cmd.type = RunCommand;
        cmd.vault = c.vault ? &vault : nullptr;
        SAFEARRAY* items = nullptr;
        EXPECT_EQ(AddIn()->HandleCommand(c.record ? &cmd : nullptr, c.items ? &items : nullptr), c.expected)
            << c.reason;
        EXPECT_EQ(vault.refs, 1u) << "no reference on the vault is left behind: " << c.reason;
    }
}

}
