// Vell.dll registered with Wine's regsvr32: its ProgIDs and class keys, and the object made through them.
#include <gtest/gtest.h>
#include <wrl/client.h>
#include <string>
#include "QorHost.h"
#include "Vell.h"

using Microsoft::WRL::ComPtr;

namespace {
std::wstring ClassesText(const wchar_t* key, const wchar_t* name)
{
    wchar_t text[512];
    DWORD size = sizeof(text);
    if (RegGetValueW(HKEY_CLASSES_ROOT, key, name, RRF_RT_REG_SZ, nullptr, text, &size) != ERROR_SUCCESS)
        return L"(missing)";
    return text;
}

class RegisteredVell : public ::testing::Test {
protected:
    RegisteredVell() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
    ~RegisteredVell() override { CoUninitialize(); }
};
}

TEST_F(RegisteredVell, ScriptKeys)
{
    const wchar_t clsidKey[] = L"CLSID\\{51EEE58C-F200-4147-8135-5602B1F28660}";
    struct Value {
        std::wstring key;
        const wchar_t* name;
        const wchar_t* text;
    };
    const Value values[] = {
        {L"Vell.VellAddIn.1", nullptr, L"VellAddIn Class"},
        {L"Vell.VellAddIn.1\\CLSID", nullptr, L"{51EEE58C-F200-4147-8135-5602B1F28660}"},
        {L"Vell.VellAddIn", nullptr, L"VellAddIn Class"},
        {L"Vell.VellAddIn\\CurVer", nullptr, L"Vell.VellAddIn.1"},
        {std::wstring(clsidKey), nullptr, L"VellAddIn Class"},
        {std::wstring(clsidKey) + L"\\ProgID", nullptr, L"Vell.VellAddIn.1"},
        {std::wstring(clsidKey) + L"\\VersionIndependentProgID", nullptr, L"Vell.VellAddIn"},
        {std::wstring(clsidKey) + L"\\InprocServer32", L"ThreadingModel", L"Both"},
        {std::wstring(clsidKey) + L"\\TypeLib", nullptr, L"{5C83F529-2CCA-4EE1-8B28-6A78D2662C7E}"},
    };
    for (const Value& value : values)
        EXPECT_EQ(ClassesText(value.key.c_str(), value.name), value.text) << testing::PrintToString(value.key);
    const std::wstring server = ClassesText((std::wstring(clsidKey) + L"\\InprocServer32").c_str(), nullptr);
    EXPECT_NE(server.find(L"Vell.dll"), std::wstring::npos) << testing::PrintToString(server);
}

TEST_F(RegisteredVell, ObjectByEitherProgIdAnswersItsInterfaces)
{
    for (const wchar_t* progId : {L"Vell.VellAddIn", L"Vell.VellAddIn.1"}) {
        CLSID clsid{};
        ASSERT_EQ(CLSIDFromProgID(progId, &clsid), S_OK);
        EXPECT_TRUE(IsEqualCLSID(clsid, CLSID_VellAddIn));
        ComPtr<IQorAddIn5> addIn;
        ASSERT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&addIn)), S_OK);
        ComPtr<IVellAddIn> own;
        ComPtr<IDispatch> dispatch;
        EXPECT_EQ(addIn.As(&own), S_OK);
        EXPECT_EQ(addIn.As(&dispatch), S_OK);
        UINT count = 0;
        EXPECT_EQ(dispatch->GetTypeInfoCount(&count), S_OK);
        ComPtr<ITypeInfo> info;
        EXPECT_EQ(dispatch->GetTypeInfo(0, 0, &info), S_OK) << "the type library is embedded";
        QorAddInInfo description{};
        EXPECT_EQ(addIn->DescribeAddIn(&description, nullptr, nullptr), E_POINTER) << "no registrar";
        EXPECT_EQ(std::wstring(description.name), L"Vell") << "the record is filled first";
        SysFreeString(description.name);
        SysFreeString(description.company);
        SysFreeString(description.description);
    }
}
