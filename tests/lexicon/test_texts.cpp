// Lexicon's texts: string files replacing the English defaults, the default-file stack, held results.
#include <gtest/gtest.h>
#include <string>
#include "Lexicon.h"
#include "TempFolder.h"

namespace {

// UTF-16LE with its byte-order mark, as a string file may be written.
std::string Utf16File(const std::wstring& text)
{
    std::string bytes = "\xFF\xFE";
    for (wchar_t c : text) {
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>(c >> 8);
    }
    return bytes;
}

class LexiconTexts : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder.Write(L"DE\\Vell.lex",
                       "\xEF\xBB\xBF; German texts of Vell\r\n"
                       "[TS]\r\n"
                       "9=Aktionen verwalten\r\n"
                       " 10 =Der Befehl ist fehlgeschlagen:\\nkein Tresor. \r\n"
                       "11=Pfad C:\\\\Daten\\tEnde\r\n"
                       "12=erste\n"
                       "12=zweite\n"
                       "13=a=b\n"
                       "x5=keine Zahl\n"
                       "[CAdministrateActionsDlg]\n"
                       "1001=&Neu\xE2\x80\xA6\n");
        m_folder.Write(L"DE\\DVTaskAddIn.lex", Utf16File(L"[ts]\r\n9=Aufgabe \u00fcbersetzt\r\n"));
        // Reachable only through a language that is not a plain name.
        m_folder.Write(L"Vell.lex", "[TS]\n9=outside the language folder\n");
        gvInitStrDll(L"DRAVEX", L"DRAVEX CORRIN", L"DE", m_folder.Path().c_str(), nullptr);
    }
    // The language and folder are held by Lexicon, not by the fixture. They are set back to GB
    // without a folder before m_folder is destroyed, so the next test does not start on a deleted
    // folder.
    void TearDown() override { gvInitStrDll(L"DRAVEX", L"DRAVEX CORRIN", L"GB", nullptr, nullptr); }

    TempFolder m_folder;
};

// The table runs against one initialisation, so later cases also see whatever Lexicon has already
// read. Ids belong to a section: 1001 is found under the dialog's name but gives the default under
// TS.
TEST_F(LexiconTexts, StringFilesReplaceDefaults)
{
    struct Case {
        const char* why;
        int id;
        const wchar_t* section;
        const wchar_t* file;
        const wchar_t* defaultText;
        const wchar_t* expected;
    } cases[] = {
        {"a translated general text", 9, L"TS", L"Vell", L"Administrate Actions", L"Aktionen verwalten"},
        {"a null section means TS", 9, nullptr, L"Vell", L"Administrate Actions", L"Aktionen verwalten"},
        {"blanks around the id are ignored, the text is kept with its escapes", 10, L"TS", L"Vell", L"x",
         L"Der Befehl ist fehlgeschlagen:\nkein Tresor. "},
        {"backslash and tab escapes", 11, L"TS", L"Vell", L"x", L"Pfad C:\\Daten\tEnde"},
        {"a later line for the same id wins", 12, L"TS", L"Vell", L"x", L"zweite"},
        {"the text is everything after the first equals sign", 13, L"TS", L"Vell", L"x", L"a=b"},
        {"a dialog's own section, UTF-8 text", 1001, L"CAdministrateActionsDlg", L"Vell", L"&New",
         L"&Neu\u2026"},
        {"section names ignore case", 1001, L"cadministrateactionsdlg", L"vell", L"&New", L"&Neu\u2026"},
        {"a UTF-16 file of another string file", 9, L"TS", L"DVTaskAddIn", L"x", L"Aufgabe \u00fcbersetzt"},
        {"an id missing from the file gives the default", 14, L"TS", L"Vell", L"Default text", L"Default text"},
        {"an id in another section gives the default", 1001, L"TS", L"Vell", L"&New", L"&New"},
        {"a string file without a file gives the default", 9, L"TS", L"RefDlg", L"Latest version",
         L"Latest version"},
        {"a null default gives the empty text", 14, L"TS", L"Vell", nullptr, L""},
        {"no string file at all gives the default", 9, L"TS", nullptr, L"Administrate Actions",
         L"Administrate Actions"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const wchar_t* text = TSS_internal(c.id, c.section, c.file, c.defaultText);
        // A null default must still give a readable string, so the pointer is checked before it is
        // compared.
        ASSERT_NE(text, nullptr);
        EXPECT_STREQ(text, c.expected);
    }
}

// A null file name means the file pushed last. The steps go from Vell to DVTaskAddIn, back to
// Vell, then to an empty stack, where the default text is returned.
TEST_F(LexiconTexts, TheDefaultFileStack)
{
    gvPushDefaultFile(L"Vell");
    EXPECT_STREQ(TSS_internal(9, L"TS", nullptr, L"x"), L"Aktionen verwalten");
    gvPushDefaultFile(L"DVTaskAddIn");
    EXPECT_STREQ(TSS_internal(9, L"TS", nullptr, L"x"), L"Aufgabe \u00fcbersetzt");
    EXPECT_STREQ(TSS_internal(9, L"TS", L"Vell", L"x"), L"Aktionen verwalten") << "a named file wins";
    gvPopDefaultFile();
    EXPECT_STREQ(TSS_internal(9, L"TS", nullptr, L"x"), L"Aktionen verwalten") << "the earlier push again";
    gvPopDefaultFile();
    EXPECT_STREQ(TSS_internal(9, L"TS", nullptr, L"English"), L"English") << "nothing pushed";
    // This pop finds nothing to remove. If it were counted as minus one, the next push would only
    // bring the stack back to empty and the lookup below would give "x".
    gvPopDefaultFile();
    gvPushDefaultFile(L"Vell");
    EXPECT_STREQ(TSS_internal(9, L"TS", nullptr, L"x"), L"Aktionen verwalten")
        << "a pop of an empty stack does not unbalance later pushes";
    // Pushes and pops end up balanced because the null-file case of StringFilesReplaceDefaults
    // expects nothing to be pushed.
    gvPopDefaultFile();
}

TEST_F(LexiconTexts, ResultsStayValidWhileHeld)
{
    // Id 77 is not in the file, so the caller's default is returned. Overwriting this buffer with
    // the same length reuses its memory, and a result that merely pointed into it would read as #
    // signs.
    std::wstring temporary = L"Copied from a temporary";
    const wchar_t* fromDefault = TSS_internal(77, L"TS", L"Vell", temporary.c_str());
    const wchar_t* first = TSS_internal(9, L"TS", L"Vell", L"x");
    const wchar_t* second = TSS_internal(10, L"TS", L"Vell", L"y");
    temporary.assign(temporary.size(), L'#');
    // None of the ids 1000 to 1999 is in TS, so a thousand more defaults pass through. Results
    // kept in storage that moves as it grows would be lost here.
    for (int i = 0; i < 1000; ++i)
        TSS_internal(1000 + i, L"TS", L"Vell", std::to_wstring(i).c_str());
    // The folder has no FR files, so id 9 falls back to English, while the three pointers obtained
    // under DE must still be readable.
    gvInitStrDll(L"DRAVEX", L"DRAVEX CORRIN", L"FR", m_folder.Path().c_str(), nullptr);
    EXPECT_STREQ(TSS_internal(9, L"TS", L"Vell", L"English"), L"English") << "a new language reads anew";
    EXPECT_STREQ(fromDefault, L"Copied from a temporary");
    EXPECT_STREQ(first, L"Aktionen verwalten");
    EXPECT_STREQ(second, L"Der Befehl ist fehlgeschlagen:\nkein Tresor. ");
}

// The first three names would lead to the Vell.lex beside the DE folder, as DE\..\Vell.lex does.
// Its id 9 has a text of its own, so reading it would show up as something other than "English".
TEST_F(LexiconTexts, NamesThatLeaveTheLanguageFolderReadNoFile)
{
    struct Case {
        const char* why;
        const wchar_t* language;
        const wchar_t* file;
    } cases[] = {
        {"language \".\"", L".", L"Vell"},
        {"a language with a separator", L"DE\\..", L"Vell"},
        {"a string file with a separator", L"DE", L"..\\Vell"},
        {"a string file with a drive", L"DE", L"C:Vell"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        gvInitStrDll(L"DRAVEX", L"DRAVEX CORRIN", c.language, m_folder.Path().c_str(), nullptr);
        EXPECT_STREQ(TSS_internal(9, L"TS", c.file, L"English"), L"English");
    }
    wchar_t current[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, current);
    // With the test's folder as the current one, .\DE\Vell.lex does exist. Getting "English"
    // therefore shows that the relative folder was refused, not that the file was absent.
    SetCurrentDirectoryW(m_folder.Path().c_str());
    gvInitStrDll(L"DRAVEX", L"DRAVEX CORRIN", L"DE", L".", nullptr);
    EXPECT_STREQ(TSS_internal(9, L"TS", L"Vell", L"English"), L"English") << "a folder relative to the current one";
    // Windows does not remove a process's current directory, so it is put back before TempFolder
    // goes. The check above is an EXPECT, which lets this line run even when it fails.
    SetCurrentDirectoryW(current);
}

}  // namespace
