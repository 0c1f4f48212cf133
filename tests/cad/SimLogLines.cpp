// The simulated application's call log as the tests read it.
#include "SimLogLines.h"
#include "SimCad.h"
#include "SimFile.h"
#include <sstream>

std::vector<std::wstring> ReadSimLog(const std::wstring& dir)
{
    std::vector<std::wstring> lines;
    std::wstring text;
    if (!ReadTextFile(dir + L"\\" SIMCAD_LOG_FILE, CP_UTF8, text))
        return lines;
    std::wistringstream in(text);
    for (std::wstring line; std::getline(in, line);) {
        if (!line.empty() && line.back() == L'\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

int CountSimLogLines(const std::wstring& dir, const std::wstring& prefix)
{
    int count = 0;
    for (const std::wstring& line : ReadSimLog(dir))
        count += line.rfind(prefix, 0) == 0;
    return count;
}
