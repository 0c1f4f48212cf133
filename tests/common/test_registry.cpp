// Registry: opening and creating keys, reading and writing string values, against the real registry.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include "Registry.h"

namespace {

const wchar_t ScratchKey[] = L"Software\\DvTests\\Registry";

class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegDeleteTreeW(HKEY_CURRENT_USER, ScratchKey);
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, ScratchKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &m_scratch,
                                  nullptr),
                  ERROR_SUCCESS);
    }
    void TearDown() override
    {
        RegCloseKey(m_scratch);
        RegDeleteTreeW(HKEY_CURRENT_USER, ScratchKey);
        Registry::SetOpenRefusal(nullptr);
    }
    void SetRaw(const wchar_t* name, DWORD type, const void* data, DWORD size)
    {
        ASSERT_EQ(RegSetValueExW(m_scratch, name, 0, type, static_cast<const BYTE*>(data), size), ERROR_SUCCESS);
    }

    HKEY m_scratch = nullptr;
};

TEST_F(RegistryTest, OpenCreateAndFailures)
{
    Registry key;
    EXPECT_FALSE(key.Open(m_scratch, L"Missing", KEY_READ, false));
    EXPECT_EQ(key.GetLastResult(), ERROR_FILE_NOT_FOUND);
    EXPECT_FALSE(key.IsOpen());

    EXPECT_TRUE(key.Open(m_scratch, L"Made\\Deeper", KEY_READ | KEY_SET_VALUE, true));
    EXPECT_EQ(key.GetLastResult(), ERROR_SUCCESS);
    EXPECT_TRUE(key.SetString(L"v", L"deep"));

    // A second Open gives up the first key and holds the new one.
    ASSERT_TRUE(key.Open(m_scratch, L"Made", KEY_READ, false));
    Str text(L"unchanged");
    EXPECT_FALSE(key.QueryString(L"v", text)) << "the value lives in the sub-key, not here";
    EXPECT_STREQ(text, L"unchanged");
    ASSERT_TRUE(key.Open(m_scratch, L"Made\\Deeper", KEY_READ, false));
    EXPECT_TRUE(key.QueryString(L"v", text));
    EXPECT_STREQ(text, L"deep");

    // A failed Open leaves no key behind, and writing then fails.
    EXPECT_FALSE(key.Open(m_scratch, L"Missing", KEY_READ | KEY_SET_VALUE, false));
    EXPECT_FALSE(key.SetString(L"v", L"x"));
}

TEST_F(RegistryTest, QueryStringByValueType)
{
    SetEnvironmentVariableW(L"DVTEST_ROOT", L"C:\\Root");
    const wchar_t unterminated[] = {L'a', L'b', L'c'};
    const wchar_t multi[] = L"a\0b\0";
    DWORD number = 7;
    SetRaw(L"sz", REG_SZ, L"abc", 8);
    SetRaw(L"expand", REG_EXPAND_SZ, L"%DVTEST_ROOT%\\x", 34);
    SetRaw(L"empty", REG_SZ, nullptr, 0);
    SetRaw(L"unterminated", REG_SZ, unterminated, sizeof unterminated);
    SetRaw(L"dword", REG_DWORD, &number, sizeof number);
    SetRaw(L"multi", REG_MULTI_SZ, multi, sizeof multi);

    struct Row {
        const wchar_t* name;
        bool found;
        const wchar_t* text;
        const char* reason;
    } rows[] = {
        {L"sz", true, L"abc", "a plain text"},
        {L"expand", true, L"C:\\Root\\x", "an expandable text comes back expanded"},
        {L"empty", true, L"", "a value of zero length is the empty text"},
        {L"unterminated", true, L"abc", "a text stored without its zero is cut at its size"},
        {L"dword", false, L"before", "a number is not a text"},
        {L"multi", false, L"before", "a multi-text is not a text"},
        {L"missing", false, L"before", "a missing value"},
    };
    Registry key;
    ASSERT_TRUE(key.Open(m_scratch, nullptr, KEY_READ, false));
    for (const Row& row : rows) {
        Str text(L"before");
        EXPECT_EQ(key.QueryString(row.name, text), row.found) << row.reason;
        EXPECT_STREQ(text, row.text) << row.reason;
    }
}

TEST_F(RegistryTest, SetStringWritesTerminatedText)
{
    Registry key;
    ASSERT_TRUE(key.Open(m_scratch, nullptr, KEY_SET_VALUE, false));
    ASSERT_TRUE(key.SetString(L"name", L"Quorra"));
    DWORD type = 0;
    wchar_t data[16] = {};
    DWORD size = sizeof data;
    ASSERT_EQ(RegQueryValueExW(m_scratch, L"name", nullptr, &type, reinterpret_cast<BYTE*>(data), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(size, 14u) << "two bytes per character and two for the terminating zero";
    EXPECT_STREQ(data, L"Quorra");

    Registry readOnly;
    ASSERT_TRUE(readOnly.Open(m_scratch, nullptr, KEY_READ, false));
    EXPECT_FALSE(readOnly.SetString(L"name", L"x")) << "a key opened for reading refuses a write";
    EXPECT_EQ(readOnly.GetLastResult(), ERROR_ACCESS_DENIED);
}

TEST_F(RegistryTest, MoveHandsOverTheKey)
{
    Registry first;
    ASSERT_TRUE(first.Open(m_scratch, nullptr, KEY_READ | KEY_SET_VALUE, false));
    Registry second(std::move(first));
    EXPECT_FALSE(first.IsOpen());
    EXPECT_TRUE(second.SetString(L"moved", L"yes"));
    Registry third;
    third = std::move(second);
    EXPECT_FALSE(second.IsOpen());
    Str text;
    EXPECT_TRUE(third.QueryString(L"moved", text));
    EXPECT_STREQ(text, L"yes");
}

TEST_F(RegistryTest, RefusalSeamAnswersInsteadOfTheRegistry)
{
    Registry::SetOpenRefusal([](HKEY, const wchar_t*, REGSAM access) -> LONG {
        return (access & KEY_SET_VALUE) ? ERROR_ACCESS_DENIED : ERROR_SUCCESS;
    });
    Registry key;
    EXPECT_FALSE(key.Open(m_scratch, L"Refused", KEY_READ | KEY_SET_VALUE, true));
    EXPECT_EQ(key.GetLastResult(), ERROR_ACCESS_DENIED);
    EXPECT_FALSE(key.IsOpen());
    Registry probe;
    EXPECT_FALSE(probe.Open(m_scratch, L"Refused", KEY_READ, false)) << "a refused create makes no key";
    EXPECT_TRUE(key.Open(m_scratch, nullptr, KEY_READ, false)) << "what is not refused goes through";
}

} // namespace
