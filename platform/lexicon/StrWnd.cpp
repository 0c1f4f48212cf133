// StrWnd: binding a window, localising its texts, tooltips, message box and help.
#include "StrWnd.h"
#include <commctrl.h>
#include <vector>
#include "LanguageFiles.h"
#include "Lexicon.h"
#include "MessageBoxSeam.h"
#include "StrWndBinding.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace {

std::wstring WindowText(HWND window)
{
    int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(window, &text[0], length + 1)));
    return text;
}

void Localise(HWND window, int id, const wchar_t* section)
{
    std::wstring text = WindowText(window);
    if (text.empty())
        return;
    const wchar_t* localised = TSS_internal(id, section, nullptr, text.c_str());
    if (text != localised)
        SetWindowTextW(window, localised);
}

}  // namespace

bool StrWnd::mbInitStrWnd(HWND window, const wchar_t* section, bool option, const wchar_t*, const wchar_t*,
                          const wchar_t*)
{
    bool bound = false;
    Guarded([&] {
        Unbind();
        if (!IsWindow(window))
            return;
        m_binding = new StrWndBinding(window);
        bound = true;
        if (!section || !*section)
            return;
        if (option)
            Localise(window, 0, section);
        for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            int id = GetDlgCtrlID(child);
            if (id != 0 && id != -1 && id != 0xFFFF)
                Localise(child, id, section);
        }
    });
    return bound;
}

void StrWnd::Unbind()
{
    delete m_binding;
    m_binding = nullptr;
}

bool StrWnd::mbAddToolTip(int controlId, const wchar_t* text)
{
    bool added = false;
    Guarded([&] {
        HWND control = m_binding ? GetDlgItem(m_binding->window, controlId) : nullptr;
        if (!control || !mbPermitToolTip(controlId, text))
            return;
        if (!m_binding->toolTip) {
            INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_WIN95_CLASSES};
            InitCommonControlsEx(&classes);
            m_binding->toolTip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                                 WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                                                 CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, m_binding->window,
                                                 nullptr, reinterpret_cast<HINSTANCE>(&__ImageBase), nullptr);
            if (!m_binding->toolTip)
                return;
        }
        bool known = m_binding->toolTipTexts.count(control) != 0;
        std::wstring& stored = m_binding->toolTipTexts[control];
        stored = text ? text : L"";
        // The size of the version-5 record: every version of the common controls accepts it.
        TTTOOLINFOW tool{};
        tool.cbSize = TTTOOLINFOW_V2_SIZE;
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = m_binding->window;
        tool.uId = reinterpret_cast<UINT_PTR>(control);
        tool.lpszText = &stored[0];
        added = known ? (SendMessageW(m_binding->toolTip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool)), true)
                      : SendMessageW(m_binding->toolTip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool)) != 0;
        if (!added)
            m_binding->toolTipTexts.erase(control);
    });
    return added;
}

bool StrWnd::GetToolTipText(int controlId, std::wstring& text) const
{
    bool found = false;
    Guarded([&] {
        if (!m_binding)
            return;
        auto known = m_binding->toolTipTexts.find(GetDlgItem(m_binding->window, controlId));
        if (known == m_binding->toolTipTexts.end())
            return;
        text = known->second;
        found = true;
    });
    return found;
}

void StrWnd::ShowMsgBox(const wchar_t* format, va_list args)
{
    Guarded([&] {
        // msvcrt's _vsnwprintf keeps the platform's rules (a wide %s).
        va_list counting;
        va_copy(counting, args);
        int length = _vscwprintf(format ? format : L"", counting);
        va_end(counting);
        std::vector<wchar_t> text(static_cast<size_t>(length > 0 ? length : 0) + 1, L'\0');
        if (length > 0)
            _vsnwprintf(text.data(), text.size(), format, args);
        HWND owner = m_binding ? m_binding->window : nullptr;
        std::wstring caption = owner ? WindowText(owner) : std::wstring();
        ShowMessageBox(owner, text.data(), caption.c_str(), MB_OK);
    });
}

bool StrWnd::mzbShowHelp(HWND window, const wchar_t* topic, const wchar_t* stringFile, int)
{
    bool shown = false;
    Guarded([&] {
        std::wstring file = LanguageFilePath(stringFile, L".chm");
        if (file.empty() || GetFileAttributesW(file.c_str()) == INVALID_FILE_ATTRIBUTES)
            return;
        using HtmlHelpFunc = HWND(WINAPI*)(HWND, const wchar_t*, UINT, DWORD_PTR);
        // The HTML help library stays loaded once it has shown a page, as its windows live on.
        HMODULE help = LoadLibraryW(L"hhctrl.ocx");
        auto htmlHelp = help ? reinterpret_cast<HtmlHelpFunc>(
                                   reinterpret_cast<void*>(GetProcAddress(help, "HtmlHelpW")))
                             : nullptr;
        const unsigned kDisplayTopic = 0;
        std::wstring page = file + L"::/" + (topic ? topic : L"") + L".htm";
        shown = htmlHelp && htmlHelp(window, page.c_str(), kDisplayTopic, 0) != nullptr;
        if (!shown && help)
            FreeLibrary(help);
    });
    return shown;
}
