// HostTestFixture: a test with COM initialised, a fresh root folder and a test host over it.
#pragma once
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include "TestHost.h"

class HostTestFixture : public ::testing::Test {
protected:
    HostTestFixture() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
    ~HostTestFixture() override { CoUninitialize(); }

    // A BSTR for one call.
    class Text {
    public:
        explicit Text(const wchar_t* text) : m_text(SysAllocString(text)) {}
        Text(const Text&) = delete;
        Text& operator=(const Text&) = delete;
        ~Text() { SysFreeString(m_text); }
        operator BSTR() const { return m_text; }

    private:
        BSTR m_text;
    };

    // Takes a BSTR that a host method handed out; null reads as "(null)".
    static std::wstring Take(BSTR text)
    {
        std::wstring value = text ? std::wstring(text, SysStringLen(text)) : std::wstring(L"(null)");
        SysFreeString(text);
        return value;
    }

    // The description of the thread's error information, or "(none)"; clears it.
    static std::wstring TakeErrorDescription()
    {
        IErrorInfo* info = nullptr;
        if (GetErrorInfo(0, &info) != S_OK || !info)
            return L"(none)";
        BSTR description = nullptr;
        info->GetDescription(&description);
        info->Release();
        return Take(description);
    }

    testhost::TempFolder root;
    testhost::TestHost host{root.Path()};
};
