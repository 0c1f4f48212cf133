// Reads one Lexicon string file: numbered texts in named sections.
#pragma once
#include <map>
#include <string>

// A string file is a text file of our own format:
//   - encoding: UTF-16LE with its byte-order mark, or else UTF-8 (a UTF-8 byte-order mark is skipped);
//   - lines end with LF or CR LF;
//   - "[Name]" starts the section Name; section names compare without regard to case;
//   - "123=Text" is the text of id 123 in the current section: blanks around the id are ignored, the
//     text is everything after the first '=', kept as written except for the escapes \n (line feed),
//     \r (carriage return), \t (tab) and \\ (backslash); a later line for the same id wins;
//   - every other line (blank, a comment starting with ';', a text before the first section, a line
//     whose id is not a decimal number) is ignored.
// Example:
//   ; German texts of Vell
//   [TS]
//   9=Aktionen verwalten
//   10=Der Befehl ist fehlgeschlagen:\nkein Tresor gefunden.
//   [CAdministrateActionsDlg]
//   1001=&Neu...
class StringFile {
public:
    // Section name in upper case -> id -> text.
    using Sections = std::map<std::wstring, std::map<int, std::wstring>>;

    // Reads the file; a missing or unreadable file gives no sections.
    static Sections Read(const std::wstring& path);
    // Parses the file's bytes.
    static Sections Parse(const std::string& bytes);
    // The key under which a section name is kept.
    static std::wstring SectionKey(const wchar_t* name);
};
