// Test programs answer every message box of the code under test: each box is recorded and answered.
#pragma once
#include <windows.h>
#include <deque>
#include <string>
#include <vector>

struct ShownMessageBox {
    HWND owner;
    std::wstring text;
    std::wstring caption;
    UINT flags;
};

// While one lives, it answers the program's message boxes (those of every module, through the program's
// export "DvAnswerMessageBox") with the answers queued, in order; 0 lets the real box be shown. A box
// with no answer left fails the test and gets the answer of Escape or the box's negative button. Without
// one, every box fails the test the same way: a test program never waits on a box.
class MessageBoxAnswers {
public:
    MessageBoxAnswers();
    ~MessageBoxAnswers();
    MessageBoxAnswers(const MessageBoxAnswers&) = delete;
    MessageBoxAnswers& operator=(const MessageBoxAnswers&) = delete;

    // Queues the answer to the next box: a button id, or 0 for the real box.
    MessageBoxAnswers& Answer(int button);
    // The boxes shown so far, in order.
    const std::vector<ShownMessageBox>& Shown() const { return m_shown; }

    // Called by the program's answerer.
    int Take(const ShownMessageBox& box);

private:
    std::deque<int> m_answers;
    std::vector<ShownMessageBox> m_shown;
    MessageBoxAnswers* m_previous;
};

// The answer to a box that nobody expected: Escape's (OK for an OK box) or the negative button.
int UnexpectedBoxAnswer(UINT flags);
