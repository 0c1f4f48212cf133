// ByteCounter: a file that keeps only the number of bytes written to it, to size a buffer before the real write.
#pragma once
#include "CFile.h"

class ByteCounter : public CFile {
public:
    void Write(const void*, UINT count) override { m_count += count; }
    ULONGLONG GetLength() const override { return m_count; }
    void Flush() override {}

private:
    ULONGLONG m_count = 0;
};
