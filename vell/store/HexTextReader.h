// HexTextReader: a file that reads the bytes of a hexadecimal text, decoding them as they are read.
#pragma once
#include "CFile.h"

class HexTextReader : public CFile {
public:
    // Reads the bytes of the text of that many characters from its start; the text must outlive the
    // reader. False for a null text and for an odd number of characters. The length is given, not
    // counted: a stored list has millions of characters, and counting them is one more pass over them.
    bool Attach(const wchar_t* text, size_t characters);

    // Decodes up to count bytes; CFileException(invalidFile) at a character that is not a
    // hexadecimal digit.
    UINT Read(void* buffer, UINT count) override;
    ULONGLONG GetPosition() const override { return m_position; }
    ULONGLONG GetLength() const override { return m_length; }

    // Whether every character after the bytes read so far is a hexadecimal digit.
    bool RestIsValid() const;

private:
    const wchar_t* m_text = nullptr;
    ULONGLONG m_length = 0;
    ULONGLONG m_position = 0;
};
