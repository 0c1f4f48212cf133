// Times the expansion of texts of 10,000 and of 100,000 distinct unknown markers and compares the time
// per character: expansion is built in one pass, so the two should be about the same.
#include <cstdio>
#include <string>
#include "model/Action.h"
#include "model/ActionData.h"
#include "BenchClock.h"
#include "expand/VarHandler.h"

namespace {

const int kRepeats = 3;

// The best time per character of expanding count distinct markers that name nothing.
double SecondsPerCharacter(ActionData& data, int count, int& length)
{
    std::wstring text;
    for (int i = 0; i < count; ++i)
        text += L"%U" + std::to_wstring(i) + L"% ";
    const CString written(text.c_str(), static_cast<int>(text.size()));
    length = static_cast<int>(text.size());
    double best = 1e9;
    for (int repeat = 0; repeat < kRepeats; ++repeat) {
        const double start = Now();
        const ExpandedText expanded = VarHandler(data).Expand(written, false);
        best = std::min(best, Now() - start);
        if (expanded.GetLength() != 4 * count)
            return -1;
    }
    return best / length;
}

}  // namespace

int main()
{
    Action action;
    ActionData data;
    data.action = &action;
    int smallLength = 0, largeLength = 0;
    const double small = SecondsPerCharacter(data, 10000, smallLength);
    const double large = SecondsPerCharacter(data, 100000, largeLength);
    if (small < 0 || large < 0)
        return 1;
    printf("10,000 markers (%d characters): %8.1f ns per character\n", smallLength, 1e9 * small);
    printf("100,000 markers (%d characters): %8.1f ns per character\n", largeLength, 1e9 * large);
    printf("ratio per character: %.2f (linear: at most 1.2)\n", large / small);
    return 0;
}
