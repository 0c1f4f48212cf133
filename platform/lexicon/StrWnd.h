// StrWnd: Lexicon's localisation and layout base of a dialog, bound to the dialog's window.
#pragma once
#include <windows.h>
#include <cstdarg>
#include <string>
#include "LexiconApi.h"

struct StrWndBinding;

// A dialog class derives from its window class and from StrWnd, and binds its window at initialisation
// (mbInitStrWnd). Until then, and after mvDeInitialize, every operation does nothing (and answers false
// or an empty rectangle).
//
// Layout: a fixed control keeps its distance to the edges of its parent's client area named by its
// anchor bits: 1 left, 2 top, 4 right, 8 bottom (left and right: it stretches; right alone: it moves;
// neither: it stays), and 32 keeps its left and right edges at the same fraction of the parent's width.
// With bit 16 the number given to mvFixCtrl is a control group, and every member of the group is fixed.
// Positions are in the client coordinates of the control's parent.
class StrWnd {
public:
    StrWnd() = default;
    StrWnd(const StrWnd&) = delete;
    StrWnd& operator=(const StrWnd&) = delete;

    // The virtual operations, in this order. They are defined here so that every module deriving from
    // StrWnd has the class's vtable and type information itself: a delay-loaded library cannot give data.
    virtual ~StrWnd()
    {
        if (m_binding)
            Unbind();
    }
    // The tooltip text given to the control (mbAddToolTip); false when it has none.
    virtual bool mbGetHelpString(int controlId, std::wstring& text) { return GetToolTipText(controlId, text); }
    // A message box over the bound window, captioned with its title, with the text formatted with the
    // platform's wide printf rules (%s a wide text).
    virtual void mvMsgBox(const wchar_t* format, ...)
    {
        va_list args;
        va_start(args, format);
        ShowMsgBox(format, args);
        va_end(args);
    }
    // Whether mbAddToolTip may give the control this tooltip: any text that is not empty.
    virtual bool mbPermitToolTip(int, const wchar_t* text) { return text && *text; }
    // Releases the binding: tooltips, anchors and groups are dropped; the controls stay as they are.
    virtual void mvDeInitialize() { Unbind(); }

    // Binds the window (again, after dropping an earlier binding) and localises it: every direct child
    // control with a text, an id other than 0 and -1, gets the text of its id in the section from the
    // default string file (gvPushDefaultFile), the current text being the default; with the option set,
    // the window's title too, as id 0. A null or empty section localises nothing. The three texts are
    // reserved and passed empty. False for a window that does not exist.
    LEXICON_API bool mbInitStrWnd(HWND window, const wchar_t* section, bool option, const wchar_t* reserved1,
                                  const wchar_t* reserved2, const wchar_t* reserved3);
    bool mbIsStrWndInitialized() const { return m_binding != nullptr; }

    // Anchors a control of the window by id (or a group with bit 16), or any child window by handle.
    LEXICON_API void mvFixCtrl(int controlIdOrGroup, unsigned anchors);
    LEXICON_API void mvFixCtrl(HWND control, unsigned anchors);
    // Lays the fixed controls out for their parents' current sizes; called after each size change.
    LEXICON_API void mvUpdateFixedCtrls();

    // Control groups: a control may belong to several groups.
    LEXICON_API void mvAddControl(int group, int controlId);
    LEXICON_API void mvAddControl(int group, HWND control);
    // Shows (SW_SHOW, 5) or hides (SW_HIDE, 0) every member.
    LEXICON_API void mvShowGroup(int group, int showCommand);
    LEXICON_API void mvEnableGroup(int group, bool enable);
    // Moves every member by the offset; a fixed member keeps its anchors from its new place.
    LEXICON_API void mvMoveGroup(int group, int dx, int dy);

    // Single controls of the window, by id; false when the window has no such control.
    LEXICON_API bool mbShowCtrl(int controlId, bool show);
    LEXICON_API bool mbEnableCtrl(int controlId, bool enable);
    LEXICON_API RECT moGetCtrlPos(int controlId) const;
    LEXICON_API void mvSetCtrlPos(int controlId, const RECT& position);
    // Sizes the control to its text in its font: at least minWidth x minHeight, at most maxWidth wide
    // (0: no limit), the text broken into lines at word ends when wordBreak is set. The edges named by
    // fixedEdges (anchor bits; left and top when none) stay in place.
    LEXICON_API void mvAutoSizeCtrl(int controlId, int minWidth, int minHeight, int maxWidth, bool wordBreak,
                                    unsigned fixedEdges);

    // Gives the control a tooltip (replacing an earlier one) when mbPermitToolTip allows it.
    LEXICON_API bool mbAddToolTip(int controlId, const wchar_t* text);

    // Shows the help topic of the string file's help file (<language-file folder>\<language>\<string
    // file>.chm, page <topic>.htm) with the platform's HTML help; false when there is no such file or
    // the help cannot be shown.
    LEXICON_API static bool mzbShowHelp(HWND window, const wchar_t* topic, const wchar_t* stringFile, int reserved);

private:
    LEXICON_API void Unbind();
    LEXICON_API bool GetToolTipText(int controlId, std::wstring& text) const;
    LEXICON_API void ShowMsgBox(const wchar_t* format, va_list args);

    StrWndBinding* m_binding = nullptr;
};
