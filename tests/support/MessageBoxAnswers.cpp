// MessageBoxAnswers and the program's export "DvAnswerMessageBox" that serves it.
#include "MessageBoxAnswers.h"
#include <gtest/gtest.h>
#include <type_traits>
#include "MessageBoxSeam.h"

namespace {

// The newest living object, or null, in which case each box goes to Unexpected.
MessageBoxAnswers* g_active = nullptr;

std::string Narrow(const std::wstring& text)
{
    // The length -1 makes the count include the closing zero: "OK" gives 3, and the resize below
    // brings it back to 2. If the conversion fails, one character is reserved and removed again,
    // which leaves an empty string.
    int length = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<size_t>(length > 0 ? length : 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, &narrow[0], length, nullptr, nullptr);
    narrow.resize(narrow.size() - 1);
    return narrow;
}

int Unexpected(const ShownMessageBox& box)
{
    // Reports the failure without ending the test, so the code under test still gets a button and
    // can carry on.
    ADD_FAILURE() << "unexpected message box \"" << Narrow(box.caption) << "\": " << Narrow(box.text);
    return UnexpectedBoxAnswer(box.flags);
}

}  // namespace

extern "C" __declspec(dllexport) int DvAnswerMessageBox(HWND owner, const wchar_t* text, const wchar_t* caption,
                                                        UINT flags)
{
    try {
        // Null text and captions become empty strings, because a std::wstring cannot be built from
        // a null pointer.
        ShownMessageBox box{owner, text ? text : L"", caption ? caption : L"", flags};
        return g_active ? g_active->Take(box) : Unexpected(box);
    } catch (...) {
        // Needs only the flags, so it still works when building or recording the box has thrown.
        return UnexpectedBoxAnswer(flags);
    }
}

// Keeps the declaration and the export in step.
static_assert(std::is_same<decltype(&DvAnswerMessageBox), DvAnswerMessageBoxFunc>::value,
              "DvAnswerMessageBox must match the seam's answerer");

int UnexpectedBoxAnswer(UINT flags)
{
    // The mask removes the icon and default-button bits: MB_YESNO | MB_ICONQUESTION is 0x24, which
    // leaves 4, MB_YESNO, and so IDNO. The types that fall to the default, such as MB_OKCANCEL and
    // MB_YESNOCANCEL, have a Cancel button.
    switch (flags & MB_TYPEMASK) {
    case MB_OK: return IDOK;
    case MB_ABORTRETRYIGNORE: return IDABORT;
    case MB_YESNO: return IDNO;
    default: return IDCANCEL;
    }
}

MessageBoxAnswers::MessageBoxAnswers() : m_previous(g_active)
{
    g_active = this;
}

MessageBoxAnswers::~MessageBoxAnswers()
{
    // Restores the outer object, so nested ones must end in reverse order. Answers still queued
    // are dropped without failing the test.
    g_active = m_previous;
}

MessageBoxAnswers& MessageBoxAnswers::Answer(int button)
{
    m_answers.push_back(button);
    return *this;
}

int MessageBoxAnswers::Take(const ShownMessageBox& box)
{
    // Recorded first, so Shown() includes boxes that had no answer.
    m_shown.push_back(box);
    if (m_answers.empty())
        return Unexpected(box);
    int answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}
