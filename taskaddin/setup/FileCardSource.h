// FileCardSource: the sources a data card rule takes its value from, their captions and icons, and the rule
// lines of the task value "FileCardData".
#pragma once
#include <string>
#include <vector>

enum FileCardSource {
    SourceFileName = 1,
    SourceFilePath = 2,
    SourceConfiguration = 3,
    SourceRevisionNumber = 4,
    SourceVersionNumber = 5,
    SourceWorkflowState = 6,
    ConversionDateTime = 7,
    FreeText = 8,
    SourceVariable = 100,
};

// The codes 1 to 8 in their order, then the vault variable.
extern const FileCardSource FileCardSources[9];

// The caption the page shows for a code 1 to 8; empty for any other.
std::wstring FileCardSourceCaption(int code);

// One rule: the destination variable's name, the source code and the rule's text (the free text for code 8,
// the source variable's name for code 100, empty for the others).
struct FileCardRule {
    std::wstring destination;
    int code = 0;
    std::wstring text;
};

// The rule's line, "%s;%d;%s\n".
std::wstring FileCardLine(const FileCardRule& rule);
// The rules of the text, one a line; empty lines are skipped. The destination is the text before the first ";",
// the code the integer at the start of the text up to the second ";", the rule's text everything after the second
// ";" (";" in it kept).
std::vector<FileCardRule> ParseFileCardData(const std::wstring& data);
