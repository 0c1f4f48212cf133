// HostTestFixture: a test with COM initialised, a fresh root folder and a test host over it.
#pragma once
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include "ComOwners.h"
#include "TestHost.h"

class HostTestFixture : public ::testing::Test {
protected:
    HostTestFixture() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
    ~HostTestFixture() override { CoUninitialize(); }

    // A BSTR for one call; null stays the null BSTR.
    class Text : public ScopedBstr {
    public:
        explicit Text(const wchar_t* text) : ScopedBstr(text ? ScopedBstr(text) : ScopedBstr()) {}
        operator BSTR() const { return get(); }
    };

    // Takes a BSTR that a host method handed out; null reads as "(null)".
    static std::wstring Take(BSTR text)
    {
        ScopedBstr taken;
        *taken.put() = text;
        return text ? taken.Text() : std::wstring(L"(null)");
    }

    // The description of the thread's error information, or "(none)"; clears it.
    static std::wstring TakeErrorDescription()
    {
        ComPtr<IErrorInfo> info;
        if (GetErrorInfo(0, &info) != S_OK || !info)
            return L"(none)";
        BSTR description = nullptr;
        info->GetDescription(&description);
        return Take(description);
    }

    testhost::TempFolder root;
    testhost::TestHost host{root.Path()};
};
