// FileDetailsRow: one file of a task instance's details page, with its cells under the page's columns.
#pragma once
#include <string>
#include "VListCtrlItem.h"
#include "run/TaskFileRecord.h"

// What a column of the details page shows.
enum class DetailsColumn { FileName, Configuration, Printer, Version, FoundIn, OutputFile };

// The page the rows ask for the meaning of a column and for the images of its own.
class FileDetailsColumns {
public:
    // The column's meaning; false for a column the page does not have.
    virtual bool ColumnAt(int column, DetailsColumn& meaning) const = 0;
    virtual int PrinterImage() const = 0;
    virtual int FolderImage() const = 0;
    // Whether the list's images hold the shell's system icons, at the shell's indices.
    virtual bool HasSystemImages() const = 0;

protected:
    ~FileDetailsColumns() = default;
};

class FileDetailsRow : public VListCtrlItem {
public:
    // The row of a record of the instance's list: the name and folder from its path, its configuration and
    // extra text, its version (the latest when 0 or -1) and latest version; the extra text is the output
    // file of a convert task (`outputs`). The icons of the shell for the name and the output are looked up
    // here, before the page copies the shell's list.
    FileDetailsRow(const FileDetailsColumns* page, const TaskFileRecord& record, bool outputs);

    void GetText(int column, wchar_t* buffer, int size) override;
    int GetImage(int column) override;

private:
    std::wstring CellText(DetailsColumn meaning) const;

    const FileDetailsColumns* m_page;  // not owned
    std::wstring m_fileName;
    std::wstring m_configuration;
    std::wstring m_extra;  // the printer of a print row
    int m_version;
    int m_latestVersion;
    std::wstring m_folder;
    std::wstring m_outputFile;
    int m_fileImage;
    int m_outputImage;
};
