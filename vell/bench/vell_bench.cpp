// Times saving and loading 1,000 actions of 20 commands and 5 variables through the hexadecimal text,
// beside a plain hexadecimal encode and decode of the same bytes.
#include <cstdio>
#include <string>
#include <vector>
#include <windows.h>
#include "store/ActionStore.h"
#include "bench/BenchClock.h"
#include "store/HexStringFile.h"

namespace {

const int kActions = 1000;
const int kCommands = 20;
const int kVariables = 5;
const int kRepeats = 5;

void Fill(ActionStore& store)
{
    for (int a = 0; a < kActions; ++a) {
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

}  // namespace

int main()
{
    ActionStore source;
    Fill(source);

    double bestSave = 1e9, bestLoad = 1e9, bestPlain = 1e9;
    CString text;
    for (int repeat = 0; repeat < kRepeats; ++repeat) {
        double start = Now();
        {
            HexStringFile file;
            CArchive ar(&file, CArchive::store);
            source.SerializeActions(ar);
            ar.Close();
            text = file.ToHexString();
        }
        bestSave = std::min(bestSave, Now() - start);

        start = Now();
        ActionStore target;
        {
            HexStringFile file;
            if (!file.FromHexString(text))
                return 1;
            CArchive ar(&file, CArchive::load);
            target.SerializeActions(ar);
        }
        bestLoad = std::min(bestLoad, Now() - start);
        if (target.actions.GetCount() != kActions)
            return 1;
    }

    HexStringFile bytesFile;
    bytesFile.FromHexString(text);
    std::vector<BYTE> bytes(static_cast<size_t>(bytesFile.GetLength()));
    bytesFile.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    for (int repeat = 0; repeat < kRepeats; ++repeat) {
        const double start = Now();
        const std::vector<BYTE> decoded = PlainHexDecode(PlainHexEncode(bytes));
        bestPlain = std::min(bestPlain, Now() - start);
        if (decoded != bytes)
            return 1;
    }

    const double size = static_cast<double>(bytes.size());
    printf("%d actions of %d commands and %d variables: %.0f bytes of archive, %d characters of text\n", kActions,
           kCommands, kVariables, size, text.GetLength());
    printf("save: %8.2f us per action, %8.1f MB/s\n", 1e6 * bestSave / kActions, size / bestSave / 1e6);
    printf("load: %8.2f us per action, %8.1f MB/s\n", 1e6 * bestLoad / kActions, size / bestLoad / 1e6);
    printf("plain hex encode and decode of the same bytes: %8.2f us per action, %8.1f MB/s\n",
           1e6 * bestPlain / kActions, size / bestPlain / 1e6);
    return 0;
}
