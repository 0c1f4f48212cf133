// Test programs answer every file dialog of the code under test: each request is recorded and answered.
#pragma once
#include <windows.h>
#include <deque>
#include <string>
#include <vector>

// One file dialog as the code asked for it.
struct FileDialogRequest {
    bool open = false;
    HWND owner = nullptr;
    DWORD flags = 0;
    std::wstring filter;            // with "|" in place of the zeros between its parts
    std::wstring defaultExtension;
};

// While one lives, it answers the program's file dialogs (those of every module, through the program's
// export "DvAnswerFileDialog") with the answers queued, in order: a path chooses that file, an empty
// answer dismisses the dialog. A dialog with no answer left fails the test and is dismissed, as is every
// dialog while none lives.
class FileDialogAnswers {
public:
    FileDialogAnswers();
    ~FileDialogAnswers();
    FileDialogAnswers(const FileDialogAnswers&) = delete;
    FileDialogAnswers& operator=(const FileDialogAnswers&) = delete;

    FileDialogAnswers& Choose(const std::wstring& path);
    FileDialogAnswers& Dismiss() { return Choose(L""); }
    const std::vector<FileDialogRequest>& Shown() const { return m_shown; }

    // Called by the program's answerer: IDOK or IDCANCEL.
    int Take(bool open, OPENFILENAMEW& request);

private:
    std::deque<std::wstring> m_answers;
    std::vector<FileDialogRequest> m_shown;
    FileDialogAnswers* m_previous;
};
