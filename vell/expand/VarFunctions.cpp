// VarHandler's string and arithmetic functions: LEFT, RIGHT, MID, LEN, LENGTH, REVERSE, FIND, REVERSEFIND, ADD, SUB, CURRENTTIME.
#include <algorithm>
#include <cwchar>
#include <cwctype>
#include <ctime>
#include "expand/VarHandler.h"

namespace {
const wchar_t kNotAvailable[] = L"N/A";

// In the order they are tried: "REVERSEFIND" is found through REVERSE and "LENGTH" through LEN.
const wchar_t* const kFunctionNames[] = {L"LEFT",    L"RIGHT", L"MID",         L"LEN", L"LENGTH",     L"REVERSE",
                                         L"FIND",    L"REVERSEFIND", L"ADD", L"SUB",   L"CURRENTTIME"};

// A leading decimal integer: blanks skipped, an optional sign, 0 without digits.
int LeadingInt(const ExpandedText& text)
{
    return static_cast<int>(wcstol(text.Text().c_str(), nullptr, 10));
}

std::wstring Trimmed(const std::wstring& text)
{
    size_t start = 0;
    size_t end = text.size();
    while (start < end && iswspace(text[start]))
        ++start;
    while (end > start && iswspace(text[end - 1]))
        --end;
    return text.substr(start, end - start);
}

// The time conversions that the C runtime accepts, each after "%" and an optional "#". Any other
// makes it end the process, so such a format is refused before it gets there.
bool IsTimeFormat(const std::wstring& format)
{
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != L'%')
            continue;
        if (++i < format.size() && format[i] == L'#')
            ++i;
        if (i >= format.size() || !wcschr(L"aAbBcdHIjmMpSUwWxXyYzZ%", format[i]))
            return false;
    }
    return true;
}

std::wstring CurrentTime(const std::wstring& format)
{
    if (!IsTimeFormat(format))
        return kNotAvailable;
    const time_t now = time(nullptr);
    const tm* local = localtime(&now);
    wchar_t text[256];
    if (!local)
        return kNotAvailable;
    const size_t length = wcsftime(text, 256, format.c_str(), local);
    if (length == 0 && !format.empty())
        return kNotAvailable;
    return std::wstring(text, length);
}

// The name tried first that occurs in written characters of the upper-cased head, and where.
bool FindFunctionName(const std::wstring& head, const ExpandedText& text, int& position)
{
    for (const wchar_t* name : kFunctionNames) {
        for (size_t at = head.find(name); at != std::wstring::npos; at = head.find(name, at + 1)) {
            bool written = true;
            for (size_t i = at; i < at + wcslen(name) && written; ++i)
                written = !text.IsOutside(static_cast<int>(i));
            if (written) {
                position = static_cast<int>(at);
                return true;
            }
        }
    }
    return false;
}
}

ExpandedText VarHandler::EvaluateFunction(const ExpandedText& text)
{
    // Only what the administrator wrote counts: the parenthesis, the function name, the commas.
    const int open = text.FindWritten(L"(");
    if (open < 0)
        return text;
    int headEnd = open;
    while (headEnd > 0 && text.Text()[headEnd - 1] == L' ' && !text.IsOutside(headEnd - 1))
        --headEnd;
    std::wstring head = text.Text().substr(0, headEnd);
    if (!head.empty())
        CharUpperBuffW(&head[0], static_cast<DWORD>(head.size()));
    int position = 0;
    if (!FindFunctionName(head, text, position))
        return text;
    for (int i = position; i < headEnd; ++i)
        if (text.IsOutside(i))
            return text;
    const std::wstring word = head.substr(position);

    const int lastComma = text.FindLastWritten(L',', text.GetLength());
    const int lastClose = text.FindLastWritten(L')', text.GetLength());
    auto between = [&](int from, int to) { return text.Mid(from + 1, to - from - 1); };
    ExpandedText value;
    if (word == L"LEFT" || word == L"RIGHT" || word == L"FIND" || word == L"REVERSEFIND") {
        if (lastComma < open)
            return text;
        const int close = text.FindWritten(L")", lastComma + 1);
        if (close < 0)
            return text;
        const ExpandedText s = between(open, lastComma);
        const ExpandedText argument = between(lastComma, close);
        if (word == L"LEFT" || word == L"RIGHT") {
            const int n = LeadingInt(argument);
            if (n >= 0)
                value = word == L"LEFT" ? s.Mid(0, n) : s.Mid(s.GetLength() - std::min(n, s.GetLength()), n);
        } else {
            const std::wstring target = Trimmed(argument.Text());
            size_t found = std::wstring::npos;
            if (word == L"FIND")
                found = s.Text().find(target);
            else if (!target.empty())
                found = s.Text().rfind(target[0]);
            value = ExpandedText(found == std::wstring::npos ? L"-1" : std::to_wstring(found));
        }
    } else if (word == L"MID") {
        const int secondComma = lastComma;
        const int firstComma = secondComma > open ? text.FindLastWritten(L',', secondComma) : -1;
        if (firstComma < open)
            return text;
        const int close = text.FindWritten(L")", secondComma + 1);
        if (close < 0)
            return text;
        const ExpandedText s = between(open, firstComma);
        const int start = LeadingInt(between(firstComma, secondComma));
        const int count = LeadingInt(between(secondComma, close));
        if (start < s.GetLength() && count >= 0)
            value = s.Mid(std::max(start, 0), count);
    } else if (word == L"ADD" || word == L"SUB") {
        const int comma = text.FindWritten(L",", open + 1);
        if (comma < 0)
            return text;
        const int close = text.FindWritten(L")", comma + 1);
        if (close < 0)
            return text;
        const unsigned a = static_cast<unsigned>(LeadingInt(between(open, comma)));
        const unsigned b = static_cast<unsigned>(LeadingInt(between(comma, close)));
        value = ExpandedText(std::to_wstring(static_cast<int>(word == L"ADD" ? a + b : a - b)));
    } else if (word == L"LEN" || word == L"LENGTH" || word == L"REVERSE" || word == L"CURRENTTIME") {
        if (lastClose < open)
            return text;
        const ExpandedText s = between(open, lastClose);
        if (word == L"REVERSE")
            value = s.Reversed();
        else if (word == L"CURRENTTIME")
            value = s.HasOutside() ? ExpandedText::Outside(CurrentTime(s.Text())) : ExpandedText(CurrentTime(s.Text()));
        else
            value = ExpandedText(std::to_wstring(s.GetLength()));
    } else {
        return text;
    }
    ExpandedText result = text.Mid(0, position);
    result.Append(value);
    return result;
}
