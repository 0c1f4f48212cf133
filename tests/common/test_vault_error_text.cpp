// GetVaultErrorText and LoadLocalizedText, without a host string table and with a stand-in one
// registered in process.
#include <gtest/gtest.h>
#include <windows.h>
#include <atomic>
#include <map>
#include <string>
#include <tuple>
#include <vector>
#include "LocalizedText.h"
#include "QorHost.h"
#include "VaultErrorText.h"

namespace {

// What the stand-in string tables answer, and what they were asked.
struct StringTableScript {
    std::map<std::tuple<std::wstring, std::wstring, short>, std::wstring> texts; // module, section, id
    std::map<std::wstring, HRESULT> openResults;                                 // by module; S_OK otherwise
    HRESULT missingTextResult = S_FALSE;  // GetText's result for an id without a text
    bool failWithText = false;            // GetText hands out its text but returns a failure
    std::vector<std::wstring> requests;   // "module|section|id" of each GetText
    int created = 0;
    std::atomic<int> live{0};
};

class StandInStringTable : public IQorStringTable {
public:
    explicit StandInStringTable(StringTableScript& script) : m_script(script)
    {
        ++m_script.created;
        ++m_script.live;
    }
    virtual ~StandInStringTable() { --m_script.live; }

    STDMETHODIMP QueryInterface(REFIID riid, void** out) override
    {
        *out = nullptr;
        if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) || IsEqualIID(riid, IID_IQorStringTable))
            *out = static_cast<IQorStringTable*>(this);
        else
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++m_refs; }
    STDMETHODIMP_(ULONG) Release() override
    {
        ULONG refs = --m_refs;
        if (refs == 0)
            delete this;
        return refs;
    }
    STDMETHODIMP GetTypeInfoCount(UINT* count) override
    {
        *count = 0;
        return S_OK;
    }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return E_NOTIMPL;
    }

    STDMETHODIMP Open(BSTR product, BSTR moduleKey) override
    {
        if (!product || std::wstring(product) != L"DRAVEX CORRIN")
            return E_INVALIDARG;
        m_module = moduleKey ? moduleKey : L"";
        auto result = m_script.openResults.find(m_module);
        return result == m_script.openResults.end() ? S_OK : result->second;
    }
    STDMETHODIMP GetText(short textId, BSTR section, BSTR* text) override
    {
        std::wstring sectionText = section ? section : L"";
        m_script.requests.push_back(m_module + L"|" + sectionText + L"|" + std::to_wstring(textId));
        auto found = m_script.texts.find({m_module, sectionText, textId});
        if (found == m_script.texts.end()) {
            *text = nullptr;
            return m_script.missingTextResult;
        }
        *text = SysAllocString(found->second.c_str());
        return m_script.failWithText ? E_FAIL : S_OK;
    }

private:
    StringTableScript& m_script;
    std::atomic<ULONG> m_refs{1};
    std::wstring m_module;
};

class StandInFactory : public IClassFactory {
public:
    explicit StandInFactory(StringTableScript& script) : m_script(script) {}
    STDMETHODIMP QueryInterface(REFIID riid, void** out) override
    {
        *out = nullptr;
        if (!IsEqualIID(riid, IID_IUnknown) && !IsEqualIID(riid, IID_IClassFactory))
            return E_NOINTERFACE;
        *out = static_cast<IClassFactory*>(this);
        return S_OK;
    }
    // Lives on the test's stack: the counts are not used.
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID riid, void** out) override
    {
        *out = nullptr;
        if (outer)
            return CLASS_E_NOAGGREGATION;
        auto* table = new StandInStringTable(m_script);
        HRESULT hr = table->QueryInterface(riid, out);
        table->Release();
        return hr;
    }
    STDMETHODIMP LockServer(BOOL) override { return S_OK; }

private:
    StringTableScript& m_script;
};

class VaultErrorTextTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))); }
    void TearDown() override
    {
        if (m_cookie)
            CoRevokeClassObject(m_cookie);
        CoUninitialize();
    }
    void RegisterStringTable()
    {
        ASSERT_EQ(CoRegisterClassObject(CLSID_QorStringTable, &m_factory, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE,
                                        &m_cookie),
                  S_OK);
    }
    static std::wstring Text(HRESULT code) { return std::wstring(static_cast<const wchar_t*>(GetVaultErrorText(code))); }

    StringTableScript m_script;
    StandInFactory m_factory{m_script};
    DWORD m_cookie = 0;
};

const wchar_t OpenDatabase[] =
    L"Could not open database. This could happen if the network connection is broken or if the database has been "
    L"removed.";

TEST_F(VaultErrorTextTest, EnglishDefaultsWithoutStringTable)
{
    struct Row {
        DWORD code;
        const wchar_t* expected;
        const char* reason;
    } rows[] = {
        {0x00000000, L"The method was successfully executed.", "S_OK has a text of its own"},
        {0x80040203, L"You don't have permission to perform this action.", "a host code"},
        {0x80004005, L"An unspecified error occurred.", "E_FAIL"},
        {0x8000FFFF, L"An unspecified error occurred.", "E_UNEXPECTED shares E_FAIL's text"},
        {0x80040206, OpenDatabase, "the vault's text for a database code, not the database module's"},
        {0x80040221, OpenDatabase, "the second code of the same name"},
        {0x800402DE, L"Item has to be checked out to perform this operation.", "id 285, first default"},
        {0x800402E0, L"The object does not reference to the latest version.", "id 285, second default"},
        {0x80070057, L"An invalid argument was given to the method.", "E_INVALIDARG"},
        {0x800404C5, L"The computer is not a member of the domain.", "a table code just past the revision range"},
        {0x80040220, L"The server was not found.", "the database module's text"},
        {0x80040222, L"The ODBC data source was not found.", "the database module's text"},
        {0x8004027D, L"E_QOR_GET_QORFORMATROUTER", "its own name"},
        {0x8004027C,
         L"The SQL Server version is not supported by Velmar.\n\nSupported versions:\n  SQL Server 2005 SP1 or later",
         "composed from two texts"},
        {0x800402D3,
         L"The operating system version is not supported\nThe following is the minimum requirement:\n"
         L"Windows XP Service Pack 2\nWindows Server 2003 Service Pack 1",
         "the heading and one line per system"},
        {0x80072EE7, L"The server name could not be resolved.", "WinINet 12007"},
        {0x80072EFF, L"The connection with the server has been reset.", "WinINet 12031"},
        {0x80072F83, L"The Internet connection has been lost", "WinINet 12163"},
        {0x80072F00, L"A WinINet error occured (code=12032).", "another WinINet code"},
        {0x80072EE0, L"A WinINet error occured (code=12000).", "first code of the WinINet range"},
        {0x80072F8F, L"A WinINet error occured (code=12175).", "last code of the WinINet range"},
        {0x80040432, L"Archive server revision control error 0 (0x080040432)", "first revision-control code"},
        {0x80040433, L"Archive server revision control error 1 (0x080040433)", "the number counts from the first"},
        {0x800404C4, L"Archive server revision control error 146 (0x0800404C4)", "last revision-control code"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Text(static_cast<HRESULT>(row.code)), row.expected) << row.reason;
}

TEST_F(VaultErrorTextTest, OtherCodesGetTheSystemMessage)
{
    // Just outside the formatted ranges and codes the table does not know.
    const DWORD codes[] = {0x80070002, 0x80072EDF, 0x80072F90, 0x80040431 + 0x100, 0x8004FFFF, 0x00000002};
    for (DWORD code : codes) {
        _com_error error(static_cast<HRESULT>(code));
        EXPECT_EQ(Text(static_cast<HRESULT>(code)), error.ErrorMessage()) << std::hex << code;
    }
}

TEST_F(VaultErrorTextTest, HostTextsReplaceTheDefaults)
{
    m_script.texts = {
        {{L"QorInterface", L"ErrorCodes", 5}, L"Keine Berechtigung."},
        {{L"QorInterface", L"ErrorCodes", 66}, L"Unbekannter Fehler."},
        {{L"QorInterface", L"ErrorCodes", 183}, L"SQL-Version"},
        {{L"QorInterface", L"ErrorCodes", 274}, L"Betriebssystem"},
        {{L"Database", L"Error Messages", 207}, L"Server fehlt."},
        {{L"QorInterface", L"ErrorCodes", 9}, L"Kein Zugriff."},
    };
    RegisterStringTable();
    struct Row {
        DWORD code;
        const wchar_t* expected;
        const char* reason;
    } rows[] = {
        {0x80040203, L"Keine Berechtigung.", "a table code through its id"},
        {0x8000FFFF, L"Unbekannter Fehler.", "a shared id"},
        {0x80040220, L"Server fehlt.", "the database module's text"},
        {0x80040222, L"The ODBC data source was not found.", "an id the host has no text for"},
        {0x8004027C, L"SQL-Version\n\nSupported versions:\n  SQL Server 2005 SP1 or later", "pieces localised one by one"},
        {0x800402D3, L"Betriebssystem\nWindows XP Service Pack 2\nWindows Server 2003 Service Pack 1",
         "the systems are not localised"},
        {0x80072EE7, L"The server name could not be resolved.", "WinINet texts are never looked up"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Text(static_cast<HRESULT>(row.code)), row.expected) << row.reason;

    EXPECT_STREQ(GetDatabaseErrorText(static_cast<HRESULT>(0x80040207)), L"Kein Zugriff.")
        << "a code without a database text gives the vault's database-access text";
    EXPECT_EQ(m_script.live, 0) << "every lookup releases its object";
    EXPECT_GT(m_script.created, 1) << "an object per lookup";
}

TEST_F(VaultErrorTextTest, LookupsAskTheirModuleSectionAndId)
{
    RegisterStringTable();
    GetVaultErrorText(static_cast<HRESULT>(0x80040203));
    GetVaultErrorText(static_cast<HRESULT>(0x80040221));
    GetDatabaseErrorText(static_cast<HRESULT>(0x80040221));
    GetVaultErrorText(static_cast<HRESULT>(0x80040201));
    GetVaultErrorText(static_cast<HRESULT>(0x800404D5));
    const std::vector<std::wstring> expected = {
        L"QorInterface|ErrorCodes|5",       L"QorInterface|ErrorCodes|8",       L"Database|Error Messages|208",
        L"QorInterface|ErrorCodes|30012",   L"QorInterface|ErrorCodes|30295",
    };
    EXPECT_EQ(m_script.requests, expected) << "ids of our own: 30000 plus the code's place in the host's list";
}

TEST_F(VaultErrorTextTest, StringTableFailuresFallBackToTheDefault)
{
    m_script.texts = {{{L"QorInterface", L"ErrorCodes", 5}, L"Keine Berechtigung."},
                      {{L"Mod", L"Sec", 7}, L"Sieben"}};
    RegisterStringTable();
    const wchar_t* defaultText = L"You don't have permission to perform this action.";
    struct Row {
        HRESULT openResult;
        HRESULT missingTextResult;
        bool failWithText;
        const wchar_t* expected;
        const char* reason;
    } rows[] = {
        {S_OK, S_FALSE, false, L"Keine Berechtigung.", "the host's text"},
        {S_FALSE, S_FALSE, false, defaultText, "a module that opens with S_FALSE is not open"},
        {E_FAIL, S_FALSE, false, defaultText, "a module that does not open"},
        {S_OK, S_FALSE, true, L"Keine Berechtigung.", "a text counts whatever GetText returns"},
    };
    for (const Row& row : rows) {
        m_script.openResults[L"QorInterface"] = row.openResult;
        m_script.missingTextResult = row.missingTextResult;
        m_script.failWithText = row.failWithText;
        EXPECT_EQ(Text(static_cast<HRESULT>(0x80040203)), row.expected) << row.reason;
    }

    m_script.failWithText = false;
    m_script.missingTextResult = S_OK;
    EXPECT_STREQ(LoadLocalizedText(8, L"Acht", L"Mod", L"Sec"), L"Acht") << "success without a text";
    m_script.missingTextResult = E_FAIL;
    EXPECT_STREQ(LoadLocalizedText(8, L"Acht", L"Mod", L"Sec"), L"Acht") << "failure without a text";
    EXPECT_STREQ(LoadLocalizedText(7, L"Seven", L"Mod", L"Sec"), L"Sieben");
    EXPECT_EQ(m_script.live, 0);
}

} // namespace
