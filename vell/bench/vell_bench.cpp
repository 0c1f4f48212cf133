// Times saving and loading 100, 1,000 and 10,000 actions of 20 commands and 5 variables through the
// hexadecimal text, beside a plain hexadecimal encode and decode of the same bytes.
#include <cstdio>
#include <string>
#include <vector>
#include <windows.h>
#include "BenchClock.h"
#include "store/ActionStore.h"
#include "store/HexStringFile.h"

namespace {

const int kCommands = 20;
const int kVariables = 5;
const int kRepeats = 7;

void Fill(ActionStore& store, int actions)
{
    for (int a = 0; a < actions; ++a) {
        std::unique_ptr<Action> action(new Action);
        action->SetMenuId(102 + a);
        action->SetName((L"Action " + std::to_wstring(a)).c_str());
        action->SetMenuText((L"Tools\\Action " + std::to_wstring(a)).c_str());
        action->SetDescription(L"Copies the selected drawing to the release folder");
        action->statePattern = L"*.drw";
        for (int c = 0; c < kCommands; ++c) {
            std::unique_ptr<Cmd> command = CreateCmd(1 + c % 25, action.get());
            command->SetContent(L"%SelectedFilePath% => C:\\Release\\%SelectedFileName%");
            action->commands.AddTail(std::move(command));
        }
        for (int v = 0; v < kVariables; ++v) {
            std::unique_ptr<Variable> variable(new Variable);
            variable->SetName((L"Var" + std::to_wstring(v)).c_str());
            variable->SetType(Variable::StaticString);
            variable->SetValue(L"Value of the variable");
            action->variables.AddTail(std::move(variable));
        }
        store.actions.AddTail(std::move(action));
    }
}

std::wstring PlainHexEncode(const std::vector<BYTE>& bytes)
{
    static const wchar_t digits[] = L"0123456789ABCDEF";
    std::wstring text(bytes.size() * 2, L'0');
    for (size_t i = 0; i < bytes.size(); ++i) {
        text[2 * i] = digits[bytes[i] >> 4];
        text[2 * i + 1] = digits[bytes[i] & 15];
    }
    return text;
}

std::vector<BYTE> PlainHexDecode(const std::wstring& text)
{
    const auto digit = [](wchar_t c) { return c <= L'9' ? c - L'0' : c - L'A' + 10; };
    std::vector<BYTE> bytes(text.size() / 2);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<BYTE>(digit(text[2 * i]) * 16 + digit(text[2 * i + 1]));
    return bytes;
}

// The best times of one list size, in seconds per action.
struct Figures {
    double save;
    double load;
    double plain;
};

// Saves and loads a list of that many actions, and runs the plain round trip of its bytes, each the
// best of the repeats; prints the figures. False when a round trip loses anything.
bool Measure(int actions, Figures& figures)
{
    ActionStore source;
    Fill(source, actions);

    // The bytes of the archive, for the plain round trip.
    CString text = source.WriteHexText();
    HexStringFile bytesFile;
    bytesFile.FromHexString(text);
    std::vector<BYTE> bytes(static_cast<size_t>(bytesFile.GetLength()));
    bytesFile.Read(bytes.data(), static_cast<UINT>(bytes.size()));

    // Each repeat times all three, so that a busy moment of a shared machine falls on all of them alike.
    double bestSave = 1e9, bestLoad = 1e9, bestPlain = 1e9;
    for (int repeat = 0; repeat < kRepeats; ++repeat) {
        double start = Now();
        text = source.WriteHexText();
        bestSave = std::min(bestSave, Now() - start);

        start = Now();
        ActionStore target;
        if (!target.ReadHexText(text, text.GetLength()))
            return false;
        bestLoad = std::min(bestLoad, Now() - start);
        if (target.actions.GetCount() != actions)
            return false;

        start = Now();
        const std::vector<BYTE> decoded = PlainHexDecode(PlainHexEncode(bytes));
        bestPlain = std::min(bestPlain, Now() - start);
        if (decoded != bytes)
            return false;
    }

    const double size = static_cast<double>(bytes.size());
    figures = {bestSave / actions, bestLoad / actions, bestPlain / actions};
    printf("%d actions of %d commands and %d variables: %.0f bytes of archive, %d characters of text\n", actions,
           kCommands, kVariables, size, text.GetLength());
    printf("  save: %8.2f us per action, %8.1f MB/s\n", 1e6 * figures.save, size / bestSave / 1e6);
    printf("  load: %8.2f us per action, %8.1f MB/s\n", 1e6 * figures.load, size / bestLoad / 1e6);
    printf("  plain hex encode and decode of the same bytes: %8.2f us per action, %8.1f MB/s\n", 1e6 * figures.plain,
           size / bestPlain / 1e6);
    printf("  store ratio (save + load) / plain: %.2f (at most 1.5)\n", (figures.save + figures.load) / figures.plain);
    return true;
}

}  // namespace

int main()
{
    Figures figures[3];
    const int sizes[3] = {100, 1000, 10000};
    for (int i = 0; i < 3; ++i)
        if (!Measure(sizes[i], figures[i]))
            return 1;
    const Figures& thousand = figures[1];
    const Figures& tenThousand = figures[2];
    printf("growth, per action at 10000 / at 1000 (at most 1.2): save %.2f, load %.2f\n",
           tenThousand.save / thousand.save, tenThousand.load / thousand.load);
    return 0;
}
