// BlobEdit: binding, highlighting out of the undo, the insert menu and the change callback.
#include "BlobEdit.h"
#include <commctrl.h>
#include "InsertMenu.h"
#include "WindowBoundary.h"

namespace {

// {8CC497C0-A1DF-11CE-8098-00AA0047BE5D}
const IID IID_TextDocument = {0x8cc497c0, 0xa1df, 0x11ce, {0x80, 0x98, 0x00, 0xaa, 0x00, 0x47, 0xbe, 0x5d}};

const COLORREF PlaceholderColour = RGB(0, 0, 192);
const COLORREF VariableColour = RGB(0, 128, 0);

// The bold and colour of a highlight: plain text has neither.
CHARFORMAT2W FormatOf(Highlight highlight)
{
    CHARFORMAT2W format{};
    format.cbSize = sizeof(format);
    format.dwMask = CFM_BOLD | CFM_COLOR;
    switch (highlight) {
    case Highlight::None:
        format.dwEffects = CFE_AUTOCOLOR;
        break;
    case Highlight::Placeholder:
        format.dwEffects = CFE_BOLD;
        format.crTextColor = PlaceholderColour;
        break;
    case Highlight::Variable:
        format.dwEffects = CFE_BOLD;
        format.crTextColor = VariableColour;
        break;
    }
    return format;
}

// Runs a change of our own with the control's notifications off: the change is then told once, by us, whether
// or not the control would have raised it.
template <class Fn>
void WithoutNotifications(CRichEditCtrl& ctrl, Fn&& change)
{
    const DWORD mask = ctrl.SetEventMask(0);
    change();
    ctrl.SetEventMask(mask);
}

// While it lives the control sends no notifications and records no undo step, and its selection and scroll
// position are kept. Wine and Windows both record a format change (EM_SETCHARFORMAT) as an undo step;
// suspending the undo through the text object model records none and keeps the steps recorded before.
class QuietEdit {
public:
    QuietEdit(CRichEditCtrl& ctrl, ITextDocument* document) : m_ctrl(ctrl), m_document(document)
    {
        m_mask = m_ctrl.SetEventMask(0);
        m_ctrl.SendMessage(EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&m_selection));
        m_ctrl.SendMessage(EM_GETSCROLLPOS, 0, reinterpret_cast<LPARAM>(&m_scroll));
        if (m_document)
            m_document->Undo(tomSuspend, nullptr);
    }
    ~QuietEdit()
    {
        if (m_document)
            m_document->Undo(tomResume, nullptr);
        m_ctrl.SendMessage(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&m_selection));
        m_ctrl.SendMessage(EM_SETSCROLLPOS, 0, reinterpret_cast<LPARAM>(&m_scroll));
        m_ctrl.SetEventMask(m_mask);
    }
    QuietEdit(const QuietEdit&) = delete;
    QuietEdit& operator=(const QuietEdit&) = delete;

private:
    CRichEditCtrl& m_ctrl;
    ITextDocument* m_document;
    DWORD m_mask;
    CHARRANGE m_selection{};
    POINT m_scroll{};
};

// Restores a flag on leaving, however the scope is left.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : m_flag(flag), m_before(flag) { m_flag = true; }
    ~FlagScope() { m_flag = m_before; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& m_flag;
    bool m_before;
};

}  // namespace

void BlobEdit::Bind(HWND control)
{
    Unbind();
    HWND dialog = ::GetParent(control);
    if (!control || !dialog || !::SetWindowSubclass(dialog, DialogProc, reinterpret_cast<UINT_PTR>(this),
                                                    reinterpret_cast<DWORD_PTR>(this)))
        return;
    m_dialog = dialog;
    m_ctrl.m_hWnd = control;
    IRichEditOle* ole = nullptr;
    if (m_ctrl.SendMessage(EM_GETOLEINTERFACE, 0, reinterpret_cast<LPARAM>(&ole)) && ole) {
        ole->QueryInterface(IID_TextDocument, reinterpret_cast<void**>(&m_document));
        ole->Release();
    }
    m_ctrl.SetEventMask(static_cast<DWORD>(m_ctrl.SendMessage(EM_GETEVENTMASK)) | ENM_CHANGE);
    Highlight();
}

void BlobEdit::Unbind()
{
    if (m_dialog)
        ::RemoveWindowSubclass(m_dialog, DialogProc, reinterpret_cast<UINT_PTR>(this));
    if (m_document)
        m_document->Release();
    m_document = nullptr;
    m_dialog = nullptr;
    m_ctrl.m_hWnd = nullptr;
}

LRESULT CALLBACK BlobEdit::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                      DWORD_PTR data)
{
    auto* edit = reinterpret_cast<BlobEdit*>(data);
    if (message == WM_COMMAND && HIWORD(wParam) == EN_CHANGE && reinterpret_cast<HWND>(lParam) == edit->m_ctrl.m_hWnd)
        WindowBoundary(window, 0, [&] {
            edit->TextChanged();
            return 0;
        });
    else if (message == WM_NCDESTROY)
        edit->Unbind();
    return ::DefSubclassProc(window, message, wParam, lParam);
}

void BlobEdit::AddPattern(Pattern pattern)
{
    m_patterns.Add(std::move(pattern));
    if (IsBound())
        Highlight();
}

void BlobEdit::SetText(const wchar_t* text)
{
    if (!IsBound())
        return;
    WithoutNotifications(m_ctrl, [&] { m_ctrl.SetWindowText(text ? text : L""); });
    TextChanged();
}

bool BlobEdit::ShowMenu(int buttonId, HWND menuParent)
{
    if (!IsBound())
        return false;
    CMenu menu;
    if (!menu.CreatePopupMenu() || BuildInsertMenu(menu, m_patterns.Patterns()) == 0)
        return false;
    RECT button{};
    ::GetWindowRect(::GetDlgItem(m_dialog, buttonId), &button);
    const UINT command =
        menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_TOPALIGN, button.left, button.bottom, menuParent ? menuParent : m_dialog);
    if (command == 0 || command > m_patterns.Patterns().size())
        return false;
    m_ctrl.SetFocus();
    WithoutNotifications(m_ctrl, [&] { m_ctrl.ReplaceSel(m_patterns.Patterns()[command - 1].text.c_str()); });
    TextChanged();
    return true;
}

void BlobEdit::TextChanged()
{
    Highlight();
    if (!m_callback || m_telling)
        return;
    FlagScope telling(m_telling);
    m_callback->mvTextChanged(m_owner);
}

void BlobEdit::Highlight()
{
    const std::wstring text = PositionText();
    const std::vector<::Highlight> wanted = m_patterns.Highlights(text);
    QuietEdit quiet(m_ctrl, m_document);
    // Every character is read, as a change may have given any format to any of them (inserted text takes its
    // neighbour's, a set text the control's default); only those without their highlight are formatted.
    std::vector<bool> wrong(text.size());
    for (size_t i = 0; i < text.size(); ++i)
        wrong[i] = !Has(static_cast<LONG>(i), wanted[i]);
    size_t start = 0;
    while (start < text.size()) {
        if (!wrong[start]) {
            ++start;
            continue;
        }
        size_t end = start + 1;
        while (end < text.size() && wrong[end] && wanted[end] == wanted[start])
            ++end;
        Format(static_cast<LONG>(start), static_cast<LONG>(end), wanted[start]);
        start = end;
    }
}

bool BlobEdit::Has(LONG at, ::Highlight highlight) const
{
    CHARRANGE range{at, at + 1};
    m_ctrl.SendMessage(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
    CHARFORMAT2W format{};
    format.cbSize = sizeof(format);
    m_ctrl.SendMessage(EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
    const CHARFORMAT2W wanted = FormatOf(highlight);
    if ((format.dwEffects & CFE_BOLD) != (wanted.dwEffects & CFE_BOLD))
        return false;
    if (wanted.dwEffects & CFE_AUTOCOLOR)
        return (format.dwEffects & CFE_AUTOCOLOR) != 0;
    return !(format.dwEffects & CFE_AUTOCOLOR) && format.crTextColor == wanted.crTextColor;
}

void BlobEdit::Format(LONG start, LONG end, ::Highlight highlight)
{
    CHARRANGE range{start, end};
    m_ctrl.SendMessage(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
    CHARFORMAT2W format = FormatOf(highlight);
    m_ctrl.SendMessage(EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
}

std::wstring BlobEdit::PositionText() const
{
    GETTEXTLENGTHEX lengthInfo{GTL_NUMCHARS | GTL_PRECISE, 1200};
    const LRESULT length = m_ctrl.SendMessage(EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&lengthInfo));
    if (length <= 0)
        return std::wstring();
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    GETTEXTEX info{};
    info.cb = static_cast<DWORD>(text.size() * sizeof(wchar_t));
    info.flags = GT_DEFAULT;
    info.codepage = 1200;
    const LRESULT copied =
        m_ctrl.SendMessage(EM_GETTEXTEX, reinterpret_cast<WPARAM>(&info), reinterpret_cast<LPARAM>(&text[0]));
    text.resize(static_cast<size_t>(copied > 0 ? copied : 0));
    return text;
}
