// StringFile: decoding and parsing of Lexicon's string files.
#include "StringFile.h"
#include <windows.h>

namespace {

// A string file larger than this is not a string file.
constexpr DWORD kMaxFileBytes = 16 * 1024 * 1024;

std::wstring Decode(const std::string& bytes)
{
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
        static_cast<unsigned char>(bytes[1]) == 0xFE) {
        std::wstring text((bytes.size() - 2) / 2, L'\0');
        for (size_t i = 0; i < text.size(); ++i)
            text[i] = static_cast<wchar_t>(static_cast<unsigned char>(bytes[2 + 2 * i]) |
                                           static_cast<unsigned char>(bytes[3 + 2 * i]) << 8);
        return text;
    }
    size_t start = bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    int length = static_cast<int>(bytes.size() - start);
    if (length == 0)
        return std::wstring();
    int wide = MultiByteToWideChar(CP_UTF8, 0, bytes.data() + start, length, nullptr, 0);
    std::wstring text(static_cast<size_t>(wide), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, bytes.data() + start, length, &text[0], wide);
    return text;
}

std::wstring Unescape(const std::wstring& raw)
{
    std::wstring text;
    text.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) {
        wchar_t c = raw[i];
        if (c == L'\\' && i + 1 < raw.size()) {
            switch (raw[i + 1]) {
            case L'n': text += L'\n'; ++i; continue;
            case L'r': text += L'\r'; ++i; continue;
            case L't': text += L'\t'; ++i; continue;
            case L'\\': text += L'\\'; ++i; continue;
            default: break;
            }
        }
        text += c;
    }
    return text;
}

std::wstring Trim(const std::wstring& text)
{
    size_t first = text.find_first_not_of(L" \t");
    if (first == std::wstring::npos)
        return std::wstring();
    size_t last = text.find_last_not_of(L" \t");
    return text.substr(first, last - first + 1);
}

// The id of "123": a decimal number that fits an int, else false.
bool ParseId(const std::wstring& text, int& id)
{
    if (text.empty() || text.size() > 9)
        return false;
    int value = 0;
    for (wchar_t c : text) {
        if (c < L'0' || c > L'9')
            return false;
        value = value * 10 + (c - L'0');
    }
    id = value;
    return true;
}

}  // namespace

std::wstring StringFile::SectionKey(const wchar_t* name)
{
    std::wstring key(name ? name : L"");
    if (!key.empty())
        CharUpperBuffW(&key[0], static_cast<DWORD>(key.size()));
    return key;
}

StringFile::Sections StringFile::Parse(const std::string& bytes)
{
    Sections sections;
    const std::wstring text = Decode(bytes);
    std::map<int, std::wstring>* current = nullptr;
    size_t from = 0;
    while (from < text.size()) {
        size_t end = text.find(L'\n', from);
        if (end == std::wstring::npos)
            end = text.size();
        std::wstring line = text.substr(from, end - from);
        from = end + 1;
        if (!line.empty() && line.back() == L'\r')
            line.pop_back();
        std::wstring trimmed = Trim(line);
        if (trimmed.empty() || trimmed[0] == L';')
            continue;
        if (trimmed[0] == L'[' && trimmed.back() == L']') {
            current = &sections[SectionKey(Trim(trimmed.substr(1, trimmed.size() - 2)).c_str())];
            continue;
        }
        size_t equals = line.find(L'=');
        int id = 0;
        if (!current || equals == std::wstring::npos || !ParseId(Trim(line.substr(0, equals)), id))
            continue;
        (*current)[id] = Unescape(line.substr(equals + 1));
    }
    return sections;
}

StringFile::Sections StringFile::Read(const std::wstring& path)
{
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return Sections();
    std::string bytes;
    LARGE_INTEGER size{};
    if (GetFileSizeEx(file, &size) && size.QuadPart <= kMaxFileBytes) {
        bytes.resize(static_cast<size_t>(size.QuadPart));
        DWORD read = 0;
        if (!bytes.empty() && !ReadFile(file, &bytes[0], static_cast<DWORD>(bytes.size()), &read, nullptr))
            read = 0;
        bytes.resize(read);
    }
    CloseHandle(file);
    return Parse(bytes);
}
