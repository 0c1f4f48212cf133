// Filling the placeholders of a text from a string file.
#include "Placeholders.h"

std::wstring FillPlaceholders(const wchar_t* format, std::initializer_list<std::wstring> values)
{
    const std::wstring text = format ? format : L"";
    auto value = values.begin();
    std::wstring result;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'%' && i + 1 < text.size()) {
            const wchar_t kind = text[i + 1];
            if (kind == L'%') {
                result += L'%';
                ++i;
                continue;
            }
            if (kind == L's' || kind == L'd') {
                if (value != values.end())
                    result += *value++;
                ++i;
                continue;
            }
        }
        result += text[i];
    }
    return result;
}
