// The test vault, a running task instance and COM for the task file and macro builder tests.
#pragma once
#include <gtest/gtest.h>
#include <windows.h>
#include <wrl/client.h>
#include <comdef.h>
#include <cstdio>
#include <string>
#include "QorHostTypeLib.h"
#include "QorHost.h"
#include "TestHost.h"

inline std::string ReadFileBytes(const std::wstring& path)
{
    std::string bytes;
    if (FILE* in = _wfopen(path.c_str(), L"rb")) {
        char buffer[4096];
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, in)) > 0;)
            bytes.append(buffer, n);
        fclose(in);
    }
    return bytes;
}
inline void WriteFileBytes(const std::wstring& path, const std::string& bytes)
{
    if (FILE* out = _wfopen(path.c_str(), L"wb")) {
        fwrite(bytes.data(), 1, bytes.size(), out);
        fclose(out);
    }
}

inline void ReplaceAll(std::wstring& text, const std::wstring& find, const std::wstring& with)
{
    for (size_t at = text.find(find); at != std::wstring::npos; at = text.find(find, at + with.size()))
        text.replace(at, find.size(), with);
}

// Today in the vault's default date style (the test vault sets none): "Mon DD YYYY".
inline std::wstring TodayInDefaultStyle()
{
    static const wchar_t* const months[] = {L"Jan", L"Feb", L"Mar", L"Apr", L"May", L"Jun",
                                            L"Jul", L"Aug", L"Sep", L"Oct", L"Nov", L"Dec"};
    SYSTEMTIME now{};
    GetLocalTime(&now);
    wchar_t text[32];
    swprintf(text, 32, L"%ls %02d %04d", months[now.wMonth - 1], now.wDay, now.wYear);
    return text;
}

class TaskFixture : public ::testing::Test {
protected:
    TaskFixture() : host(root.Path()) {}

    void SetUp() override
    {
        ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
        ASSERT_EQ(RegisterQorHostTypeLib(), S_OK);
        setup = &host.AddTask(L"Task");
        instanceRecord = &host.AddTaskInstance(*setup);
        Microsoft::WRL::ComPtr<IDispatch> object = host.TaskInstanceObject(*instanceRecord);
        ASSERT_TRUE(SUCCEEDED(object.As(&instance)));
        vault = host.Vault();
    }
    void TearDown() override
    {
        instance.Reset();
        vault.Reset();
        CoUninitialize();
    }

    testhost::VaultModel& Model() { return host.Model(); }
    const std::wstring& Root() const { return root.Path(); }
    void SetValue(const wchar_t* name, const testhost::HostVariant& value) { instanceRecord->values[name] = value; }

    // A vault file with its local copy; returns its id.
    long AddVaultFile(long folderId, const wchar_t* name, const char* content = "data")
    {
        return Model().AddFile(folderId, name, content);
    }
    testhost::TempFolder root;
    testhost::TestHost host;
    testhost::TaskRecord* setup = nullptr;
    testhost::TaskRecord* instanceRecord = nullptr;
    Microsoft::WRL::ComPtr<IQorTaskInstance> instance;
    Microsoft::WRL::ComPtr<IQorVault> vault;
};

// The code a call raised as _com_error, or S_OK when it raised nothing.
template <class F>
HRESULT RaisedCode(F&& call)
{
    try {
        call();
    } catch (const _com_error& e) {
        return e.Error();
    }
    return S_OK;
}
