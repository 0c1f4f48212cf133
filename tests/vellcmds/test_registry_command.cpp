// The registry command inside action runs: text and number values, key paths, refused outside values, failed writes.
#include "commands/CmdRegistry.h"
#include "CommandRun.h"
#include "expand/VellRegistry.h"

namespace {

// Both ends of the fixture delete this key with everything below it, so it must stay a key that no
// installed program uses.
const wchar_t kTestKey[] = L"Software\\VellCmdsTest";

class RegistryCommand : public CommandRun {
protected:
    // Clearing the key before the test as well as after it removes what an aborted run left
    // behind. The result is not looked at, because the key is normally absent at this point.
    RegistryCommand() { RegDeleteTreeW(HKEY_CURRENT_USER, kTestKey); }
    ~RegistryCommand() override { RegDeleteTreeW(HKEY_CURRENT_USER, kTestKey); }

    // The tests use kind 0 for a text (REG_SZ) and 2 for a number (REG_DWORD); kinds 1 and 3 are
    // expected to write nothing. The texts go into the command as configured, markers included,
    // and are expanded when it executes.
    void AddWrite(const wchar_t* keyPath, const wchar_t* value, int kind)
    {
        CmdRegistry& command = Add<CmdRegistry>();
        command.keyPath = keyPath;
        command.value = value;
        command.kind = kind;
    }
    // A failed read comes back as "(absent)", which keeps a missing value apart from one that
    // holds an empty text.
    static std::wstring ReadText(const std::wstring& subKey, const wchar_t* name)
    {
        std::wstring text;
        return VellRegistry().ReadText(HKEY_CURRENT_USER, subKey, name, text) ? text : L"(absent)";
    }
    static DWORD ReadNumber(const std::wstring& subKey, const wchar_t* name)
    {
        // The start value differs from every number the tests expect, 0 included, so a read that
        // leaves the variable alone cannot pass for a written 0.
        DWORD number = 0xDEADBEEF;
        VellRegistry().ReadNumber(HKEY_CURRENT_USER, subKey, name, number);
        return number;
    }
    static DWORD ValueType(const std::wstring& subKey, const wchar_t* name)
    {
        DWORD type = REG_NONE;
        // Null data and size pointers ask for the type alone. If the value is missing, the
        // REG_NONE set above matches neither REG_SZ nor REG_DWORD and the comparison fails.
        RegGetValueW(HKEY_CURRENT_USER, subKey.c_str(), name, RRF_RT_ANY, &type, nullptr, nullptr);
        return type;
    }
    static std::wstring Sub(const wchar_t* rest) { return std::wstring(kTestKey) + rest; }
};

TEST_F(RegistryCommand, WritesTextsAndNumbers)
{
    AddVariable(L"Answer", Variable::StaticString, L"42");
    AddWrite(L"HKEY_CURRENT_USER\\Software\\VellCmdsTest\\Deep\\Name", L"v=%Answer%", 0);
    AddWrite(L"hkey_current_user\\Software\\VellCmdsTest\\Lower", L"lower root", 0);
    AddWrite(L"HKEY_CURRENT_USER\\Software\\VellCmdsTest\\", L"default", 0);
    AddWrite(L"HKEY_CURRENT_USER\\Software\\VellCmdsTest\\Number", L"%Answer%", 2);
    // Leading blanks are skipped and reading stops at the "k", which gives -17. A DWORD has no
    // sign, so the value is stored as 4294967279, and the check below casts -17 the same way.
    AddWrite(L"HKEY_CURRENT_USER\\Software\\VellCmdsTest\\Digits", L"  -17kg", 2);
    AddWrite(L"HKEY_CURRENT_USER\\Software\\VellCmdsTest\\Zero", L"kg", 2);
    AddWrite(L"HKEY_CURRENT_USER\\Software\\VellCmdsTest\\Binary", L"01", 1);
    AddWrite(L"HKEY_CURRENT_USER\\Software\\VellCmdsTest\\Unchosen", L"01", 3);
    AddWrite(L"HKEY_NOWHERE\\Software\\VellCmdsTest\\X", L"x", 0);
    // The run counts as successful although the last three commands (binary, kind 3 and the
    // unknown root) write nothing.
    EXPECT_TRUE(Run());
    EXPECT_EQ(ReadText(Sub(L"\\Deep"), L"Name"), L"v=42") << "missing keys are created";
    EXPECT_EQ(ValueType(Sub(L"\\Deep"), L"Name"), static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(ReadText(kTestKey, L"Lower"), L"lower root") << "the root is compared in capitals";
    EXPECT_EQ(ReadText(kTestKey, L""), L"default") << "a trailing backslash writes the default value";
    EXPECT_EQ(ReadNumber(kTestKey, L"Number"), 42u);
    EXPECT_EQ(ValueType(kTestKey, L"Number"), static_cast<DWORD>(REG_DWORD));
    EXPECT_EQ(ReadNumber(kTestKey, L"Digits"), static_cast<DWORD>(-17)) << "the leading number of the text";
    EXPECT_EQ(ReadNumber(kTestKey, L"Zero"), 0u) << "a text without digits writes 0";
    EXPECT_EQ(ReadText(kTestKey, L"Binary"), L"(absent)") << "binary values are not written";
    EXPECT_EQ(ReadText(kTestKey, L"Unchosen"), L"(absent)");
    EXPECT_TRUE(boxes.Shown().empty()) << "an unknown root is not reported";
}

TEST_F(RegistryCommand, ReadingATextDropsOnlyItsTerminatingNull)
{
    struct Case {
        const wchar_t* name;
        std::wstring stored;
        std::wstring read;
        const char* reason;
    };
    // The explicit lengths matter: a wstring built from a bare literal would end at the first
    // null. "Twice" stores four characters, a, b and two nulls, and must read back as three,
    // because one null at the end is dropped and the other is kept.
    const Case cases[] = {
        {L"Terminated", std::wstring(L"ab\0", 3), L"ab", "the terminating null"},
        {L"Bare", L"ab", L"ab", "a text stored without its null"},
        {L"Twice", std::wstring(L"ab\0\0", 4), std::wstring(L"ab\0", 3), "a null before the last one is data"},
    };
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kTestKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    // The values go in through the API itself, since the byte count decides the case: with
    // two-byte characters "Bare" takes 4 bytes, "Terminated" 6 and "Twice" 8. The registry stores
    // REG_SZ data as given and adds no null.
    for (const Case& c : cases)
        RegSetValueExW(key, c.name, 0, REG_SZ, reinterpret_cast<const BYTE*>(c.stored.data()),
                       static_cast<DWORD>(c.stored.size() * sizeof(wchar_t)));
    RegCloseKey(key);
    for (const Case& c : cases)
        EXPECT_EQ(ReadText(kTestKey, c.name), c.read) << c.reason;
}

TEST_F(RegistryCommand, ValueUnderTheRootWithASingleBackslash)
{
    // With a single backslash nothing lies between the root and the value name, so the key path is
    // empty and the value lands directly in HKEY_CURRENT_USER.
    AddWrite(L"HKEY_CURRENT_USER\\VellCmdsTestRootValue", L"top", 0);
    EXPECT_TRUE(Run());
    std::wstring text;
    EXPECT_TRUE(VellRegistry().ReadText(HKEY_CURRENT_USER, L"", L"VellCmdsTestRootValue", text));
    EXPECT_EQ(text, L"top");
    // This value lies outside the test key, so the fixture's tree deletion does not reach it and
    // the test has to remove it.
    RegDeleteKeyValueW(HKEY_CURRENT_USER, nullptr, L"VellCmdsTestRootValue");
}

// Values that someone other than the administrator can set (here the environment and a user's answer)
// may fill in a value name or a key name, but never choose the root key nor add levels to the path.
TEST_F(RegistryCommand, OutsideValuesNeverChooseTheRootOrAddKeyLevels)
{
    SetEnvironmentVariableW(L"VELLCMDS_ROOT", L"HKEY_CURRENT_USER");
    SetEnvironmentVariableW(L"VELLCMDS_PATH", L"Software\\VellCmdsTest\\Evil");
    SetEnvironmentVariableW(L"VELLCMDS_NAME", L"FromEnvironment");
    // For this variable type the configured text is the name of an environment variable, and its
    // content becomes the value. The three were set above for this process.
    AddVariable(L"Root", Variable::EnvironmentValue, L"VELLCMDS_ROOT");
    AddVariable(L"Path", Variable::EnvironmentValue, L"VELLCMDS_PATH");
    AddVariable(L"Name", Variable::EnvironmentValue, L"VELLCMDS_NAME");
    AddVariable(L"Answer", Variable::RuntimeValue, L"Sub\\Level");
    // Of the four writes the first takes its root from outside, the second a path with backslashes
    // and the third an answer with one backslash, which would turn the value name into a key "Sub"
    // and a value "Level". The last fills in a plain name and goes through.
    AddWrite(L"%Root%\\Software\\VellCmdsTest\\RootFromOutside", L"x", 0);
    AddWrite(L"HKEY_CURRENT_USER\\%Path%\\Value", L"x", 0);
    AddWrite(L"HKEY_CURRENT_USER\\Software\\VellCmdsTest\\%Answer%", L"x", 0);
    AddWrite(L"HKEY_CURRENT_USER\\Software\\VellCmdsTest\\%Name%", L"allowed", 0);
    // One answer for each refused write. A refusal shows a box but does not end the run, so the
    // fourth write still happens and Run returns true.
    boxes.Answer(IDOK).Answer(IDOK).Answer(IDOK);
    EXPECT_TRUE(Run());
    ASSERT_EQ(boxes.Shown().size(), 3u);
    EXPECT_EQ(boxes.Shown()[0].text,
              L"Write registry value : HKEY_CURRENT_USER\\Software\\VellCmdsTest\\RootFromOutside");
    EXPECT_EQ(boxes.Shown()[0].caption, L"Vell");
    EXPECT_EQ(boxes.Shown()[0].flags & MB_ICONMASK, static_cast<UINT>(MB_ICONWARNING));
    EXPECT_EQ(ReadText(kTestKey, L"RootFromOutside"), L"(absent)");
    // This and the next check look where the value would be if the outside text had been taken as
    // path levels.
    EXPECT_EQ(ReadText(Sub(L"\\Evil"), L"Value"), L"(absent)");
    EXPECT_EQ(ReadText(Sub(L"\\Sub"), L"Level"), L"(absent)");
    EXPECT_EQ(ReadText(kTestKey, L"FromEnvironment"), L"allowed");
}

TEST_F(RegistryCommand, FailedWriteIsReported)
{
    // A key name longer than the registry allows cannot be created.
    const std::wstring longName(300, L'k');
    const std::wstring keyPath = L"HKEY_CURRENT_USER\\Software\\VellCmdsTest\\" + longName + L"\\Value";
    AddWrite(keyPath.c_str(), L"x", 0);
    boxes.Answer(IDOK);
    // The command is executed directly because its own false is what counts here; a run can return
    // true although a command in it was refused. Without Run, the action and the owner window have
    // to be set in the data by hand.
    CmdRegistry& command = static_cast<CmdRegistry&>(*action.commands.GetHead());
    ActionData data;
    data.action = &action;
    data.parentWindow = owner.Get();
    EXPECT_FALSE(command.Execute(data));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    // rfind with start position 0 can match only at the beginning, so this tests for a prefix. The
    // reason after the line break is left open, as its wording comes from elsewhere.
    EXPECT_EQ(boxes.Shown()[0].text.rfind(L"Write registry value : " + keyPath + L"\n", 0), 0u) << "with the reason";
}

}  // namespace
