// The path-pattern matcher of the triggers.
#include "triggers/PathPattern.h"
#include <string>
#include "model/ActionData.h"
#include "QorPtr.h"

namespace {
std::wstring Lower(const wchar_t* text, size_t length)
{
    std::wstring lower(text ? text : L"", text ? length : 0);
    if (!lower.empty())
        CharLowerBuffW(&lower[0], static_cast<DWORD>(lower.size()));
    return lower;
}

void RemoveRoot(std::wstring& text, const std::wstring& root)
{
    if (text.compare(0, root.size(), root) == 0)
        text.erase(0, root.size());
}
}

bool MatchPathPattern(const CString& pattern, const CString& path, ActionData& data)
{
    if (pattern.IsEmpty())
        return true;
    IQorVault* vault = data.GetVault();
    _bstr_t rootText;
    if (!vault || FAILED(vault->GetRootFolderPath(rootText.GetAddress())))
        return false;
    const std::wstring root = Lower(rootText, rootText.length());
    std::wstring rest = Lower(path.GetString(), path.GetLength());
    std::wstring wanted = Lower(pattern.GetString(), pattern.GetLength());
    RemoveRoot(rest, root);
    RemoveRoot(wanted, root);
    for (;;) {
        const size_t percent = wanted.find(L'%');
        if (percent == std::wstring::npos)
            return wanted.empty() || rest == wanted;
        if (percent > 0) {
            if (rest.compare(0, percent, wanted, 0, percent) != 0)
                return false;
            rest.erase(0, percent);
            wanted.erase(0, percent);
            continue;
        }
        const size_t literalStart = wanted.find_first_not_of(L'%');
        if (literalStart == std::wstring::npos)
            return true;
        wanted.erase(0, literalStart);
        const std::wstring literal = wanted.substr(0, wanted.find(L'%'));
        const size_t at = rest.find(literal);
        if (at == std::wstring::npos)
            return false;
        rest.erase(0, at);
    }
}
