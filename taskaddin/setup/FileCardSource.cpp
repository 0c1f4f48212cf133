// FileCardSource: the captions of the source codes and the lines of "FileCardData".
#include "setup/FileCardSource.h"
#include <cwchar>
#include "cad/AddInText.h"

// Supplies the captions of the source codes and converts data card rules to and from their text
// form. FileCardLine writes one rule as three fields separated by semicolons and ended by a line
// feed, and ParseFileCardData splits such text back into rules. Only the last field may contain
// semicolons, because the parser cuts at the first two; neither function escapes anything.
const FileCardSource FileCardSources[9] = {SourceFileName,       SourceFilePath,      SourceConfiguration,
                                           SourceRevisionNumber, SourceVersionNumber, SourceWorkflowState,
                                           ConversionDateTime,   FreeText,            SourceVariable};

namespace {

// The captions of the codes 1 to 8: their text ids and default texts.
const struct {
    int code;
    int textId;
    const wchar_t* text;
} Captions[] = {
    {SourceFileName, 23, L"Source File Name"},           {SourceFilePath, 81, L"Source File Path"},
    {SourceConfiguration, 82, L"Source Configuration"},  {SourceRevisionNumber, 83, L"Source Revision Number"},
    {SourceVersionNumber, 84, L"Source Version Number"}, {SourceWorkflowState, 85, L"Source Workflow State"},
    {ConversionDateTime, 86, L"Conversion Date and Time"}, {FreeText, 87, L"Free Text"},
};

}  // namespace

std::wstring FileCardSourceCaption(int code)
{
    // SourceVariable has no entry here, so its code falls through to the empty caption.
    for (const auto& caption : Captions)
        if (caption.code == code)
            return AddInText(caption.textId, caption.text);
    return std::wstring();
}

std::wstring FileCardLine(const FileCardRule& rule)
{
    return rule.destination + L";" + std::to_wstring(rule.code) + L";" + rule.text + L"\n";
}

std::vector<FileCardRule> ParseFileCardData(const std::wstring& data)
{
    std::vector<FileCardRule> rules;
    size_t start = 0;
    while (start < data.size()) {
        size_t end = data.find(L'\n', start);
        if (end == std::wstring::npos)
            end = data.size();
        const std::wstring line = data.substr(start, end - start);
        // For a last line without a line feed this lies one past the end of the data, which ends
        // the loop.
        start = end + 1;
        if (line.empty())
            continue;
        FileCardRule rule;
        const size_t first = line.find(L';');
        // Without a semicolon the count is npos, so the whole line becomes the destination, with
        // code 0 and no text.
        rule.destination = line.substr(0, first);
        if (first != std::wstring::npos) {
            const size_t second = line.find(L';', first + 1);
            const std::wstring code = line.substr(first + 1, second == std::wstring::npos ? std::wstring::npos
                                                                                         : second - first - 1);
            // Text without a leading number gives 0. "Author;8;a;b" yields the destination Author,
            // code 8 and the text "a;b".
            rule.code = static_cast<int>(std::wcstol(code.c_str(), nullptr, 10));
            if (second != std::wstring::npos)
                rule.text = line.substr(second + 1);
        }
        rules.push_back(rule);
    }
    return rules;
}
