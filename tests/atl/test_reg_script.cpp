// Registration scripts: what registration writes, what removal takes away, and scripts with faults.
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include "CRegObject.h"

namespace {

// The tests write below the current user's key, so they need no administrator rights.
const wchar_t TestRoot[] = L"Software\\DVAddInsTest";

// Reads a string below the test root, the default value when name is null; anything unreadable
// gives nullopt.
std::optional<std::wstring> Text(const std::wstring& key, const wchar_t* name = nullptr)
{
    wchar_t buffer[512];
    DWORD size = sizeof(buffer);
    const std::wstring path = std::wstring(TestRoot) + L"\\" + key;
    if (RegGetValueW(HKEY_CURRENT_USER, path.c_str(), name, RRF_RT_REG_SZ, nullptr, buffer, &size) != ERROR_SUCCESS)
        return std::nullopt;
    return std::wstring(buffer);
}

bool Exists(const std::wstring& key)
{
    HKEY opened;
    // An empty key stands for the test root itself; L"Classes" opens
    // Software\DVAddInsTest\Classes.
    const std::wstring path = std::wstring(TestRoot) + (key.empty() ? L"" : L"\\" + key);
    if (RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS)
        return false;
    RegCloseKey(opened);
    return true;
}

void Put(const std::wstring& key, const wchar_t* name, const wchar_t* text)
{
    const std::wstring path = std::wstring(TestRoot) + L"\\" + key;
    // Creates missing keys on the way. The size is in bytes and includes the terminator: "x" takes
    // (1 + 1) * 2 = 4.
    ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, path.c_str(), name, REG_SZ, text,
                              static_cast<DWORD>((wcslen(text) + 1) * sizeof(wchar_t))),
              ERROR_SUCCESS);
}

class RegScriptTest : public ::testing::Test {
protected:
    // Clearing before the test as well removes what an aborted run may have left behind.
    void SetUp() override { RegDeleteTreeW(HKEY_CURRENT_USER, TestRoot); }
    void TearDown() override { RegDeleteTreeW(HKEY_CURRENT_USER, TestRoot); }

    // Wraps the keys of a test into the test's root, which the script never removes.
    static std::wstring Script(const std::wstring& body)
    {
        // The body lands three braces deep. NoRemove on Software is essential, as removal would
        // otherwise treat the user's whole Software key as the script's own.
        return L"HKCU\r\n{\r\n NoRemove Software\r\n {\r\n  NoRemove DVAddInsTest\r\n  {\r\n" + body +
               L"\r\n  }\r\n }\r\n}\r\n";
    }
};

TEST_F(RegScriptTest, RegistersKeysValuesAndReplacements)
{
    // The registrar keeps the replacements, so the same object can later unregister the same
    // script with its placeholders.
    CRegObject registrar;
    // A replacement with quotes, braces and percent signs must stay one literal text.
    registrar.AddReplacement(L"MODULE", L"C:\\O'Neil {x} 100%\\a.dll");
    registrar.AddReplacement(L"APPID", L"{F07816A6-4813-40BF-8146-89AA6F9E2DA8}");
    // Inside quotes a doubled quote or percent sign stands for one, so 'It''s 50%% done' becomes
    // "It's 50% done". Placeholders work in key names as well as in values.
    const std::wstring script = Script(LR"(
        Prog.Name.1 = s 'Prog Class'
        {
            CLSID = s '{10731E83-0E03-4AB4-879A-76D3FFA9FF73}'
        }
        NoRemove Classes
        {
            ForceRemove {10731E83-0E03-4AB4-879A-76D3FFA9FF73} = s 'It''s 50%% done'
            {
                'Programmable'
                InprocServer32 = s '%MODULE%'
                {
                    val ThreadingModel = s 'Both'
                }
                val AppID = s '%APPID%'
                'Key %APPID%' = s 'named'
            }
        })");
    ASSERT_EQ(registrar.StringRegister(script.c_str()), S_OK);

    const std::wstring cls = L"Classes\\{10731E83-0E03-4AB4-879A-76D3FFA9FF73}";
    EXPECT_EQ(Text(L"Prog.Name.1"), L"Prog Class");
    EXPECT_EQ(Text(L"Prog.Name.1\\CLSID"), L"{10731E83-0E03-4AB4-879A-76D3FFA9FF73}");
    EXPECT_EQ(Text(cls), L"It's 50% done");
    EXPECT_TRUE(Exists(cls + L"\\Programmable"));
    EXPECT_EQ(Text(cls + L"\\Programmable"), std::nullopt) << "a key without '=' gets no default value";
    // The text arrives unchanged although it holds a quote, braces and a percent sign, so
    // replacements are not parsed again as script.
    EXPECT_EQ(Text(cls + L"\\InprocServer32"), L"C:\\O'Neil {x} 100%\\a.dll");
    EXPECT_EQ(Text(cls + L"\\InprocServer32", L"ThreadingModel"), L"Both");
    EXPECT_EQ(Text(cls, L"AppID"), L"{F07816A6-4813-40BF-8146-89AA6F9E2DA8}");
    EXPECT_EQ(Text(cls + L"\\Key {F07816A6-4813-40BF-8146-89AA6F9E2DA8}"), L"named");

    // Something another program put under our keys goes with them; beside them it stays.
    Put(cls + L"\\Extra", nullptr, L"x");
    // These two lie directly in Classes, beside the class key, where removal must not touch them.
    Put(L"Classes", L"Other", L"kept");
    Put(L"Classes\\Other", nullptr, L"kept");
    ASSERT_EQ(registrar.StringUnregister(script.c_str()), S_OK);
    EXPECT_FALSE(Exists(L"Prog.Name.1"));
    // The key goes although it still held the foreign subkey Extra, so removal takes the whole
    // tree.
    EXPECT_FALSE(Exists(cls));
    EXPECT_TRUE(Exists(L"Classes")) << "NoRemove keys stay";
    EXPECT_EQ(Text(L"Classes", L"Other"), L"kept");
    EXPECT_EQ(Text(L"Classes\\Other"), L"kept");

    // Removing what is already gone is no failure.
    EXPECT_EQ(registrar.StringUnregister(script.c_str()), S_OK);
}

TEST_F(RegScriptTest, ForceRemoveClearsTheKeyFirstAndAPlainKeyKeepsWhatItHad)
{
    // Forced and Plain both get old content first, so the two kinds of key can be compared after
    // one registration.
    Put(L"Forced", L"Stale", L"old");
    Put(L"Forced\\Sub", nullptr, L"old");
    Put(L"Plain", L"Kept", L"old");
    CRegObject registrar;
    const std::wstring script = Script(L"ForceRemove Forced = s 'new'\r\n Plain = s 'new'");
    ASSERT_EQ(registrar.StringRegister(script.c_str()), S_OK);
    EXPECT_EQ(Text(L"Forced"), L"new");
    EXPECT_EQ(Text(L"Forced", L"Stale"), std::nullopt);
    EXPECT_FALSE(Exists(L"Forced\\Sub"));
    EXPECT_EQ(Text(L"Plain"), L"new");
    // Registration overwrote just Plain's default value; its other value is untouched.
    EXPECT_EQ(Text(L"Plain", L"Kept"), L"old");
}

TEST_F(RegScriptTest, NoRemoveKeyLosesOnlyTheValuesTheScriptNames)
{
    // Mine exists before registration, so the script first overwrites it and removal later deletes
    // it without bringing "x" back.
    Put(L"Shared", L"Mine", L"x");
    Put(L"Shared", L"Theirs", L"y");
    CRegObject registrar;
    const std::wstring script = Script(L"NoRemove Shared\r\n{\r\n val Mine = s 'z'\r\n}");
    ASSERT_EQ(registrar.StringRegister(script.c_str()), S_OK);
    EXPECT_EQ(Text(L"Shared", L"Mine"), L"z");
    ASSERT_EQ(registrar.StringUnregister(script.c_str()), S_OK);
    EXPECT_EQ(Text(L"Shared", L"Mine"), std::nullopt);
    // A value the script does not name survives both steps, and the key with it.
    EXPECT_EQ(Text(L"Shared", L"Theirs"), L"y");
}

TEST_F(RegScriptTest, ScriptWithAFaultChangesNothing)
{
    // Each body begins with a valid key, so a missing Good shows that the script is checked before
    // the first write. In the "brace not closed" case the body opens a fourth brace, while the
    // wrapper closes three.
    const struct {
        const wchar_t* body;
        const char* reason;
    } cases[] = {
        {L"Good = s 'x'\r\n Bad = s '%NOSUCH%'", "unknown replacement name"},
        {L"Good = s 'x'\r\n Bad = s '100%'", "lone percent sign"},
        {L"Good = s 'x'\r\n Bad = s 'open", "quote not closed"},
        {L"Good = s 'x'\r\n Bad = d '5'", "value type other than s"},
        {L"Good = s 'x'\r\n Bad =", "'=' without a value"},
        {L"Good = s 'x'\r\n Bad\r\n {\r\n Inner = s 'y'", "brace not closed"},
        {L"Good = s 'x'\r\n }\r\n }\r\n HKXX\r\n {\r\n {", "unknown root key"},
        {L"Good = s 'x'\r\n Bad\r\n {\r\n val = s 'y'\r\n }", "named value without a name"},
    };
    for (const auto& c : cases) {
        // A fresh registrar has no replacements from earlier cases, so %NOSUCH% is unknown to it.
        CRegObject registrar;
        const std::wstring script = Script(c.body);
        EXPECT_EQ(registrar.StringRegister(script.c_str()), HRESULT_FROM_WIN32(ERROR_INVALID_DATA)) << c.reason;
        EXPECT_FALSE(Exists(L"Good")) << c.reason;
        // Removal checks the script in the same way and must report the same error.
        EXPECT_EQ(registrar.StringUnregister(script.c_str()), HRESULT_FROM_WIN32(ERROR_INVALID_DATA)) << c.reason;
    }
}

TEST_F(RegScriptTest, MissingResourceIsAFailure)
{
    CRegObject registrar;
    // The test program has no script under this id. Any failure code will do, since the exact one
    // is not part of the expectation.
    EXPECT_TRUE(FAILED(registrar.ResourceRegister(GetModuleHandleW(nullptr), 999)));
}

}
