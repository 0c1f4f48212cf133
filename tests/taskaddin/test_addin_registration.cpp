// DVTaskAddIn.dll registered by Wine's regsvr32: the keys of its script, creation by ProgID through the
// registry, the interfaces of the object and its description through the loaded DLL.
#include <gtest/gtest.h>
#include <wrl/client.h>
#include "AddInRegistryKeys.h"
#include "DVTaskAddIn.h"
#include "FakeHostObjects.h"

using Microsoft::WRL::ComPtr;

namespace {

class RegisteredAddIn : public ::testing::Test {
protected:
    RegisteredAddIn() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
    ~RegisteredAddIn() override { CoUninitialize(); }

    static ComPtr<IUnknown> CreateByProgId()
    {
        CLSID clsid{};
        EXPECT_EQ(CLSIDFromProgID(L"DVTaskAddIn.DVTaskAddIn", &clsid), S_OK);
        EXPECT_TRUE(IsEqualCLSID(clsid, CLSID_DVTaskAddIn));
        ComPtr<IUnknown> object;
        EXPECT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&object)), S_OK);
        return object;
    }

    static std::wstring LoadedModulePath()
    {
        wchar_t path[MAX_PATH];
        HMODULE module = GetModuleHandleW(L"DVTaskAddIn.dll");
        return module ? std::wstring(path, GetModuleFileNameW(module, path, MAX_PATH)) : L"(not loaded)";
    }
};

TEST_F(RegisteredAddIn, ScriptKeysAreWrittenAndNothingElse)
{
    ComPtr<IUnknown> object = CreateByProgId();
    ASSERT_TRUE(object);
    const std::wstring module = LoadedModulePath();
    for (const AddInRegistryValue& value : AddInRegistryValues) {
        EXPECT_EQ(ClassesText(value.key, value.name), std::wstring(value.text ? value.text : module.c_str()))
            << "key " << testing::PrintToString(std::wstring(value.key)) << " value "
            << testing::PrintToString(std::wstring(value.name ? value.name : L"(default)"));
    }
    EXPECT_TRUE(ClassesKeyExists(AddInProgrammableKey));
    EXPECT_EQ(ClassesText(AddInProgrammableKey, nullptr), std::nullopt) << "'Programmable' is an empty key";
    for (const wchar_t* key : AddInKeysNeverWritten)
        EXPECT_FALSE(ClassesKeyExists(key)) << testing::PrintToString(std::wstring(key));
}

TEST_F(RegisteredAddIn, ObjectAnswersItsInterfacesAndDescribesItself)
{
    ComPtr<IUnknown> object = CreateByProgId();
    ASSERT_TRUE(object);
    ComPtr<IDispatch> dispatch;
    ComPtr<IDVTaskAddIn> own;
    ComPtr<IQorAddIn5> addIn;
    ComPtr<IClassFactory> none;
    EXPECT_EQ(object.As(&dispatch), S_OK);
    EXPECT_EQ(object.As(&own), S_OK);
    ASSERT_EQ(object.As(&addIn), S_OK);
    EXPECT_EQ(object.As(&none), E_NOINTERFACE);

    // The dispatch interface is described by the type library inside the DLL, which is not registered.
    ComPtr<ITypeInfo> info;
    ASSERT_EQ(dispatch->GetTypeInfo(0, 0, &info), S_OK);
    TYPEATTR* attributes = nullptr;
    ASSERT_EQ(info->GetTypeAttr(&attributes), S_OK);
    EXPECT_TRUE(IsEqualGUID(attributes->guid, IID_IDVTaskAddIn));
    info->ReleaseTypeAttr(attributes);

    QorAddInInfo described{};
    FakeRegistrar registrar;
    ASSERT_EQ(addIn->DescribeAddIn(&described, nullptr, &registrar), S_OK);
    EXPECT_EQ(std::wstring(described.name), L"DRAVEX Task Add-in");
    EXPECT_EQ(described.version, 2018010065);
    EXPECT_EQ(registrar.hooks.size(), 6u);
    SysFreeString(described.name);
    SysFreeString(described.company);
    SysFreeString(described.description);
}

TEST_F(RegisteredAddIn, MayBeCreatedAggregatedAndUnloadsWhenAllIsReleased)
{
    FakeVaultObject outer;   // any IUnknown serves as the controlling unknown here
    ComPtr<IUnknown> inner;
    ASSERT_EQ(CoCreateInstance(CLSID_DVTaskAddIn, &outer, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&inner)), S_OK);
    ComPtr<IQorAddIn5> addIn;
    EXPECT_EQ(inner.As(&addIn), S_OK);
    EXPECT_EQ(outer.refs, 2u) << "the inner object's interface counts on the outer one";
    addIn.Reset();

    using CanUnloadNow = HRESULT(WINAPI*)();
    auto canUnloadNow = reinterpret_cast<CanUnloadNow>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"DVTaskAddIn.dll"), "DllCanUnloadNow")));
    ASSERT_NE(canUnloadNow, nullptr);
    EXPECT_EQ(canUnloadNow(), S_FALSE);
    inner.Reset();
    EXPECT_EQ(canUnloadNow(), S_OK);
}

}
