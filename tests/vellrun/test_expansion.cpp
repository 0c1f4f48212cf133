// Variable expansion: markers, action variables, built-ins without a vault, functions, bounds and outside values.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "model/Action.h"
#include "model/ActionData.h"
#include "AllocationTracking.h"
#include "expand/VarHandler.h"

namespace {

// Gives a test one action, the parallel file lists and the ActionData that ties them together,
// with no vault set. The data member stores the addresses of its sibling members, so a Context
// must stay where it was built; a copy's data would still point at the lists of the first object.
struct Context {
    Context()
    {
        // Only pointers are handed over here. What a test adds to the lists or to the action later
        // is therefore seen by the next expansion without wiring it again. The selected folders
        // stay empty in all of these tests.
        data.names = &names;
        data.ids = &ids;
        data.flags = &flags;
        data.parents = &parents;
        data.selectedFolders = &selected;
        data.action = &action;
    }
    // One current file without a vault: its name is known, nothing else.
    void SetFileName(const wchar_t* name)
    {
        // Both lists are emptied first, so a second call replaces the file instead of adding one.
        // Names and ids are parallel: entry n of one belongs to entry n of the other, so they must
        // be changed together.
        names.RemoveAll();
        ids.RemoveAll();
        names.AddTail(name);
        ids.AddTail(0);
        // Taken after AddTail, because the head position of an empty list is null and RemoveAll
        // has ended any position taken before it.
        data.namesPosition = names.GetHeadPosition();
        data.idsPosition = ids.GetHeadPosition();
    }
    // Appends a variable to the action. The order of the calls is the order in the list, which
    // matters when two variables share a name, as in the SetRuntimeValue test.
    void AddVariable(const wchar_t* name, int type, const wchar_t* value, const wchar_t* extra = L"")
    {
        std::unique_ptr<Variable> variable(new Variable);
        variable->SetName(name);
        variable->SetType(type);
        variable->SetValue(value);
        variable->SetExtra(extra);
        // The list takes over ownership here; the local pointer is empty afterwards, so every
        // property has to be set before this line.
        action.variables.AddTail(std::move(variable));
    }
    ExpandedText Expand(const wchar_t* text, bool doubleAmpersands = false)
    {
        // Each call builds a new handler, so nothing a handler keeps for itself can pass from one
        // case to the next, and changes a test makes to data in between take effect.
        return VarHandler(data).Expand(text, doubleAmpersands);
    }

    Action action;
    CList<CString> names;
    CList<long> ids;
    CList<bool> flags;
    CList<long> parents;
    CList<long> selected;
    ActionData data;
};

// One row of a table test: the text to expand, the result it must give, and the rule that is
// printed when the two differ.
struct Case {
    const char* reason;
    const wchar_t* text;
    const wchar_t* expected;
};

// Expands all cases against the same context, so a row may rely only on what the test set up
// before the call.
void ExpectCases(Context& context, const Case* cases, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        const Case& c = cases[i];
        // EXPECT rather than ASSERT: a failing row is reported with its reason and the remaining
        // rows still run. The left side is a std::wstring, so the characters are compared and not
        // the pointers.
        EXPECT_EQ(context.Expand(c.text).Text(), c.expected) << c.reason;
    }
}

}  // namespace

TEST(Expansion, MarkersAndActionVariables)
{
    Context context;
    context.AddVariable(L"A", Variable::StaticString, L"x");
    // The value is itself a marker, so %AB% needs two steps: AB gives "%B%", and B gives "y". The
    // name also begins with the name of variable A, so a lookup by prefix would give "x".
    context.AddVariable(L"AB", Variable::StaticString, L"%B%");
    context.AddVariable(L"B", Variable::StaticString, L"y");
    context.AddVariable(L"Fn", Variable::StaticString, L"LEFT(abc,2)");
    context.AddVariable(L"Answer", Variable::RuntimeValue, L"stored");
    // Shares its name with a built-in but has a type of its own. The action's variable is
    // preferred then; contrast the NoType variable in the next test.
    context.AddVariable(L"NameOfSelectedFile", Variable::StaticString, L"own");
    context.AddVariable(L"Config", Variable::CurrentConfiguration, L"");
    // The type 7 stands for a type the handler doesn't know. It must fall through to the card
    // lookup, which gives "N/A" here because there is no vault.
    context.AddVariable(L"Odd", 7, L"");
    // Expands to "%B%" through its doubled percent signs. Since B exists, a second pass over the
    // finished text would turn this into "y" and show up in the last case.
    context.AddVariable(L"Pct", Variable::StaticString, L"%%B%%");
    context.data.configuration = L"Big";
    // Markers are read from left to right, and a percent sign that closed one is used up. In
    // "%A%%B%A%" the first marker gives "x" and the second "y", leaving "A%", which has no opening
    // sign and stays as text: "xyA%". The same rule keeps the two signs in the middle from being
    // read as a doubled percent sign.
    const Case cases[] = {
        {"a doubled percent sign is one percent sign", L"100%% done", L"100% done"},
        {"a lone percent sign stays", L"50% done", L"50% done"},
        {"every occurrence of a marker is replaced", L"%A%-%A%", L"x-x"},
        {"a static value is expanded in turn", L"%AB%", L"y"},
        {"a static value's function is evaluated", L"[%Fn%]", L"[ab]"},
        {"a run-time answer is its value text", L"%Answer%", L"stored"},
        {"a variable of a built-in's name with its own type gives its own value", L"%NameOfSelectedFile%", L"own"},
        {"the current configuration", L"%Config%/%CurrentConfig%", L"Big/Big"},
        {"a marker that is nothing, without a current file", L"%Unknown%", L"N/A"},
        {"an unknown type is a card variable of the marker's name", L"%Odd%", L"N/A"},
        {"the closing percent sign never opens the next marker", L"%A%B%", L"xB%"},
        {"a marker written twice around text", L"%A%%B%A%", L"xyA%"},
        {"an expanded value is final: later markers never reach into it", L"%Pct%/%B%", L"%B%/y"},
    };
    ExpectCases(context, cases, std::size(cases));
}

TEST(Expansion, TypeNoneGivesTheBuiltInValue)
{
    Context context;
    context.SetFileName(L"part.dvxprt");
    // NoType makes the handler pass over the variable's own value and use the built-in of that
    // name, so "ignored" must not appear in the result.
    context.AddVariable(L"NameOfSelectedFile", Variable::NoType, L"ignored");
    EXPECT_EQ(context.Expand(L"%NameOfSelectedFile%").Text(), L"part.dvxprt");
}

// Doubling applies to what a marker brings in, not to the text around it. A caller that shows the
// result where '&' marks a mnemonic keeps its own "&A" and still gets a literal ampersand out of a
// value.
TEST(Expansion, AmpersandsAreDoubledOnceInValuesOnly)
{
    Context context;
    context.AddVariable(L"A", Variable::StaticString, L"R&D");
    context.AddVariable(L"Ref", Variable::StaticString, L"%A%");
    EXPECT_EQ(context.Expand(L"%A%", true).Text(), L"R&&D");
    // Ref reaches A through a nested expansion. Doubling at both levels would turn "R&D" into
    // "R&&&&D", so only one of them may do it.
    EXPECT_EQ(context.Expand(L"%Ref%", true).Text(), L"R&&D") << "a nested value is doubled once, not twice";
    EXPECT_EQ(context.Expand(L"Q&A: %A%", true).Text(), L"Q&A: R&&D") << "the written text keeps its mnemonic";
    EXPECT_EQ(context.Expand(L"%A%", false).Text(), L"R&D");
}

TEST(Expansion, Functions)
{
    Context context;
    // Arguments are trimmed and split by rules that differ by function. FIND(a,b,c, c) splits at
    // the last comma, so it looks for "c" in "a,b,c" and gives the zero-based index 4. LEN takes
    // "a,b" whole and gives 3. An argument without digits counts as 0, hence SUB(3, x) is 3. In
    // "ADDED: SUB(5, 2)" the first name found is the ADD inside ADDED; it isn't a whole word, and
    // the search doesn't go on to SUB. Text that fails to parse as a call is returned unchanged.
    const Case cases[] = {
        {"the prefix stays and the text after ')' is dropped", L"Name: LEFT(abcdef, 3)!", L"Name: abc"},
        {"LEFT longer than the text", L"LEFT(abc, 10)", L"abc"},
        {"RIGHT", L"RIGHT(abcdef, 2)", L"ef"},
        {"RIGHT negative", L"RIGHT(abc, -1)", L""},
        {"MID", L"MID(abcdef, 2, 3)", L"cde"},
        {"MID past the end", L"MID(abc, 5, 1)", L""},
        {"MID negative start counts as 0", L"MID(abc, -2, 2)", L"ab"},
        {"MID negative count", L"MID(abc, 1, -1)", L""},
        {"MID needs two commas", L"MID(abc, 1)", L"MID(abc, 1)"},
        {"LEN takes everything up to the last ')'", L"LEN(a,b)", L"3"},
        {"LENGTH", L"LENGTH(abcd)", L"4"},
        {"REVERSE", L"REVERSE(abc)", L"cba"},
        {"FIND splits at the last comma", L"FIND(a,b,c, c)", L"4"},
        {"FIND absent", L"FIND(abc, x)", L"-1"},
        {"REVERSEFIND", L"REVERSEFIND(abcabc, b)", L"4"},
        {"REVERSEFIND with nothing to find", L"REVERSEFIND(abc, )", L"-1"},
        {"ADD", L"ADD(3, 2)", L"5"},
        {"SUB without digits", L"SUB(3, x)", L"3"},
        {"ADD wraps as a 32-bit integer", L"ADD(2147483647, 1)", L"-2147483648"},
        {"names ignore case", L"left(abc,1)", L"a"},
        {"a name without '(' is text", L"LEFT abc, 1", L"LEFT abc, 1"},
        {"no comma for LEFT", L"LEFT(abc)", L"LEFT(abc)"},
        {"no ')' after the comma", L"LEFT(abc, 1", L"LEFT(abc, 1"},
        {"an unknown word", L"FOO(abc)", L"FOO(abc)"},
        {"the first name found must be the whole word", L"ADDED: SUB(5, 2)", L"ADDED: SUB(5, 2)"},
        {"CURRENTTIME with a literal format", L"CURRENTTIME(at noon)", L"at noon"},
        {"CURRENTTIME with a conversion the runtime rejects", L"CURRENTTIME(%%Q)", L"N/A"},
        {"CURRENTTIME with a trailing percent sign", L"CURRENTTIME(a%%)", L"N/A"},
    };
    ExpectCases(context, cases, std::size(cases));
    // Tested outside the table because the result changes with the clock. The doubled sign is
    // needed: expansion turns "%%Y" into "%Y", and only then is it a time conversion.
    const std::wstring year = context.Expand(L"CURRENTTIME(%%Y)").Text();
    EXPECT_EQ(year.size(), 4u) << "the year of today";
}

// Covers three ways an expansion could run away: endless recursion, text that grows with each
// level, and a number of lookups that grows with each level. In each case the part that can't be
// finished becomes "N/A" and the call returns normally.
TEST(Expansion, BoundsEndRecursionAndGrowth)
{
    Context context;
    context.AddVariable(L"Self", Variable::StaticString, L"%Self%");
    // Each round trip through the pair adds one "a" before the recursion stops. The number of them
    // depends on the depth limit, so the check below only looks for "N/A" somewhere in the result.
    context.AddVariable(L"Loop1", Variable::StaticString, L"a%Loop2%");
    context.AddVariable(L"Loop2", Variable::StaticString, L"%Loop1%");
    EXPECT_EQ(context.Expand(L"%Self%").Text(), L"N/A") << "a variable that refers to itself";
    const std::wstring loop = context.Expand(L"%Loop1%").Text();
    EXPECT_NE(loop.find(L"N/A"), std::wstring::npos) << "two variables that refer to each other";

    // Each level doubles the text: the level that would pass the bound gets "N/A".
    context.AddVariable(L"V0", Variable::StaticString, std::wstring(1000, L'a').c_str());
    // Level n consists of two markers for level n - 1, so its full length is 1000 * 2^n: 2000
    // characters for V1, 64000 for V6 and 256000 for V8. The written value stays tiny at each
    // level; only the expansion grows.
    for (int level = 1; level <= 8; ++level) {
        const std::wstring lower = L"%V" + std::to_wstring(level - 1) + L"%";
        context.AddVariable((L"V" + std::to_wstring(level)).c_str(), Variable::StaticString, (lower + lower).c_str());
    }
    // The full text would be 256000 characters, which is over the bound. The result must respect
    // the bound and also show where something was left out.
    const ExpandedText big = context.Expand(L"%V8%");
    EXPECT_LE(big.GetLength(), VarHandler::kMaxLength);
    EXPECT_NE(big.Text().find(L"N/A"), std::wstring::npos);
    // 1000 * 2^6. The exact length proves that no part was replaced or cut below the bound.
    EXPECT_EQ(context.Expand(L"%V6%").GetLength(), 64000) << "a text below the bound is whole";

    // Two distinct markers per level over twenty levels: the resolution budget ends the expansion.
    for (int level = 0; level < 20; ++level) {
        // F and G of one level share a value that names both variables of the next level. Without
        // a budget, F0 would ask for 2 + 4 + ... + 2^20 markers, about two million, although the
        // nesting is only twenty deep. The names must differ, so that each level has two separate
        // markers to resolve.
        const std::wstring next = std::to_wstring(level + 1);
        const std::wstring value = L"%F" + next + L"%%G" + next + L"%";
        context.AddVariable((L"F" + std::to_wstring(level)).c_str(), Variable::StaticString, value.c_str());
        context.AddVariable((L"G" + std::to_wstring(level)).c_str(), Variable::StaticString, value.c_str());
    }
    EXPECT_NE(context.Expand(L"%F0%").Text().find(L"N/A"), std::wstring::npos);
}

namespace {
// Cases expanded on a thread of their own.
struct CaseRun {
    // A reference to the test's local context. Like the table, it has to outlive the thread, so
    // the test waits for the thread before it leaves the scope.
    Context& context;
    const Case* cases;
    size_t count;
    // Filled by the thread in the order of the cases and read by the test only after the thread
    // has ended, which is why no lock is needed.
    std::vector<std::wstring> results;
};

// Only collects the texts and leaves the comparisons to the test's own thread, where a failed
// ASSERT can end the test.
DWORD WINAPI ExpandCases(void* parameter)
{
    CaseRun& run = *static_cast<CaseRun*>(parameter);
    for (size_t i = 0; i < run.count; ++i)
        run.results.push_back(run.context.Expand(run.cases[i].text).Text());
    // The test starts its exit code variable at 1, so this 0 proves that the function ran to its
    // end.
    return 0;
}
}  // namespace

// Expansion on a thread of 256 KB of stack: every kind of recursion stops at the depth limit.
TEST(Expansion, DepthLimitHoldsForEnvironmentNames)
{
    // Goes into the environment of the test process, which is where the expansion looks the name
    // up.
    SetEnvironmentVariableW(L"VELL_TEST_ENV", L"from env");
    Context context;
    // For this type the value is the name of an environment variable, and a marker in it is
    // expanded before the lookup. That makes a second path into the recursion, so it needs the
    // depth limit as much as static values do.
    context.AddVariable(L"E", Variable::EnvironmentValue, L"%E%");
    context.AddVariable(L"E1", Variable::EnvironmentValue, L"%E2%");
    context.AddVariable(L"E2", Variable::EnvironmentValue, L"%E1%");
    // Mixed and Static refer to each other through different types. A depth counted separately for
    // each type, or lost when changing from one to the other, would not stop this pair.
    context.AddVariable(L"Mixed", Variable::EnvironmentValue, L"%Static%");
    context.AddVariable(L"Static", Variable::StaticString, L"%Mixed%");
    context.AddVariable(L"Name", Variable::StaticString, L"VELL_TEST_ENV");
    // Two steps that must still succeed: %Name% gives "VELL_TEST_ENV", and the environment gives
    // "from env" for that name.
    context.AddVariable(L"Indirect", Variable::EnvironmentValue, L"%Name%");
    const Case cases[] = {
        {"an environment variable that names itself", L"%E%", L"N/A"},
        {"two that name each other", L"[%E1%]", L"[N/A]"},
        {"through a static variable", L"%Mixed%", L"N/A"},
        {"a name found within the limit still works", L"%Indirect%", L"from env"},
    };
    CaseRun run{context, cases, std::size(cases), {}};
    // The flag makes the 256 KB the reserved size of the stack. Without it the number would only
    // set the part committed at the start, and the thread could use the larger default
    // reservation, so deep recursion might pass unnoticed.
    HANDLE thread = CreateThread(nullptr, 256 * 1024, ExpandCases, &run, STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
    ASSERT_NE(thread, nullptr);
    ASSERT_EQ(WaitForSingleObject(thread, 60000), WAIT_OBJECT_0);
    // Starts as a failure value, so a GetExitCodeThread call that fails can't look like success.
    DWORD code = 1;
    GetExitCodeThread(thread, &code);
    CloseHandle(thread);
    ASSERT_EQ(code, 0u) << "the thread ended normally";
    // Must hold before the loop, which indexes the results by case number.
    ASSERT_EQ(run.results.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(run.results[i], cases[i].expected) << cases[i].reason;
}

// The length bound holds while the result is built: a long value written many times never makes a text
// of all its copies first.
TEST(Expansion, LengthBoundIsCheckedWhileBuilding)
{
    Context context;
    // Two million characters take about 4 MB with two-byte wchar_t, and the value alone is already
    // longer than the bound. Each %Big% must therefore become "N/A".
    context.AddVariable(L"Big", Variable::StaticString, std::wstring(2000000, L'v').c_str());
    context.AddVariable(L"Small", Variable::StaticString, L"s");
    std::wstring text, expected;
    // 64 copies of Big would need about 256 MB if they were joined before the length check. Small
    // follows each one to show that a refused value doesn't end the expansion: the short value
    // after it still gets in.
    for (int i = 0; i < 64; ++i) {
        text += L"%Big%%Small%";
        expected += L"N/As";
    }
    // Created only after the variables and both strings exist, so building them falls outside its
    // lifetime.
    AllocationTracking tracking;
    EXPECT_EQ(context.Expand(text.c_str()).Text(), expected);
    // 32 MB leaves room for some eight copies of the 4 MB value at once, but nowhere near 64.
    EXPECT_LT(tracking.Peak(), 32u * 1024 * 1024) << "bytes held at once";
}

// File names and typed answers are data. Their percent signs, commas, parentheses and function
// names must come through as characters and have no effect on how the written text around them is
// parsed.
TEST(Expansion, OutsideValuesAreNeitherExpandedNorSyntax)
{
    struct OutsideCase {
        const char* reason;
        const wchar_t* fileName;
        const wchar_t* text;
        const wchar_t* expected;
    };
    // For "a,b(c).txt" the written call is LEFT(%NameOfSelectedFile%,3). Only the written comma
    // separates arguments, so the first three characters, "a,b", are the result. For "a)b" only
    // the written parenthesis closes LEN, giving 3. For ADDRESS the search for a function skips
    // the name and finds the written SUB(5,2), so the name stays as the prefix before "3".
    const OutsideCase cases[] = {
        {"a name with parentheses in a path without a function", L"Len (2).pdf", L"C:\\in\\%NameOfSelectedFile%",
         L"C:\\in\\Len (2).pdf"},
        {"commas and parentheses of the name are not arguments", L"a,b(c).txt", L"LEFT(%NameOfSelectedFile%,3)",
         L"a,b"},
        {"a ')' in the name does not end LEN", L"a)b", L"LEN(%NameOfSelectedFile%)", L"3"},
        {"a marker in the name is not expanded", L"%A%", L"%NameOfSelectedFile%", L"%A%"},
        {"a doubled percent sign in the name stays", L"50%%", L"%NameOfSelectedFile%", L"50%%"},
        {"a function name in the name is not the function", L"ADDRESS", L"%NameOfSelectedFile% SUB(5,2)",
         L"ADDRESS 3"},
        {"a function written around a name with its own function", L"LEFT(x,1)", L"%NameOfSelectedFile%",
         L"LEFT(x,1)"},
    };
    for (const OutsideCase& c : cases) {
        // A new context for each row, because the file name differs. Variable A is defined so that
        // a file called "%A%" would visibly become "expanded" if the name were expanded.
        Context context;
        context.AddVariable(L"A", Variable::StaticString, L"expanded");
        context.SetFileName(c.fileName);
        EXPECT_EQ(context.Expand(c.text).Text(), c.expected) << c.reason;
    }

    Context answer;
    // The answer holds a valid call and a valid marker. Had either been evaluated, "LEN(xyz)"
    // would read "3" or "%A%" would read "expanded".
    answer.AddVariable(L"Answer", Variable::RuntimeValue, L"LEN(xyz) %A%");
    answer.AddVariable(L"A", Variable::StaticString, L"expanded");
    EXPECT_EQ(answer.Expand(L"%Answer%").Text(), L"LEN(xyz) %A%") << "a user's answer is taken as it is";
}

TEST(Expansion, ResultTellsWhichStretchesCameFromOutside)
{
    Context context;
    context.SetFileName(L"Len (2).pdf");
    context.AddVariable(L"Sub", Variable::StaticString, L"out");
    const ExpandedText path = context.Expand(L"C:\\%Sub%\\%NameOfSelectedFile%");
    ASSERT_EQ(path.Text(), L"C:\\out\\Len (2).pdf");
    const std::vector<ExpandedText::Stretch> stretches = path.OutsideStretches();
    ASSERT_EQ(stretches.size(), 1u) << "the static variable counts as written";
    // "C:\out\" is seven characters long, so the name begins at index 7, and "Len (2).pdf" has
    // eleven characters. Positions refer to the finished text and not to the text with markers.
    EXPECT_EQ(stretches[0].start, 7);
    EXPECT_EQ(stretches[0].length, 11);

    const ExpandedText cut = context.Expand(L"LEFT(%NameOfSelectedFile%,3)!");
    ASSERT_EQ(cut.Text(), L"Len");
    // Indexes 0 and 2 are the first and last characters of "Len". The origin is kept for each
    // character, so it survives being cut by LEFT.
    EXPECT_TRUE(cut.IsOutside(0) && cut.IsOutside(2)) << "a function's part of an outside value stays outside";
    EXPECT_FALSE(context.Expand(L"LEN(%NameOfSelectedFile%)").HasOutside()) << "a computed number is written";
}

TEST(Expansion, EnvironmentValues)
{
    // Set again here, so that this test doesn't depend on the thread test having run first.
    SetEnvironmentVariableW(L"VELL_TEST_ENV", L"from env");
    SetEnvironmentVariableW(L"VELL_TEST_EMPTY", L"");
    // A null value removes the variable, so the "not set" case holds even if the process inherited
    // one of that name.
    SetEnvironmentVariableW(L"VELL_TEST_UNSET", nullptr);
    Context context;
    context.AddVariable(L"Env", Variable::EnvironmentValue, L"VELL_TEST_ENV");
    context.AddVariable(L"Name", Variable::StaticString, L"VELL_TEST_ENV");
    context.AddVariable(L"Indirect", Variable::EnvironmentValue, L"%Name%");
    context.AddVariable(L"Unset", Variable::EnvironmentValue, L"VELL_TEST_UNSET");
    const Case cases[] = {
        {"the variable's value", L"%Env%", L"from env"},
        {"a name with a marker is expanded first", L"%Indirect%", L"from env"},
        {"a variable that is not set", L"%Unset%", L"N/A"},
    };
    ExpectCases(context, cases, std::size(cases));
}

// Works on a real key below HKEY_CURRENT_USER. The key is made first, read through the expansion
// and deleted at the end.
TEST(Expansion, RegistryValues)
{
    HKEY key;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\VellTest\\Expansion", 0, nullptr, 0, KEY_ALL_ACCESS,
                              nullptr, &key, nullptr),
              ERROR_SUCCESS);
    const wchar_t text[] = L"abc";
    // sizeof counts bytes and includes the terminating null: four characters, 8 bytes. The null is
    // stored on purpose, because the case "%Reg%!" checks that it is dropped and the "!" still
    // follows.
    RegSetValueExW(key, L"Text", 0, REG_SZ, reinterpret_cast<const BYTE*>(text), sizeof(text));
    // An empty value name means the key's default value. The size is in bytes again: seven letters
    // and the null make 16.
    RegSetValueExW(key, L"", 0, REG_SZ, reinterpret_cast<const BYTE*>(L"default"), 16);
    RegCloseKey(key);

    Context context;
    // The part after the last backslash is the value name and the part before it is the key. A
    // path that ends in a backslash thus has an empty value name, which leads to the default
    // value.
    context.AddVariable(L"Reg", Variable::RegistryValue, L"HKEY_CURRENT_USER\\Software\\VellTest\\Expansion\\Text");
    context.AddVariable(L"Lower", Variable::RegistryValue, L"hkey_current_user\\Software\\VellTest\\Expansion\\Text");
    context.AddVariable(L"Default", Variable::RegistryValue, L"HKEY_CURRENT_USER\\Software\\VellTest\\Expansion\\");
    context.AddVariable(L"Missing", Variable::RegistryValue, L"HKEY_CURRENT_USER\\Software\\VellTest\\Nothing\\X");
    context.AddVariable(L"BadRoot", Variable::RegistryValue, L"HKEY_ELSEWHERE\\Software\\VellTest\\Expansion\\Text");
    const Case cases[] = {
        {"the stored null does not cut the text after the marker", L"%Reg%!", L"abc!"},
        {"the root is compared in capitals", L"%Lower%", L"abc"},
        {"a path ending in a backslash reads the default value", L"%Default%", L"default"},
        {"a missing key", L"%Missing%", L"N/A"},
        {"an unknown root", L"%BadRoot%", L"N/A"},
    };
    ExpectCases(context, cases, std::size(cases));
    // Removes the key with everything below it, so the next run starts without it. The cases above
    // only use EXPECT, so this line is reached even when one of them fails.
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\VellTest");
}

// The root ends at the first backslash and the value name begins after the last one; whatever lies
// between is the subkey. With "hkey_local_machine\A\B\C" that gives "A\B" and "C".
TEST(Expansion, ParseRegistryPath)
{
    HKEY root = nullptr;
    std::wstring subKey;
    std::wstring valueName;
    // ASSERT, because the three outputs are checked next and mean nothing when the parse fails.
    // The same variables are reused by every call below.
    ASSERT_TRUE(VarHandler::ParseRegistryPath(L"HKEY_USERS\\Value", root, subKey, valueName));
    EXPECT_EQ(root, HKEY_USERS);
    EXPECT_EQ(subKey, L"") << "a single backslash: the value lies directly under the root";
    EXPECT_EQ(valueName, L"Value");
    ASSERT_TRUE(VarHandler::ParseRegistryPath(L"hkey_local_machine\\A\\B\\C", root, subKey, valueName));
    EXPECT_EQ(root, HKEY_LOCAL_MACHINE);
    EXPECT_EQ(subKey, L"A\\B");
    EXPECT_EQ(valueName, L"C");
    EXPECT_FALSE(VarHandler::ParseRegistryPath(L"HKEY_CURRENT_USER", root, subKey, valueName)) << "no backslash";
    EXPECT_FALSE(VarHandler::ParseRegistryPath(L"HKLM\\A\\B", root, subKey, valueName)) << "short root names";
}

TEST(Expansion, SetRuntimeValueSetsTheFirstVariableOfTheName)
{
    Context context;
    context.AddVariable(L"Answer", Variable::RuntimeValue, L"old");
    context.AddVariable(L"Answer", Variable::RuntimeValue, L"second");
    // A single handler makes both calls; the results are read from the action itself, so the new
    // value must be stored there and not just in the handler.
    VarHandler handler(context.data);
    handler.SetRuntimeValue(L"Answer", L"new");
    // The name is compared with case here. A comparison without case would match the first
    // variable and replace "new" with "ignored".
    handler.SetRuntimeValue(L"answer", L"ignored");
    EXPECT_EQ(context.action.variables.GetHead()->GetValue(), L"new");
    EXPECT_EQ(context.action.variables.GetTail()->GetValue(), L"second");
}
