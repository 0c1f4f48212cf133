// Test helpers: archive bytes built by hand, independent of the archive class, and archive round trips.
#pragma once
#include <functional>
#include <string>
#include <vector>
#include "CArchive.h"
#include "store/HexStringFile.h"

using Bytes = std::vector<BYTE>;

// Builds expected archive bytes field by field.
struct Golden {
    Bytes bytes;

    Golden& Int(int value)
    {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<BYTE>(static_cast<unsigned>(value) >> (8 * i)));
        return *this;
    }
    // The UTF-16 string form, for texts shorter than 255 code units.
    Golden& Text(const std::wstring& text)
    {
        bytes.insert(bytes.end(), {0xFF, 0xFE, 0xFF, static_cast<BYTE>(text.size())});
        for (wchar_t unit : text) {
            bytes.push_back(static_cast<BYTE>(unit & 0xFF));
            bytes.push_back(static_cast<BYTE>(unit >> 8));
        }
        return *this;
    }
    // The untagged form of single-byte characters, for texts shorter than 255.
    Golden& AnsiText(const std::string& text)
    {
        bytes.push_back(static_cast<BYTE>(text.size()));
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
    Golden& Append(const Golden& other)
    {
        bytes.insert(bytes.end(), other.bytes.begin(), other.bytes.end());
        return *this;
    }
    // The bytes as upper-case hexadecimal text.
    std::wstring Hex() const
    {
        static const wchar_t digits[] = L"0123456789ABCDEF";
        std::wstring text;
        for (BYTE b : bytes) {
            text += digits[b >> 4];
            text += digits[b & 15];
        }
        return text;
    }
};

// What a storing archive writes through the function.
inline Bytes StoreBytes(const std::function<void(CArchive&)>& write)
{
    HexStringFile file;
    CArchive ar(&file, CArchive::store);
    write(ar);
    ar.Close();
    Bytes bytes(static_cast<size_t>(file.GetLength()));
    if (!bytes.empty()) {
        file.SeekToBegin();
        file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    }
    return bytes;
}

// Runs the function on a loading archive over the bytes.
inline void LoadBytes(const Bytes& bytes, const std::function<void(CArchive&)>& read)
{
    HexStringFile file;
    if (!bytes.empty()) {
        file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
        file.SeekToBegin();
    }
    CArchive ar(&file, CArchive::load);
    read(ar);
}
