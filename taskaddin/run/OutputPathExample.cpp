// MakeOutputPathExample: the sample values put into an output path template, and the format's extension.
#include "run/OutputPathExample.h"
#include "cad/AddInText.h"
#include "ComFailure.h"
#include "ComOwners.h"
#include "Str.h"
#include "macro/VaultDate.h"
#include "run/PathPlaceholders.h"

namespace {

// The text of a vault call that gives a BSTR; empty when the call fails.
template <class Call>
std::wstring VaultText(Call call)
{
    ScopedBstr text;
    return SUCCEEDED(call(text.put())) ? text.Text() : std::wstring();
}

}  // namespace

std::wstring FormatCaptionExtension(const std::wstring& caption)
{
    const size_t star = caption.find(L'*');
    if (star == std::wstring::npos)
        return std::wstring();
    size_t end = caption.find(L';', star + 1);
    if (end == std::wstring::npos)
        end = caption.find(L')', star + 1);
    return caption.substr(star + 1, end == std::wstring::npos ? std::wstring::npos : end - star - 1);
}

std::wstring MakeOutputPathExample(const std::wstring& pathTemplate, IQorVault* vault, int formatCode,
                                   const std::wstring& formatCaption)
{
    if (!vault)
        ThrowComError(E_POINTER, L"There is no vault.");
    const std::wstring root = VaultText([&](BSTR* out) { return vault->GetRootFolderPath(out); });
    const std::wstring name = VaultText([&](BSTR* out) { return vault->GetName(out); });

    // The table's order serves as well as any: no sample value holds a "<" that a later placeholder could match.
    Str text(pathTemplate.c_str());
    const std::wstring today = TodayInVaultStyle(name);
    for (const PathPlaceholder& p : PathPlaceholders) {
        const bool isToday = std::wstring(p.placeholder) == L"<Today>";
        // "<Path>" and "<VaultPath>" show the vault's root folder.
        text.Replace(p.placeholder, p.sample ? p.sample : isToday ? today.c_str() : root.c_str());
    }

    std::wstring example = text.Text();
    if (!example.empty())
        example += formatCode == 0 ? std::wstring(L".pdf") : FormatCaptionExtension(formatCaption);
    return AddInText(123, L"Example") + L": " + example;
}
