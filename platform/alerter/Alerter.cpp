// giMessageBox: a dialog built in memory with a static icon, the text and one push button per button record.
#include "Alerter.h"
#include <string>
#include "CWnd.h"
#include "MessageBoxSeam.h"
#include "WindowBoundary.h"

namespace {

// The words of an in-memory dialog template, with the alignment its records need.
class TemplateWriter {
public:
    void Word(WORD value) { m_words.push_back(value); }
    void Dword(DWORD value)
    {
        Word(LOWORD(value));
        Word(HIWORD(value));
    }
    void Text(const wchar_t* text)
    {
        for (; text && *text; ++text)
            Word(*text);
        Word(0);
    }
    void AlignDword()
    {
        if (m_words.size() % 2)
            Word(0);
    }
    void Item(DWORD style, short x, short y, short cx, short cy, WORD id, WORD classAtom, const wchar_t* text)
    {
        AlignDword();
        Dword(style | WS_CHILD | WS_VISIBLE);
        Dword(0);
        Word(x);
        Word(y);
        Word(cx);
        Word(cy);
        Word(id);
        Word(0xFFFF);
        Word(classAtom);
        Text(text);
        Word(0);
    }
    const DLGTEMPLATE* Data() const { return reinterpret_cast<const DLGTEMPLATE*>(m_words.data()); }

private:
    std::vector<WORD> m_words;
};

constexpr WORD kButtonClass = 0x0080;
constexpr WORD kStaticClass = 0x0082;
// Ids that no caller gives a button.
constexpr WORD kIconId = 0x7F00;
constexpr WORD kTextId = 0x7F01;

struct BoxState {
    HICON icon;
    int escapeId;
};

INT_PTR CALLBACK BoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return WindowBoundary<INT_PTR>(window, FALSE, [&]() -> INT_PTR {
        if (message == WM_INITDIALOG) {
            const auto* state = reinterpret_cast<const BoxState*>(lParam);
            ::SetWindowLongPtrW(window, DWLP_USER, lParam);
            if (state->icon)
                ::SendDlgItemMessageW(window, kIconId, STM_SETICON, reinterpret_cast<WPARAM>(state->icon), 0);
            return TRUE;
        }
        if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
            const auto* state = reinterpret_cast<const BoxState*>(::GetWindowLongPtrW(window, DWLP_USER));
            const int id = LOWORD(wParam);
            ::EndDialog(window, id == IDCANCEL && state ? state->escapeId : id);
            return TRUE;
        }
        return FALSE;
    });
}

int ShowBox(HWND owner, const wchar_t* caption, const wchar_t* text, HICON icon,
            const std::vector<MsgBoxButton>& buttons)
{
    // The text's height from its lines, about 40 characters to a wrapped line.
    int lines = 1;
    int column = 0;
    for (const wchar_t* c = text; *c; ++c) {
        if (*c == L'\n' || ++column > 40) {
            ++lines;
            column = 0;
        }
    }
    const short textHeight = static_cast<short>(lines * 9 < 20 ? 20 : lines * 9);
    const short width = 250;
    const short buttonY = static_cast<short>(14 + textHeight);
    const short height = static_cast<short>(buttonY + 21);

    TemplateWriter writer;
    writer.Dword(DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU);
    writer.Dword(0);
    writer.Word(static_cast<WORD>(2 + buttons.size()));
    writer.Word(0);
    writer.Word(0);
    writer.Word(width);
    writer.Word(height);
    writer.Word(0);
    writer.Word(0);
    writer.Text(caption);
    writer.Word(8);
    writer.Text(L"MS Shell Dlg");
    writer.Item(SS_ICON, 7, 7, 21, 20, kIconId, kStaticClass, L"");
    writer.Item(SS_LEFT | SS_NOPREFIX, 36, 7, width - 43, textHeight, kTextId, kStaticClass, text);
    short x = static_cast<short>(width - 7 - 55 * static_cast<int>(buttons.size()) + 5);
    for (size_t i = 0; i < buttons.size(); ++i, x += 55) {
        const DWORD style = (i == 0 ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | WS_TABSTOP;
        writer.Item(style, x, buttonY, 50, 14, static_cast<WORD>(buttons[i].id), kButtonClass, buttons[i].caption);
    }
    BoxState state{icon, buttons.empty() ? IDOK : buttons.front().id};
    const INT_PTR result = ::DialogBoxIndirectParamW(::GetModuleHandleW(L"Alerter.dll"), writer.Data(), owner,
                                                      BoxProc, reinterpret_cast<LPARAM>(&state));
    return result <= 0 ? state.escapeId : static_cast<int>(result);
}

}  // namespace

int giMessageBox(CWnd* parent, const wchar_t* caption, const wchar_t* text, HICON icon,
                 const std::vector<MsgBoxButton>& buttons, void*, void*, int, bool, const wchar_t*, const wchar_t*,
                 void*, void*, void*, void*, int, void*, int, void*)
{
    try {
        HWND owner = parent ? parent->m_hWnd : nullptr;
        const wchar_t* shownCaption = caption ? caption : L"";
        const wchar_t* shownText = text ? text : L"";
        if (int answer = AnswerMessageBox(owner, shownText, shownCaption, MB_OK | MB_ICONERROR))
            return answer;
        return ShowBox(owner, shownCaption, shownText, icon, buttons);
    } catch (...) {
        return buttons.empty() ? IDOK : buttons.front().id;
    }
}
