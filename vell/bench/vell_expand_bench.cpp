// Times variable expansion: an argument of about 1 KB with 16 markers and one of about 32 KB with 500 markers, and
// arguments of 10,000 and 100,000 distinct unknown markers, each inside a function.
#include <windows.h>
#include "BenchClock.h"
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include "expand/VarHandler.h"
#include "model/Action.h"
#include "model/ActionData.h"

namespace {

const int kRepeats = 5;
const int kVariables = 16;
// The longest a single case may be expected to take.
const double kLongestSeconds = 20;

// A run context without a vault whose action has the static variables Var0 to Var15.
struct Context {
    Context()
    {
        data.names = &names;
        data.ids = &ids;
        data.flags = &flags;
        data.parents = &parents;
        data.selectedFolders = &selected;
        data.action = &action;
        for (int v = 0; v < kVariables; ++v) {
            std::unique_ptr<Variable> variable(new Variable);
            variable->SetName((L"Var" + std::to_wstring(v)).c_str());
            variable->SetType(Variable::StaticString);
            variable->SetValue(L"value");
            action.variables.AddTail(std::move(variable));
        }
    }

    Action action;
    CList<CString> names;
    CList<long> ids;
    CList<bool> flags;
    CList<long> parents;
    CList<long> selected;
    ActionData data;
};

// An argument of the markers, each followed by filler text so that the whole is about `length` characters,
// inside LEFT( , n) with n its length.
std::wstring Argument(int markers, size_t length, bool unknown)
{
    std::wstring text;
    const size_t filler = length / static_cast<size_t>(markers);
    for (int m = 0; m < markers; ++m) {
        text += unknown ? L"%Unknown" + std::to_wstring(m) + L"%" : L"%Var" + std::to_wstring(m % kVariables) + L"%";
        if (text.size() < filler * static_cast<size_t>(m + 1))
            text.append(filler * static_cast<size_t>(m + 1) - text.size(), L'x');
    }
    return L"LEFT(" + text + L"," + std::to_wstring(text.size()) + L")";
}

// The best time of one expansion of the argument, in seconds, over the repeats that fit in about a second;
// the length of its result in `resultLength`.
double Time(const std::wstring& argument, int& resultLength)
{
    Context context;
    const CString text(argument.c_str());
    double best = 1e9;
    const double end = BenchSeconds() + 1;
    for (int repeat = 0; repeat < kRepeats && (repeat == 0 || BenchSeconds() < end); ++repeat) {
        const double start = BenchSeconds();
        VarHandler handler(context.data);
        resultLength = handler.Expand(text, false).GetLength();
        best = std::min(best, BenchSeconds() - start);
    }
    return best;
}

}  // namespace

int main()
{
    struct Case {
        const char* name;
        int markers;
        size_t length;
        bool unknown;
        double seconds;
    } cases[] = {
        {"1 KB, 16 markers", 16, 1024, false, 0},
        {"32 KB, 500 markers", 500, 32768, false, 0},
        {"10,000 unknown markers", 10000, 0, true, 0},
        {"100,000 unknown markers", 100000, 0, true, 0},
    };
    double perUnit[4];
    for (int i = 0; i < 4; ++i) {
        Case& c = cases[i];
        if (i == 3 && cases[2].seconds > kLongestSeconds / 10) {
            // Ten times the markers take at least ten times as long: more than the run should wait.
            printf("%-24s skipped: 10,000 unknown markers took %.1f s\n", c.name, cases[2].seconds);
            printf("growth (at most 1.2): per character 32 KB / 1 KB %.2f\n", perUnit[1] / perUnit[0]);
            return 0;
        }
        const std::wstring argument = Argument(c.markers, c.length, c.unknown);
        int resultLength = 0;
        c.seconds = Time(argument, resultLength);
        perUnit[i] = c.seconds / (c.unknown ? c.markers : static_cast<double>(argument.size()));
        printf("%-24s %7zu characters: %10.1f us, %8.4f us per %s, result of %d characters\n", c.name, argument.size(),
               1e6 * c.seconds, 1e6 * perUnit[i], c.unknown ? "marker" : "character", resultLength);
    }
    printf("growth (at most 1.2): per character 32 KB / 1 KB %.2f, per marker 100,000 / 10,000 unknown %.2f\n",
           perUnit[1] / perUnit[0], perUnit[3] / perUnit[2]);
    return 0;
}
