// The message-box seam: boxes of the platform and of the framework are answered by the test program,
// and a box that the test lets through is a real box.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <thread>
#include "AfxMessageBox.h"
#include "MessageBoxAnswers.h"
#include "MessageBoxSeam.h"

namespace {

constexpr UINT kStringTableText = 1001;

TEST(MessageBoxSeam, AnswersFrameworkAndPlatformBoxes)
{
    MessageBoxAnswers answers;
    answers.Answer(IDYES).Answer(IDOK).Answer(IDOK).Answer(IDRETRY);
    EXPECT_EQ(AfxMessageBox(L"Delete the action?", MB_YESNO | MB_ICONQUESTION), IDYES);
    EXPECT_EQ(AfxMessageBox(kStringTableText, MB_OK | MB_ICONERROR), IDOK);
    EXPECT_EQ(AfxMessageBox(9999u), IDOK);
    HWND owner = CreateWindowExW(0, L"STATIC", L"owner", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(ShowMessageBox(owner, L"Could not copy", L"Vell", MB_RETRYCANCEL | MB_ICONWARNING), IDRETRY);
    DestroyWindow(owner);

    struct Expected {
        const char* why;
        HWND owner;
        const wchar_t* text;
        const wchar_t* caption;
        UINT flags;
    } expected[] = {
        {"a framework box is captioned with the program's name", nullptr, L"Delete the action?",
         L"test_message_box", MB_YESNO | MB_ICONQUESTION},
        {"a string id takes its text from the module's string table", nullptr, L"The vault could not be found.",
         L"test_message_box", MB_OK | MB_ICONERROR},
        {"a missing string gives an empty text", nullptr, L"", L"test_message_box", MB_OK},
        {"a platform box keeps its owner, caption and flags", owner, L"Could not copy", L"Vell",
         MB_RETRYCANCEL | MB_ICONWARNING},
    };
    ASSERT_EQ(answers.Shown().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].why);
        const ShownMessageBox& box = answers.Shown()[i];
        EXPECT_EQ(box.owner, expected[i].owner);
        EXPECT_EQ(box.text, expected[i].text);
        EXPECT_EQ(box.caption, expected[i].caption);
        EXPECT_EQ(box.flags, expected[i].flags);
    }
}

TEST(MessageBoxSeam, AnUnexpectedBoxFailsTheTestAndIsDismissed)
{
    struct Case {
        const char* why;
        UINT flags;
        int answer;
    } cases[] = {
        {"an OK box is confirmed", MB_OK, IDOK},
        {"yes-no is answered no", MB_YESNO, IDNO},
        {"a box with Cancel is cancelled", MB_YESNOCANCEL, IDCANCEL},
        {"abort-retry-ignore aborts", MB_ABORTRETRYIGNORE, IDABORT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        int answer = 0;
        EXPECT_NONFATAL_FAILURE(answer = ShowMessageBox(nullptr, L"Nobody waits for this", L"Vell", c.flags),
                                "unexpected message box \"Vell\": Nobody waits for this");
        EXPECT_EQ(answer, c.answer);
        MessageBoxAnswers noAnswerLeft;
        EXPECT_NONFATAL_FAILURE(answer = AfxMessageBox(L"Nor this", c.flags), "Nor this");
        EXPECT_EQ(answer, c.answer);
    }
}

TEST(MessageBoxSeam, AZeroAnswerShowsTheRealBox)
{
    MessageBoxAnswers answers;
    answers.Answer(0);
    const wchar_t* caption = L"Seam real box";
    // The real box is modal on this thread: another thread finds it by its caption and presses Yes.
    std::thread presser([caption] {
        for (int attempt = 0; attempt < 2000; ++attempt) {
            if (HWND box = FindWindowW(L"#32770", caption)) {
                PostMessageW(box, WM_COMMAND, IDYES, 0);
                return;
            }
            Sleep(5);
        }
    });
    int answer = ShowMessageBox(nullptr, L"Shown for real", caption, MB_YESNO);
    presser.join();
    EXPECT_EQ(answer, IDYES);
    ASSERT_EQ(answers.Shown().size(), 1u);
}

}  // namespace
