// The raising of COM failures, the exception-to-HRESULT boundary and the COM support pieces, against Wine's
// error objects.
#include <gtest/gtest.h>
#include <windows.h>
#include <comdef.h>
#include <stdexcept>
#include <string>
#include "ComBoundary.h"
#include "ComFailure.h"

namespace {

std::wstring DescriptionOf(IErrorInfo* info)
{
    BSTR text = nullptr;
    info->GetDescription(&text);
    std::wstring s = text ? text : L"";
    SysFreeString(text);
    return s;
}

std::wstring Description(const _com_error& e)
{
    IErrorInfo* info = e.ErrorInfo();
    if (!info)
        return L"<none>";
    std::wstring s = DescriptionOf(info);
    info->Release();
    return s;
}

// Makes `text` the thread's error information, as a failing callee does.
void SetThreadError(const wchar_t* text)
{
    IErrorInfo* info = CreateErrorInfoWithText(text);
    ASSERT_NE(info, nullptr);
    SetErrorInfo(0, info);
    info->Release();
}

// The thread's error information's description, taken off the thread; "<none>" without one.
std::wstring TakeThreadError()
{
    IErrorInfo* info = nullptr;
    if (GetErrorInfo(0, &info) != S_OK || !info)
        return L"<none>";
    std::wstring s = DescriptionOf(info);
    info->Release();
    return s;
}

TEST(ComFailure, ErrorInfoCarriesOnlyTheDescription)
{
    IErrorInfo* info = CreateErrorInfoWithText(L"Could not lock safe array.");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(DescriptionOf(info), L"Could not lock safe array.");
    BSTR source = nullptr, helpFile = nullptr;
    GUID guid = IID_IUnknown;
    info->GetSource(&source);
    info->GetHelpFile(&helpFile);
    info->GetGUID(&guid);
    EXPECT_EQ(SysStringLen(source), 0u);
    EXPECT_EQ(SysStringLen(helpFile), 0u);
    EXPECT_TRUE(IsEqualGUID(guid, GUID_NULL));
    SysFreeString(source);
    SysFreeString(helpFile);
    info->Release();
}

TEST(ComFailure, ThrowComErrorRaisesCodeAndText)
{
    try {
        ThrowComError(E_OUTOFMEMORY, L"SafeArrayCreateVectorEx failed.");
        ADD_FAILURE() << "nothing raised";
    } catch (const _com_error& e) {
        EXPECT_EQ(e.Error(), E_OUTOFMEMORY);
        EXPECT_EQ(Description(e), L"SafeArrayCreateVectorEx failed.");
    }
}

TEST(ComFailure, ThrowIfFailedPassesEveryCodeThatIsNotNegative)
{
    for (HRESULT code : {S_OK, S_FALSE, HRESULT(2), HRESULT(0x7FFFFFFF)}) {
        SCOPED_TRACE(code);
        EXPECT_NO_THROW(ThrowIfFailed(code, L"not used"));
    }
}

TEST(ComFailure, ThrowIfFailedPrefersTheThreadsErrorInformation)
{
    const struct {
        const char* reason;
        const wchar_t* threadText;   // set on the thread before, or null
        const wchar_t* text;
        const wchar_t* raised;
    } cases[] = {
        {"the callee's description wins over the text", L"File is checked out by another user.", L"fallback",
         L"File is checked out by another user."},
        {"without thread information the text is used", nullptr, L"Could not get upper bound of array",
         L"Could not get upper bound of array"},
        {"without either, no error object", nullptr, nullptr, L"<none>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        SetErrorInfo(0, nullptr);
        if (c.threadText)
            SetThreadError(c.threadText);
        try {
            ThrowIfFailed(E_ACCESSDENIED, c.text);
            ADD_FAILURE() << "nothing raised";
        } catch (const _com_error& e) {
            EXPECT_EQ(e.Error(), E_ACCESSDENIED);
            EXPECT_EQ(Description(e), c.raised);
        }
        EXPECT_EQ(TakeThreadError(), L"<none>") << "the thread's information went into the exception";
    }
}

TEST(ComBoundary, MapsEveryExceptionToAResult)
{
    const struct {
        const char* reason;
        std::function<HRESULT()> body;
        HRESULT result;
        const wchar_t* threadError;   // the thread's error information afterwards
    } cases[] = {
        {"a result passes unchanged", [] { return S_FALSE; }, S_FALSE, L"stale"},
        {"a failure returned, not raised, passes too", [] { return HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND); }, HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND),
         L"stale"},
        {"COM failure: its code and description",
         []() -> HRESULT { ThrowComError(E_INVALIDARG, L"Could not lock safe array."); }, E_INVALIDARG,
         L"Could not lock safe array."},
        {"COM failure without error object: stale information cleared",
         []() -> HRESULT { throw _com_error(E_POINTER); }, E_POINTER, L"<none>"},
        {"out of memory", []() -> HRESULT { throw std::bad_alloc(); }, E_OUTOFMEMORY, L"<none>"},
        {"any other exception", []() -> HRESULT { throw std::runtime_error("boom"); }, E_UNEXPECTED, L"<none>"},
        {"not even an exception class", []() -> HRESULT { throw 42; }, E_UNEXPECTED, L"<none>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        SetThreadError(L"stale");
        EXPECT_EQ(ComBoundary(c.body), c.result);
        EXPECT_EQ(TakeThreadError(), c.threadError);
    }
}

// An object that says whether it sets error information for an interface.
class SupportsErrorInfo : public ISupportErrorInfo {
public:
    explicit SupportsErrorInfo(const IID& iid) : m_iid(iid) {}
    STDMETHODIMP QueryInterface(REFIID iid, void** out) override
    {
        *out = nullptr;
        if (!IsEqualIID(iid, IID_IUnknown) && !IsEqualIID(iid, IID_ISupportErrorInfo))
            return E_NOINTERFACE;
        *out = static_cast<ISupportErrorInfo*>(this);
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP InterfaceSupportsErrorInfo(REFIID iid) override
    {
        return IsEqualIID(iid, m_iid) ? S_OK : S_FALSE;
    }

private:
    IID m_iid;
};

TEST(ComSupport, IssueErrorExTakesTheThreadsInformationOnlyWhenTheObjectSetsIt)
{
    SupportsErrorInfo object(IID_IDispatch);
    const struct {
        const char* reason;
        const IID* iid;
        const wchar_t* raised;
    } cases[] = {
        {"the object sets it for this interface", &IID_IDispatch, L"from the object"},
        {"the object does not set it for this one", &IID_IPersist, L"<none>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        SetThreadError(L"from the object");
        try {
            _com_issue_errorex(E_FAIL, &object, *c.iid);
            ADD_FAILURE() << "nothing raised";
        } catch (const _com_error& e) {
            EXPECT_EQ(e.Error(), E_FAIL);
            EXPECT_EQ(Description(e), c.raised);
        }
        SetErrorInfo(0, nullptr);
    }
}

TEST(ComSupport, NarrowTextsConvertBothWays)
{
    const _bstr_t wide("Vault file.txt");
    EXPECT_STREQ(static_cast<const wchar_t*>(wide), L"Vault file.txt");
    const _bstr_t back(L"Report 7");
    EXPECT_STREQ(static_cast<const char*>(back), "Report 7");
    EXPECT_EQ(_com_util::ConvertStringToBSTR(nullptr), nullptr);
    EXPECT_EQ(_com_util::ConvertBSTRToString(nullptr), nullptr);
}

}  // namespace
