// The archive's byte forms, its buffering and exceptions, the disk file and HexStringFile.
#include <gtest/gtest.h>
#include <cwchar>
#include <string>
#include <vector>
#include "CArchive.h"
#include "store/HexDigits.h"
#include "store/HexStringFile.h"
#include "store/HexTextReader.h"

namespace {

using Bytes = std::vector<BYTE>;

// Reads the whole file from its start and leaves the position at the end, so a test that also
// checks GetPosition has to do so before calling this.
Bytes FileBytes(HexStringFile& file)
{
    Bytes bytes(static_cast<size_t>(file.GetLength()));
    if (bytes.empty())
        return bytes;  // an empty file cannot be seeked
    file.SeekToBegin();
    file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    return bytes;
}

// Runs the writer against an archive over a memory file and returns the stored bytes. The file is
// declared before the archive and so outlives it.
template <class Writer>
Bytes Store(Writer write, int bufferSize = 4096)
{
    HexStringFile file;
    CArchive ar(&file, CArchive::store, bufferSize);
    write(ar);
    // The archive holds written data in its buffer. Without Close the tail of the data could still
    // be there when FileBytes reads the file.
    ar.Close();
    return FileBytes(file);
}

// An archive that loads from the given bytes; the file lives as long as the reader.
struct Reader {
    // Empty input skips both the write and the seek, since SeekToBegin on an empty file throws
    // badSeek. The archive then stands on a file of length zero.
    explicit Reader(const Bytes& bytes, int bufferSize = 4096)
    {
        if (!bytes.empty())
            file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
        // Write leaves the position behind the last byte, so without this rewind the archive would
        // find nothing to load.
        if (!bytes.empty())
            file.SeekToBegin();
        ar.reset(new CArchive(&file, CArchive::load, bufferSize));
    }
    // Members are destroyed in reverse order. Declared before the archive, the file still exists
    // while the archive is destroyed.
    HexStringFile file;
    std::unique_ptr<CArchive> ar;
};

// Takes the first part by value and appends to that copy, so a case's prefix stays unchanged.
Bytes Concat(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Builds the stored form of a run of one UTF-16 unit, low byte first: two units of 0x00E9 become
// E9 00 E9 00.
Bytes Units(size_t count, wchar_t unit)
{
    Bytes bytes;
    for (size_t i = 0; i < count; ++i) {
        bytes.push_back(static_cast<BYTE>(unit & 0xFF));
        bytes.push_back(static_cast<BYTE>(unit >> 8));
    }
    return bytes;
}

// Returns the cause of the archive exception, or -1 when the string was read without one. Other
// exception types pass through to the test.
int ArchiveCause(const Bytes& bytes, CString& out)
{
    Reader reader(bytes);
    try {
        *reader.ar >> out;
    } catch (const CArchiveException& e) {
        return e.m_cause;
    }
    return -1;
}

}  // namespace

TEST(Archive, IntegersAreLittleEndian)
{
    // -1801 is 0xFFFFF8F7 in two's complement and so is stored as F7 F8 FF FF. The fields follow
    // each other without padding: 4 + 2 + 1 + 4 = 11 bytes.
    const Bytes bytes = Store([](CArchive& ar) { ar << -1801 << static_cast<WORD>(0x1234) << static_cast<BYTE>(7) << static_cast<DWORD>(0x01020304); });
    EXPECT_EQ(bytes, (Bytes{0xF7, 0xF8, 0xFF, 0xFF, 0x34, 0x12, 0x07, 0x04, 0x03, 0x02, 0x01}));

    // The bytes carry no type marks for integers, so the reads must use the same types in the same
    // order as the writes.
    Reader reader(bytes);
    int i;
    WORD w;
    BYTE b;
    DWORD d;
    *reader.ar >> i >> w >> b >> d;
    EXPECT_EQ(i, -1801);
    EXPECT_EQ(w, 0x1234);
    EXPECT_EQ(b, 7);
    EXPECT_EQ(d, 0x01020304u);
}

TEST(Archive, StringLengthSteps)
{
    // After the tag FF FE FF the length takes the smallest form that fits, and all ones in one
    // form announce the next. 254 is the single byte FE; 255 is FF and then the word FF 00; 0xFFFE
    // is FF, the word FF FF and then four bytes.
    const struct {
        size_t length;
        Bytes prefix;
        const char* reason;
    } cases[] = {
        {0, {0xFF, 0xFE, 0xFF, 0x00}, "empty string: tag and a zero byte"},
        {1, {0xFF, 0xFE, 0xFF, 0x01}, "short string: one length byte"},
        {254, {0xFF, 0xFE, 0xFF, 0xFE}, "largest one-byte length"},
        {255, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x00}, "255 needs the 2-byte length"},
        {0xFFFD, {0xFF, 0xFE, 0xFF, 0xFF, 0xFD, 0xFF}, "largest 2-byte length"},
        {0xFFFE, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}, "0xFFFE would read as the tag: 4-byte length"},
        {0x10000, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00}, "above 16 bits"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        const std::wstring text(c.length, L'\x00E9');
        // The length is handed over explicitly and counts UTF-16 units, not bytes, so the text
        // takes twice that many bytes after the prefix.
        const Bytes bytes = Store([&](CArchive& ar) { ar << CString(text.c_str(), static_cast<int>(text.size())); });
        EXPECT_EQ(bytes, Concat(c.prefix, Units(c.length, L'\x00E9')));

        Reader reader(bytes);
        // The old content makes the empty-string case meaningful: the read has to replace it, not
        // just leave the target alone.
        CString read(L"old");
        *reader.ar >> read;
        EXPECT_EQ(read.GetLength(), static_cast<int>(c.length));
        EXPECT_TRUE(std::wstring(read.GetString(), read.GetLength()) == text);
        // Nothing may be left over. A reader that took too short a length form would show up here.
        EXPECT_EQ(reader.ar->GetBytesLeft(), 0u);
    }
}

TEST(Archive, ReadsUntaggedAnsiStrings)
{
    // Without the tag a string has one byte per character, and its length uses the same escapes:
    // 300 is FF and then 2C 01. In the last row the escapes run through one, two and four bytes of
    // ones to an eight-byte length of 1, followed by the single unit 41 41.
    const struct {
        Bytes bytes;
        std::wstring text;
        const char* reason;
    } cases[] = {
        {{0x00}, L"", "untagged empty string"},
        {{0x03, 'a', 'b', 'c'}, L"abc", "one-byte length"},
        {Concat({0xFF, 0x2C, 0x01}, Bytes(300, 'x')), std::wstring(300, L'x'), "2-byte length"},
        {Concat({0xFF, 0xFF, 0xFF, 0x02, 0x00, 0x00, 0x00}, {'h', 'i'}), L"hi", "4-byte length"},
        {{0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0, 0, 0, 0, 0, 0, 0, 0x41, 0x41}, L"\x4141",
         "tagged 8-byte length"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        Reader reader(c.bytes);
        CString read;
        *reader.ar >> read;
        EXPECT_TRUE(std::wstring(read.GetString(), read.GetLength()) == c.text);
    }
}

TEST(Archive, MalformedStringsEndInEndOfFile)
{
    // Each row promises more than its bytes hold. The row of fifteen FF bytes is an untagged
    // length that escapes through 1, 2 and 4 bytes to an 8-byte value, 1 + 2 + 4 + 8 = 15, with no
    // text behind it.
    const struct {
        Bytes bytes;
        const char* reason;
    } cases[] = {
        {{}, "no length at all"},
        {{0xFF, 0xFE}, "tag cut short"},
        {{0xFF, 0xFE, 0xFF}, "tag without a length"},
        {{0xFF, 0xFE, 0xFF, 0x05, 0x41, 0x00}, "five code units announced, one present"},
        {{0x04, 'a'}, "untagged string cut short"},
        {{0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, "2 GB announced: refused before allocating"},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
         "8-byte length of all ones"},
        {{0xFF, 0xFE, 0xFF, 0xFF, 0xFE, 0xFF}, "second 0xFFFE is a length of 65534 units, not a tag"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        CString out;
        EXPECT_EQ(ArchiveCause(c.bytes, out), CArchiveException::endOfFile);
    }
    // An integer needs four bytes. Three must give the exception, not a value put together from
    // what is there.
    Reader reader(Bytes{1, 2, 3});
    int value;
    try {
        *reader.ar >> value;
        ADD_FAILURE() << "an int from three bytes";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
    }
}

TEST(Archive, BufferingAcrossBoundaries)
{
    // A buffer of 7 bytes makes every field straddle a refill or a write-out.
    std::vector<CString> texts = {L"", L"alpha", CString(std::wstring(600, L'z').c_str()), L"\x20AC"};
    // Four texts rotate with the counter. The 600-unit text alone takes 1206 bytes with its
    // prefix, many times the 7-byte buffer.
    const Bytes small = Store([&](CArchive& ar) {
        for (int i = 0; i < 50; ++i)
            ar << i << texts[static_cast<size_t>(i) % texts.size()];
    }, 7);
    // The same records with the default buffer. They come to about 15,000 bytes, so this buffer of
    // 4096 is exceeded as well.
    const Bytes large = Store([&](CArchive& ar) {
        for (int i = 0; i < 50; ++i)
            ar << i << texts[static_cast<size_t>(i) % texts.size()];
    });
    // The buffer size may affect when bytes reach the file, but not which bytes.
    EXPECT_EQ(small, large);

    // Loading with 7 bytes makes the refill path join integers, length prefixes and text that are
    // split between two buffers.
    Reader reader(small, 7);
    for (int i = 0; i < 50; ++i) {
        int n;
        CString text;
        *reader.ar >> n >> text;
        EXPECT_EQ(n, i);
        EXPECT_TRUE(text == texts[static_cast<size_t>(i) % texts.size()]);
    }
    EXPECT_EQ(reader.ar->GetBytesLeft(), 0u);
}

// Both operators compile on either kind of archive. The direction is checked at run time, and the
// exception is how a caller learns of the mistake.
TEST(Archive, WrongDirectionIsAnArchiveException)
{
    HexStringFile file;
    CArchive storing(&file, CArchive::store);
    int value = 0;
    EXPECT_THROW(storing >> value, CArchiveException);
    CArchive loading(&file, CArchive::load);
    EXPECT_THROW(loading << value, CArchiveException);
}

TEST(DiskFile, ArchiveRoundTripAndOpenFailure)
{
    wchar_t folder[MAX_PATH];
    ASSERT_GT(GetTempPathW(MAX_PATH, folder), 0u);
    const std::wstring path = std::wstring(folder) + L"vell_archive_test.bin";
    {
        CFile file;
        ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite));
        CArchive ar(&file, CArchive::store);
        ar << 1801 << CString(L"Velmar");
        // The archive is closed before the file, because closing it writes out the buffered fields
        // and needs the file still open.
        ar.Close();
        file.Close();
    }
    {
        CFile file;
        ASSERT_TRUE(file.Open(path.c_str(), CFile::modeRead | CFile::shareDenyWrite));
        // Four bytes for the integer, four for the string's tag and one-byte length, and twelve
        // for the six units of the text.
        EXPECT_EQ(file.GetLength(), 4u + 4u + 12u);
        CArchive ar(&file, CArchive::load);
        int version;
        CString text;
        ar >> version >> text;
        EXPECT_EQ(version, 1801);
        EXPECT_TRUE(text == L"Velmar");
        // Both fields have been read and the file is at its end, so a further integer has no bytes
        // to come from.
        EXPECT_THROW(ar >> version, CArchiveException);
    }
    // The block has ended and its file object is gone before the path is deleted. The open below
    // relies on this deletion to find no file there.
    DeleteFileW(path.c_str());

    CFile missing;
    CFileException error;
    // With an error object passed in, a failed Open returns false and fills that object with both
    // the general cause and the Windows error code.
    EXPECT_FALSE(missing.Open(path.c_str(), CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
    EXPECT_EQ(error.m_lOsError, static_cast<LONG>(ERROR_FILE_NOT_FOUND));
}

TEST(HexStringFile, FromHexString)
{
    const struct {
        const wchar_t* text;
        bool ok;
        Bytes bytes;
        const char* reason;
    } cases[] = {
        {L"0a", true, {0x0A}, "lower-case digits"},
        {L"F7F8FFFF00000000", true, {0xF7, 0xF8, 0xFF, 0xFF, 0, 0, 0, 0}, "the empty list"},
        {L"", true, {}, "empty text: no bytes"},
        {nullptr, false, {}, "null text"},
        {L"0", false, {}, "odd length"},
        {L"0G", false, {}, "not a hexadecimal digit"},
        {L" 1", false, {}, "a blank is not a digit"},
        {L"+1", false, {}, "a sign is not a digit"},
        {L"-1", false, {}, "a minus sign is not a digit"},
        {L"0x", false, {}, "x is not a digit"},
        {L"1\x0661", false, {}, "other scripts' digits are not hexadecimal"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        HexStringFile file;
        EXPECT_EQ(file.FromHexString(c.text), c.ok);
        if (c.ok) {
            // The position is checked first, because FileBytes moves it to the end.
            EXPECT_EQ(file.GetPosition(), 0u);
            EXPECT_EQ(FileBytes(file), c.bytes);
        }
    }
    // Seven is odd, so any 256 neighbouring values of i * 7 cut to a byte cover every byte value.
    // The first three bytes are 00, 07 and 0E.
    Bytes many(3000);
    for (size_t i = 0; i < many.size(); ++i)
        many[i] = static_cast<BYTE>(i * 7);
    HexStringFile source;
    source.Write(many.data(), static_cast<UINT>(many.size()));
    const CString text = source.ToHexString();
    EXPECT_EQ(text.GetLength(), 6000);
    EXPECT_TRUE(std::wstring(text.GetString(), 6) == L"00070E");
    HexStringFile decoded;
    ASSERT_TRUE(decoded.FromHexString(text));
    EXPECT_EQ(FileBytes(decoded), many);
}

// The reader decodes what FromHexString decodes and refuses what it refuses, reading or checking the rest.
TEST(HexTextReader, DecodesAsFromHexStringDoes)
{
    const wchar_t* const texts[] = {L"0a", L"F7F8FFFF00000000", L"", nullptr, L"0", L"0G", L" 1", L"+1",
                                    L"1\x0661", L"F7F8FFFF0000000G", L"F7F8FFF", L"00112233445566778899AaBbCcDdEeFf"};
    for (const wchar_t* text : texts) {
        SCOPED_TRACE(text ? text : L"(null)");
        HexStringFile expected;
        // FromHexString serves as the reference here: its result and its bytes are what both
        // passes below are compared with.
        const bool ok = expected.FromHexString(text);
        for (const bool checkRest : {false, true}) {
            HexTextReader reader;
            // wcslen must not be given a null pointer, so null text is attached with length zero
            // and has to be refused for the pointer itself, as empty text is accepted.
            bool read = reader.Attach(text, text ? wcslen(text) : 0);
            Bytes bytes(static_cast<size_t>(reader.GetLength()));
            if (read && checkRest) {
                // This pass checks the whole text without reading any of it, so the bytes stay
                // zero and are not compared below.
                read = reader.RestIsValid();
            } else if (read) {
                try {
                    // Asks for one byte more than the text holds. The count returned must be the
                    // real one: for "0a" two are asked for and one comes back.
                    EXPECT_EQ(reader.Read(bytes.data(), static_cast<UINT>(bytes.size()) + 1), bytes.size());
                    read = reader.RestIsValid();
                } catch (const CFileException& e) {
                    EXPECT_EQ(e.m_cause, CFileException::invalidFile);
                    read = false;
                }
            }
            EXPECT_EQ(read, ok);
            if (ok && !checkRest) {
                EXPECT_EQ(bytes, FileBytes(expected));
            }
        }
    }
    // The length is the caller's: a null within it is no digit.
    const wchar_t withNull[] = L"0A\0" L"0B";
    HexTextReader reader;
    // Attach accepts the even length of four. The null is the third character, so the fault comes
    // to light in Read, when the second pair is decoded.
    ASSERT_TRUE(reader.Attach(withNull, 4));
    BYTE bytes[2];
    EXPECT_THROW(reader.Read(bytes, 2), CFileException);
    // Attaching again makes the reader usable after a failed read. Now just "0A" is in range, and
    // a request for two bytes yields one.
    ASSERT_TRUE(reader.Attach(withNull, 2));
    EXPECT_EQ(reader.Read(bytes, 2), 1u);
    EXPECT_EQ(bytes[0], 0x0A);
}

// A long text is decoded many characters at a time: each digit of either case decodes as FromHexString decodes
// it, and a character that is no digit is refused wherever it stands.
TEST(HexTextReader, LongTextsDecodeAndRefuseAtEveryPlace)
{
    const std::wstring digits = L"0123456789abcdefABCDEF";
    std::wstring text;
    // The step of 7 shares no factor with the 22 digits, so the 82 characters go through all of
    // them several times. They make 41 bytes, an odd number that leaves a rest after any block of
    // even size.
    for (size_t i = 0; i < 2 * 41; ++i)
        text += digits[(i * 7) % digits.size()];
    HexStringFile expected;
    ASSERT_TRUE(expected.FromHexString(text.c_str()));
    HexTextReader reader;
    ASSERT_TRUE(reader.Attach(text.c_str(), text.size()));
    Bytes bytes(41);
    EXPECT_EQ(reader.Read(bytes.data(), 41), 41u);
    EXPECT_EQ(bytes, FileBytes(expected));

    // Slash, colon, at sign, backquote, G and g are the direct neighbours of the digit ranges.
    // 0x0130, 0x8030 and 0x0661 would turn into the digits 0, 0 and a if cut to their low byte,
    // and 0xFF10 is the full-width zero.
    const wchar_t nonDigits[] = {L'G', L'g', L' ', L'/', L':', L'@', L'`', L'\0', 0x0130, 0x0661, 0x8030, 0xFF10};
    for (size_t at = 0; at < text.size(); ++at) {
        for (const wchar_t c : nonDigits) {
            std::wstring wrong = text;
            wrong[at] = c;
            // Replacing one character keeps the length even, so Attach still succeeds and the
            // refusal has to come from Read.
            ASSERT_TRUE(reader.Attach(wrong.c_str(), wrong.size()));
            EXPECT_THROW(reader.Read(bytes.data(), 41), CFileException) << "character " << int(c) << " at " << at;
        }
    }
}

// Every byte value encodes as its two upper-case digits, in blocks and in the rest of any length.
TEST(HexDigits, EveryByteEncodesAsTwoUpperCaseDigits)
{
    Bytes bytes;
    std::wstring expected;
    for (int i = 0; i < 3 * 256 + 5; ++i) {
        // Each run of 256 values holds every byte once, and i / 256 shifts the later runs so that
        // they don't repeat the first one exactly.
        const BYTE b = static_cast<BYTE>(i * 7 + i / 256);
        bytes.push_back(b);
        wchar_t pair[3];
        swprintf(pair, 3, L"%02X", b);
        expected += pair;
    }
    // The starting offsets move the source through 17 neighbouring addresses, and the counts lie
    // at and around 16 and 32, where a block ends and a rest begins.
    for (size_t start = 0; start < 17; ++start) {
        for (const size_t count : {size_t(0), size_t(1), size_t(15), size_t(16), size_t(17), size_t(33), bytes.size() - start}) {
            CString text;
            AppendHexDigits(text, bytes.data() + start, count);
            // Each byte has two characters in the expected text, hence the doubled start and
            // count.
            ASSERT_EQ(std::wstring(text.GetString(), text.GetLength()), expected.substr(2 * start, 2 * count))
                << "start " << start << ", count " << count;
        }
    }
}

TEST(HexStringFile, SeekBoundsAndFileOperations)
{
    HexStringFile file;
    file.Open(L"mem", CFile::modeReadWrite);
    try {
        file.SeekToBegin();
        ADD_FAILURE() << "seeking an empty file";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::badSeek);
        EXPECT_TRUE(e.m_strFileName == L"mem");
    }
    const BYTE data[] = {1, 2, 3, 4};
    file.Write(data, 4);
    // Valid positions run from 0 to length - 1. With four bytes, -1 from the end is 4 - 1 = 3,
    // while 0 from the end is 4 and refused.
    const struct {
        LONGLONG offset;
        UINT from;
        LONGLONG expected;  // -1: bad seek
        const char* reason;
    } cases[] = {
        {0, CFile::begin, 0, "first byte"},
        {3, CFile::begin, 3, "last byte"},
        {4, CFile::begin, -1, "the end itself is outside"},
        {-1, CFile::end, 3, "from the end"},
        {0, CFile::end, -1, "end plus nothing is outside"},
        {-1, CFile::begin, -1, "before the start"},
        {0, 3, -1, "unknown origin"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        if (c.expected < 0)
            EXPECT_THROW(file.Seek(c.offset, c.from), CFileException);
        else
            EXPECT_EQ(file.Seek(c.offset, c.from), static_cast<ULONGLONG>(c.expected));
    }
    file.Seek(1, CFile::begin);
    // One step on from position 1 gives 2, so two of the four bytes remain. The read for eight
    // returns just those, starting with the value 3.
    EXPECT_EQ(file.Seek(1, CFile::current), 2u);
    BYTE out[8];
    EXPECT_EQ(file.Read(out, 8), 2u);
    EXPECT_EQ(out[0], 3);

    // Growing the file fills the new room with zeros, which the hexadecimal text of the copy shows
    // as 0000 at its end.
    file.SetLength(6);
    EXPECT_EQ(file.GetLength(), 6u);
    const std::unique_ptr<HexStringFile> copy = file.Duplicate();
    EXPECT_EQ(copy->GetLength(), 6u);
    EXPECT_EQ(copy->GetPosition(), file.GetPosition());
    EXPECT_TRUE(copy->GetFilePath() == L"mem");
    EXPECT_TRUE(copy->ToHexString() == L"010203040000");
    EXPECT_THROW(file.SetFilePath(nullptr), CInvalidArgException);
}

