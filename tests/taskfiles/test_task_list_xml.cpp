// Tests of the XML form of the selection and output lists.
#include <gtest/gtest.h>
#include <comdef.h>
#include <objbase.h>
#include "run/TaskListXml.h"

namespace {

// Builds the XML of the selection and output lists from records, reads it back, and compares the
// text or the fields that survive. COM is initialised for each test because the list documents are
// COM objects, and every build or parse gets a new document, so nothing carries over between them.
// Reading reports broken input by raising _com_error, which ParseFailure turns into a code.
class TaskListXml : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr))); }
    void TearDown() override { CoUninitialize(); }

    static std::wstring Build(const std::vector<TaskFileRecord>& records, int kind)
    {
        // The temporary document lives until the end of the full expression, so the pointer from
        // Get stays valid for the whole call.
        return BuildListXml(CreateListDocument().Get(), records, kind);
    }
    static std::vector<TaskFileRecord> Parse(const std::wstring& text)
    {
        std::vector<TaskFileRecord> records;
        ParseListXml(CreateListDocument().Get(), text, records);
        return records;
    }
    static HRESULT ParseFailure(const std::wstring& text, std::vector<TaskFileRecord>& records)
    {
        // The records are the caller's own, so what was read before the error can still be
        // examined after the catch.
        try {
            ParseListXml(CreateListDocument().Get(), text, records);
        } catch (const _com_error& e) {
            return e.Error();
        }
        return S_OK;
    }
};

TaskFileRecord Source(int fileId, int folderId, const wchar_t* path, int version)
{
    // Fields not set here keep the values of a new record.
    TaskFileRecord r;
    r.fileId = fileId;
    r.folderId = folderId;
    r.path = path;
    r.version = version;
    return r;
}

// The list text without line breaks and indentation between tags: Windows' MSXML writes the
// document as built, Wine's indents every element (the reader ignores that white space).
std::wstring Unindented(const std::wstring& text)
{
    std::wstring out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'>') {
            out += L'>';
            size_t next = i + 1;
            // Only line breaks and tabs are skipped, so a space at the start of an element's text
            // is kept.
            while (next < text.size() && (text[next] == L'\r' || text[next] == L'\n' || text[next] == L'\t'))
                ++next;
            // Stepping back by one makes up for the increment of the for loop: in ">\r\n\t<" the
            // next character handled is "<".
            i = next - 1;
            continue;
        }
        out += text[i];
    }
    return out;
}

}  // namespace

TEST_F(TaskListXml, SelectionHasTheFourElementsOfEachFile)
{
    // The second path holds "&", "<" and ">" to show that they are escaped, and the version -1 is
    // written as it is.
    const std::vector<TaskFileRecord> selection = {Source(5, 3, L"C:\\Vault\\a.dvxprt", 2),
                                                   Source(6, 4, L"C:\\Vault\\b & <c>.dvxdrw", -1)};
    EXPECT_EQ(Unindented(Build(selection, 1)),
              L"<sels><sel><doc_id>5</doc_id><proj_id>3</proj_id><path>C:\\Vault\\a.dvxprt</path><ver>2</ver></sel>"
              L"<sel><doc_id>6</doc_id><proj_id>4</proj_id><path>C:\\Vault\\b &amp; &lt;c&gt;.dvxdrw</path>"
              L"<ver>-1</ver></sel></sels>");
}

TEST_F(TaskListXml, OutputsCarryTheirSourceLabelAndPathByKind)
{
    TaskFileRecord source = Source(5, 3, L"C:\\Vault\\a.dvxdrw", 2);
    TaskFileRecord output;
    output.path = L"C:\\Vault\\out\\a.pdf";
    output.label = L"Sheet1";
    // 77 must not appear in the list, because an output is written with the ids, path and version
    // of its source.
    output.fileId = 77;
    // The record only points at the source, and its copy in the vector below points at the same
    // one, so the source has to outlive both.
    output.source = &source;
    TaskFileRecord printed;
    printed.label = L"Sheet2";
    // The printed document has no path of its own set; its path is in the extra field, which is
    // written for kind 2 only.
    printed.extra = L"C:\\Vault\\a.dvxdrw";
    printed.isPrintedDocument = true;
    printed.source = &source;
    TaskFileRecord log;
    log.path = L"C:\\Vault\\Logs\\x.log";
    log.isLogFile = true;
    const std::vector<TaskFileRecord> records = {output, printed, log};

    struct Case {
        const char* reason;
        int kind;
        const wchar_t* firstExtra;   // extra read back for the output
        const wchar_t* secondExtra;  // extra read back for the printed document
    } cases[] = {
        {"convert: the output's own path", 1, L"C:\\Vault\\out\\a.pdf", L""},
        {"print: only the printed document's path", 2, L"", L"C:\\Vault\\a.dvxdrw"},
        {"script: no extra at all", 3, L"", L""},
    };
    for (const Case& c : cases) {
        const std::vector<TaskFileRecord> back = Parse(Build(records, c.kind));
        // Three records go in and two come back. The check must stop the test, as both are indexed
        // below.
        ASSERT_EQ(back.size(), 2u) << c.reason << ": the log record is never written";
        for (const TaskFileRecord& r : back) {
            EXPECT_EQ(r.fileId, 5) << c.reason;
            EXPECT_EQ(r.folderId, 3) << c.reason;
            EXPECT_EQ(r.path, L"C:\\Vault\\a.dvxdrw") << c.reason;
            EXPECT_EQ(r.version, 2) << c.reason;
        }
        // The label of an output is read back as the configuration, so the names of the two fields
        // do not match across a round trip.
        EXPECT_EQ(back[0].configuration, L"Sheet1") << c.reason;
        EXPECT_EQ(back[1].configuration, L"Sheet2") << c.reason;
        EXPECT_EQ(back[0].extra, c.firstExtra) << c.reason;
        EXPECT_EQ(back[1].extra, c.secondExtra) << c.reason;
    }
}

TEST_F(TaskListXml, ReadingIsByTagInAnyOrder)
{
    // The first "sel" has its elements out of order, a version that is no number and an unknown
    // tag. The second lacks most elements and writes "Path" with a capital, which is passed over
    // like an unknown tag.
    const std::vector<TaskFileRecord> back = Parse(
        L"<sels><sel><ver>x</ver><other>1</other><path>C:\\a.dvxprt</path><doc_id>9</doc_id></sel>"
        L"<sel><proj_id>4</proj_id><conf>Default</conf><Path>ignored</Path></sel></sels>");
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].version, 0) << "a version that is no number reads as 0";
    EXPECT_EQ(back[0].path, L"C:\\a.dvxprt");
    EXPECT_EQ(back[0].fileId, 9);
    EXPECT_EQ(back[0].latestVersion, -1) << "fields the list lacks keep the new-record values";
    EXPECT_EQ(back[1].folderId, 4);
    EXPECT_EQ(back[1].configuration, L"Default");
    EXPECT_EQ(back[1].path, L"") << "tag names are case-sensitive";
}

TEST_F(TaskListXml, BrokenListsEndWithEPointer)
{
    std::vector<TaskFileRecord> records;
    EXPECT_EQ(ParseFailure(L"<sels><sel>", records), E_POINTER);
    EXPECT_TRUE(records.empty());

    // A text node inside a "sel" ends the read; the records before it stay.
    EXPECT_EQ(ParseFailure(L"<sels><sel><doc_id>1</doc_id></sel><sel>text<doc_id>2</doc_id></sel></sels>", records),
              E_POINTER);
    // The second "sel" is dropped whole: its doc_id after the stray text does not produce a
    // record.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].fileId, 1);
}
