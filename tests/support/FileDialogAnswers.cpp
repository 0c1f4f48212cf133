// FileDialogAnswers and the program's export "DvAnswerFileDialog" that serves it.
#include "FileDialogAnswers.h"
#include <gtest/gtest.h>
#include <cwchar>
#include <type_traits>
#include "CFileDialog.h"

namespace {

// The newest living object, which serves the exported function; null makes every file dialog an
// unexpected one.
FileDialogAnswers* g_active = nullptr;

// The filter's parts joined by "|", as the code wrote it; the list ends at two zeros.
std::wstring FilterText(const wchar_t* filter)
{
    std::wstring text;
    // Steps over each part and its zero until an empty part. "Parts\0*.prt\0\0" becomes
    // "Parts|*.prt|", and the return adds the final "|" for the second zero. A null filter gives
    // an empty text.
    for (const wchar_t* part = filter; part && *part; part += wcslen(part) + 1)
        text += std::wstring(part) + L"|";
    return text.empty() ? text : text + L"|";
}

}  // namespace

extern "C" __declspec(dllexport) int DvAnswerFileDialog(BOOL openDialog, OPENFILENAMEW* request)
{
    // No exception may leave through the exported function into the calling module, so any failure
    // ends as a cancelled dialog.
    try {
        if (g_active)
            return g_active->Take(openDialog != FALSE, *request);
        ADD_FAILURE() << "a file dialog was shown that the test did not expect";
    } catch (...) {
    }
    return IDCANCEL;
}

// Keeps the declaration and the export in step.
static_assert(std::is_same<decltype(&DvAnswerFileDialog), DvAnswerFileDialogFunc>::value,
              "DvAnswerFileDialog must match the seam's answerer");

FileDialogAnswers::FileDialogAnswers() : m_previous(g_active)
{
    // Objects can nest and must be destroyed in reverse order, since each destructor puts the
    // previous one back.
    g_active = this;
}

FileDialogAnswers::~FileDialogAnswers()
{
    g_active = m_previous;
    EXPECT_TRUE(m_answers.empty()) << m_answers.size() << " file dialogs expected but not shown";
}

FileDialogAnswers& FileDialogAnswers::Choose(const std::wstring& path)
{
    m_answers.push_back(path);
    return *this;
}

int FileDialogAnswers::Take(bool open, OPENFILENAMEW& request)
{
    FileDialogRequest shown;
    shown.open = open;
    shown.owner = request.hwndOwner;
    shown.flags = request.Flags;
    shown.filter = FilterText(request.lpstrFilter);
    shown.defaultExtension = request.lpstrDefExt ? request.lpstrDefExt : L"";
    // Recorded before the queue is checked, so Shown() also lists a dialog that had no answer.
    m_shown.push_back(shown);
    if (m_answers.empty()) {
        ADD_FAILURE() << "a file dialog was shown with no answer left";
        return IDCANCEL;
    }
    const std::wstring answer = m_answers.front();
    m_answers.pop_front();
    // nMaxFile counts the closing zero: with 260, a path of 259 characters fits and one of 260
    // cancels the dialog. An empty answer is the one queued by Dismiss().
    if (answer.empty() || answer.size() >= request.nMaxFile)
        return IDCANCEL;
    wcscpy(request.lpstrFile, answer.c_str());
    return IDOK;
}
