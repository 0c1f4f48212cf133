// The control file's rules and the requests a test makes of the simulator.
#include "SimControl.h"
#include "MacroRunner.h"
#include "SimCad.h"
#include "SimLog.h"
#include <cwchar>
#include "SimFile.h"
#include <sstream>
#include <vector>

namespace {

HWND g_dialogOwner = nullptr;
IDispatch* g_macroApplication = nullptr;

struct ControlRule
{
    std::wstring line;       // as written, for removing a "once" rule
    bool once = false;
    std::wstring action;
    std::wstring call;
    std::wstring argument;   // the rest of the line
};

std::wstring Trim(const std::wstring& s)
{
    size_t b = s.find_first_not_of(L" \t\r\n");
    if (b == std::wstring::npos)
        return std::wstring();
    return s.substr(b, s.find_last_not_of(L" \t\r\n") - b + 1);
}

std::vector<ControlRule> ReadControlRules()
{
    std::vector<ControlRule> rules;
    std::wstring text;
    if (!ReadTextFile(SimDir() + L"\\" SIMCAD_CONTROL_FILE, CP_UTF8, text))
        return rules;
    std::wistringstream lines(text);
    std::wstring line;
    while (std::getline(lines, line)) {
        line = Trim(line);
        if (line.empty() || line[0] == L'#')
            continue;
        std::wistringstream in(line);
        ControlRule rule;
        rule.line = line;
        in >> rule.action;
        if (rule.action == L"once") {
            rule.once = true;
            in >> rule.action;
        }
        if (rule.action != L"macroerror" && rule.action != L"revision")
            in >> rule.call;
        std::getline(in, rule.argument);
        rule.argument = Trim(rule.argument);
        rules.push_back(rule);
    }
    return rules;
}

// Removes the first line that reads as the rule's line from the control file.
void ConsumeRule(const ControlRule& rule)
{
    const std::wstring path = SimDir() + L"\\" SIMCAD_CONTROL_FILE;
    std::wstring text;
    if (!ReadTextFile(path, CP_UTF8, text))
        return;
    std::wistringstream lines(text);
    std::wstring line, kept;
    bool removed = false;
    while (std::getline(lines, line)) {
        if (!removed && Trim(line) == rule.line) {
            removed = true;
            continue;
        }
        kept += line + L"\n";
    }
    WriteTextFile(path, kept);
    SimLog(L"once " + rule.line);
}

long ParseNumber(const std::wstring& text)
{
    return static_cast<long>(std::wcstoul(text.c_str(), nullptr, 0));
}

} // namespace

HRESULT EnterCall(const wchar_t* name, const std::wstring& args)
{
    SimLog(args.empty() ? std::wstring(L"call ") + name : std::wstring(L"call ") + name + L" " + args);
    for (const ControlRule& rule : ReadControlRules()) {
        if (rule.call != name)
            continue;
        if (rule.once)
            ConsumeRule(rule);
        if (rule.action == L"dialog")
            ShowDialog(rule.argument, true);
        else if (rule.action == L"grow")
            GrowMemory(ParseNumber(rule.argument));
        else if (rule.action == L"macro") {
            SimLog(L"control macro " + rule.argument);
            if (g_macroApplication)
                RunMacro(g_macroApplication, rule.argument, L"main");
        }
        else if (rule.action == L"hang")
            Hang();
        else if (rule.action == L"crash")
            Crash();
        else if (rule.action == L"fail") {
            HRESULT hr = static_cast<HRESULT>(ParseNumber(rule.argument));
            wchar_t text[32];
            swprintf(text, 32, L"fail %ls 0x%08lX", name, static_cast<unsigned long>(hr));
            SimLog(text);
            return hr;
        }
    }
    return S_OK;
}

long ControlMacroError()
{
    for (const ControlRule& rule : ReadControlRules()) {
        if (rule.action == L"macroerror") {
            if (rule.once)
                ConsumeRule(rule);
            return ParseNumber(rule.argument);
        }
    }
    return 0;
}

std::wstring ControlRevision()
{
    for (const ControlRule& rule : ReadControlRules())
        if (rule.action == L"revision")
            return rule.argument;
    return SIMCAD_REVISION;
}

void SetDialogOwner(HWND owner)
{
    g_dialogOwner = owner;
}

void SetMacroApplication(IDispatch* application)
{
    g_macroApplication = application;
}

void Hang()
{
    SimLog(L"hang");
    for (;;)
        Sleep(INFINITE);
}

void Crash()
{
    SimLog(L"crash");
    // Wine's and Windows' COM both catch exceptions raised inside a served call, so a real fault would not end
    // the process; ending it with a fault's exit code is what the caller of a crashing application meets.
    TerminateProcess(GetCurrentProcess(), static_cast<UINT>(EXCEPTION_ACCESS_VIOLATION));
    for (;;)
        Sleep(INFINITE);
}

int ShowDialog(const std::wstring& title, bool owned)
{
    SimLog(L"dialog " + title);
    int answer = MessageBoxW(owned ? g_dialogOwner : nullptr, L"Simulated dialog of the CAD application.",
                             title.c_str(), MB_OKCANCEL);
    SimLog(L"dialog " + title + L" answered " + std::to_wstring(answer));
    return answer;
}

void GrowMemory(long megabytes)
{
    static std::vector<void*> kept;   // never freed: the working set is meant to stay grown
    SIZE_T size = static_cast<SIZE_T>(megabytes) << 20;
    SimLog(L"grow " + std::to_wstring(megabytes));
    if (void* block = VirtualAlloc(nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE)) {
        for (SIZE_T i = 0; i < size; i += 4096)
            static_cast<volatile char*>(block)[i] = 1;
        kept.push_back(block);
    }
}
