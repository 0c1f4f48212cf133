// DravexVersionItems: the installed products that are DRAVEX versions, by the words of their names.
#include "setup/DravexVersions.h"
#include <msi.h>
#include <cwchar>
#include "cad/AddInText.h"
#include "run/TaskPaths.h"

namespace {

// Builds the version list by walking the installed products through a replaceable table of calls,
// g_products. Each product name is split into words, which must give the product, a year and a
// release word before an item is added. The default item is appended last, so the list is never
// empty.
const InstalledProducts WindowsInstaller{MsiEnumProductsW, MsiGetProductInfoW};
const InstalledProducts* g_products = &WindowsInstaller;

std::vector<std::wstring> Words(const std::wstring& text)
{
    std::vector<std::wstring> words;
    size_t at = 0;
    while ((at = text.find_first_not_of(L' ', at)) != std::wstring::npos) {
        const size_t end = text.find(L' ', at);
        words.push_back(text.substr(at, end == std::wstring::npos ? std::wstring::npos : end - at));
        // After the last word this is npos, from which the next search finds nothing, ending the
        // loop.
        at = end;
    }
    return words;
}

// Whether the words after the year name a release: a service pack or a preview, after "x64 Edition" or alone.
bool NamesRelease(const std::vector<std::wstring>& words)
{
    // Index 2 follows product and year: "DRAVEX 2024 x64 Edition SP2" skips to index 4 and finds
    // "SP2".
    size_t next = 2;
    if (next < words.size() && EqualsNoCase(words[next], L"x64"))
        next += 2;
    if (next >= words.size())
        return false;
    for (const wchar_t* prefix : {L"SP", L"Alpha", L"Beta", L"Pre"})
        if (words[next].compare(0, wcslen(prefix), prefix) == 0)
            return true;
    return false;
}

}  // namespace

void SetInstalledProducts(const InstalledProducts* products)
{
    g_products = products ? products : &WindowsInstaller;
}

std::vector<DravexVersionItem> DravexVersionItems(int currentYear)
{
    std::vector<DravexVersionItem> items;
    // A product code takes 38 characters plus the terminating null.
    wchar_t product[39];
    for (DWORD index = 0; g_products->enumProducts(index, product) == ERROR_SUCCESS; ++index) {
        wchar_t name[260] = L"";
        DWORD size = 260;
        if (g_products->getProductInfo(product, L"ProductName", name, &size) != ERROR_SUCCESS)
            continue;
        const std::vector<std::wstring> words = Words(name);
        if (words.size() < 2 || !EqualsNoCase(words[0], L"DRAVEX") || !NamesRelease(words))
            continue;
        // A word that does not start with a number gives 0 and is dropped by the year check below.
        const int year = static_cast<int>(wcstol(words[1].c_str(), nullptr, 10));
        const std::wstring text = L"DRAVEX " + words[1];
        bool listed = false;
        for (const DravexVersionItem& item : items)
            listed = listed || item.text == text;
        if (year > 2007 && !listed)
            items.push_back({text, year, year == currentYear});
    }
    items.push_back({AddInText(1, L"<Use default>"), 0, false});
    return items;
}
