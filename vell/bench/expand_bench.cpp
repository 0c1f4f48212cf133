// Times the expansion of command arguments and compares the time per character of a short and a long one:
// arguments of about 1 KB with 16 markers and 32 KB with 500 markers of the action's variables, and texts of
// 10,000 and 100,000 distinct unknown markers, each inside a function. Expansion is one pass over the
// text, so the time per character should stay about the same.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include "model/Action.h"
#include "model/ActionData.h"
#include "BenchClock.h"
#include "expand/VarHandler.h"

namespace {

const int kRepeats = 5;
// Each timing expands the argument this often, so that a short argument is timed over at least this
// many characters.
const int kCharactersPerTiming = 1 << 20;
const int kVariables = 16;

// An argument and the text its expansion must give.
struct Case {
    std::wstring argument;
    std::wstring expected;
};

std::wstring VariableName(int v) { return L"Var" + std::to_wstring(v); }

std::wstring VariableValue(int v) { return L"value " + std::to_wstring(v) + L" of the "; }

const wchar_t kInnerValue[] = L"inner variable";

// Static variables Var0 to Var15, each naming the inner one: every marker expands a value in turn.
void AddVariables(Action& action)
{
    for (int v = 0; v <= kVariables; ++v) {
        std::unique_ptr<Variable> variable(new Variable);
        variable->SetName(v < kVariables ? VariableName(v).c_str() : L"Inner");
        variable->SetType(Variable::StaticString);
        variable->SetValue(v < kVariables ? (VariableValue(v) + L"%Inner%").c_str() : kInnerValue);
        action.variables.AddTail(std::move(variable));
    }
}

// "MID(" and markers of the variables in turn, each after a stretch of written text, then ", 4, 100000)":
// about 64 characters of argument per marker.
Case VariableMarkers(int markers)
{
    Case c;
    std::wstring inner;
    std::wstring expected;
    for (int m = 0; m < markers; ++m) {
        const std::wstring written = L" copies C:\\Release\\Drawings\\Part " + std::to_wstring(m) + L" of the order number to ";
        inner += written + L"%" + VariableName(m % kVariables) + L"%";
        expected += written + VariableValue(m % kVariables) + kInnerValue;
    }
    c.argument = L"MID(" + inner + L", 4, 100000)";
    c.expected = expected.substr(4);
    return c;
}

// "REVERSE(" and distinct markers that name nothing, then ")": each expands to "N/A".
Case UnknownMarkers(int markers)
{
    Case c;
    std::wstring expected;
    for (int m = 0; m < markers; ++m) {
        c.argument += L"%U" + std::to_wstring(m) + L"% ";
        expected += L"N/A ";
    }
    c.argument = L"REVERSE(" + c.argument + L")";
    c.expected.assign(expected.rbegin(), expected.rend());
    return c;
}

// The best time per character of argument of expanding it; -1 when an expansion gives another text.
double SecondsPerCharacter(ActionData& data, const Case& c)
{
    const CString argument(c.argument.c_str(), static_cast<int>(c.argument.size()));
    const int length = argument.GetLength();
    const int expansions = std::max(1, kCharactersPerTiming / length);
    double best = 1e9;
    for (int repeat = 0; repeat < kRepeats; ++repeat) {
        bool same = true;
        const double start = Now();
        for (int i = 0; i < expansions; ++i)
            same = VarHandler(data).Expand(argument, false).Text() == c.expected && same;
        best = std::min(best, Now() - start);
        if (!same)
            return -1;
    }
    return best / expansions / length;
}

// Times a short and a long argument and prints their figures and ratio; false when one goes wrong.
bool Compare(ActionData& data, const char* shortName, const Case& shortCase, const char* longName, const Case& longCase)
{
    const double shortTime = SecondsPerCharacter(data, shortCase);
    const double longTime = SecondsPerCharacter(data, longCase);
    if (shortTime < 0 || longTime < 0) {
        printf("%s or %s: the expansion gave another text\n", shortName, longName);
        return false;
    }
    printf("%s (%d characters): %8.1f ns per character\n", shortName, static_cast<int>(shortCase.argument.size()),
           1e9 * shortTime);
    printf("%s (%d characters): %8.1f ns per character\n", longName, static_cast<int>(longCase.argument.size()),
           1e9 * longTime);
    printf("ratio per character, %s / %s: %.2f (linear: at most 1.2)\n", longName, shortName, longTime / shortTime);
    return true;
}

}  // namespace

int main()
{
    Action action;
    AddVariables(action);
    ActionData data;
    data.action = &action;
    const bool ok = Compare(data, "16 variable markers", VariableMarkers(16), "500 variable markers", VariableMarkers(500)) &&
                    Compare(data, "10,000 unknown markers", UnknownMarkers(10000), "100,000 unknown markers",
                            UnknownMarkers(100000));
    return ok ? 0 : 1;
}
