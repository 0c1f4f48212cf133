// FileDetailsRow: the row's fields from a record of the instance's list, and its cell texts and images.
#include "setup/FileDetailsRow.h"
#include <algorithm>
#include <cwchar>
#include "SystemImageList.h"

namespace {

// Turns a task file record into list cells. The constructor splits the path, settles the version
// and looks up the icons once, so later GetText and GetImage calls only read stored fields. Both
// ask the page what a column means, which keeps the row independent of the column order; a column
// unknown to the page gives empty text and no image.
int ShellImage(const std::wstring& path)
{
    return path.empty() ? -1 : SystemSmallIconIndex(path.c_str());
}

}  // namespace

FileDetailsRow::FileDetailsRow(const FileDetailsColumns* page, const TaskFileRecord& record, bool outputs)
    : m_page(page),
      m_configuration(record.configuration),
      m_extra(record.extra),
      m_version(record.version == 0 || record.version == -1 ? record.latestVersion : record.version),
      m_latestVersion(record.latestVersion),
      m_outputFile(outputs ? record.extra : std::wstring())
{
    // The split is at the last backslash: "C:\Jobs\a.txt" gives the name "a.txt" and the folder
    // "C:\Jobs". A path without one is all name.
    const size_t slash = record.path.rfind(L'\\');
    m_fileName = slash == std::wstring::npos ? record.path : record.path.substr(slash + 1);
    m_folder = slash == std::wstring::npos ? std::wstring() : record.path.substr(0, slash);
    m_fileImage = ShellImage(m_fileName);
    m_outputImage = ShellImage(m_outputFile);
}

std::wstring FileDetailsRow::CellText(DetailsColumn meaning) const
{
    switch (meaning) {
    case DetailsColumn::FileName:
        return m_fileName;
    case DetailsColumn::Configuration:
        return m_configuration;
    case DetailsColumn::Printer:
        return m_extra;
    case DetailsColumn::Version: {
        wchar_t text[32];
        // A latest version of -1 is shown as a dash, as in "3/-". A record with version 0 and
        // latest version 5 reads "5/5", since the constructor replaced the 0.
        if (m_latestVersion == -1)
            swprintf(text, 32, L"%d/-", m_version);
        else
            swprintf(text, 32, L"%d/%d", m_version, m_latestVersion);
        return text;
    }
    case DetailsColumn::FoundIn:
        return m_folder;
    case DetailsColumn::OutputFile:
        return m_outputFile;
    }
    return std::wstring();
}

void FileDetailsRow::GetText(int column, wchar_t* buffer, int size)
{
    if (!buffer || size <= 0)
        return;
    DetailsColumn meaning;
    const std::wstring text = m_page->ColumnAt(column, meaning) ? CellText(meaning) : std::wstring();
    // One place is kept for the terminating null, so a buffer of 5 takes at most 4 characters of a
    // longer text.
    const size_t length = std::min(text.size(), static_cast<size_t>(size - 1));
    wmemcpy(buffer, text.c_str(), length);
    buffer[length] = L'\0';
}

int FileDetailsRow::GetImage(int column)
{
    DetailsColumn meaning;
    if (!m_page->ColumnAt(column, meaning))
        return -1;
    switch (meaning) {
    case DetailsColumn::FileName:
        // The stored index counts in the shell's image list and would pick a wrong picture from
        // another list.
        return m_page->HasSystemImages() ? m_fileImage : -1;
    case DetailsColumn::FoundIn:
        return m_page->FolderImage();
    case DetailsColumn::Printer:
        return m_extra.empty() ? -1 : m_page->PrinterImage();
    case DetailsColumn::OutputFile:
        return m_page->HasSystemImages() && !m_outputFile.empty() ? m_outputImage : -1;
    default:
        return -1;
    }
}
