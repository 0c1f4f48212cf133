// Markedit: the pattern edit (Blob) over a dialog's rich edit control, and its change callback (BlobCallback).
#pragma once
#include "CString.h"

// No import mark for callers: they delay-load Markedit through plain declarations, and Markedit exports
// functions only.
#ifdef MARKEDIT_BUILD
#define MARKEDIT_API __declspec(dllexport)
#else
#define MARKEDIT_API
#endif

class Blob;
class CDataExchange;
class CRichEditCtrl;
class CWnd;
class BlobEdit;

// Told after every change of a Blob's text: typing, paste, cut, undo, an insertion from the menu and
// Blob::mvSetText. A change made while the callback runs (a page that rewrites the text) is not told again.
class BlobCallback {
public:
    virtual void mvTextChanged(Blob* blob) = 0;

protected:
    ~BlobCallback() = default;
};

// A pattern edit: every occurrence of a registered pattern in the control's text is highlighted (bold, in a
// colour of its kind), and patterns with a menu path are offered in an insert menu. Highlighting is no change
// of the text: it raises no change, no callback and no undo step. The control stays the dialog's.
class Blob {
public:
    // The number is reserved; callers pass 0.
    MARKEDIT_API explicit Blob(int reserved);
    MARKEDIT_API ~Blob();
    Blob(const Blob&) = delete;
    Blob& operator=(const Blob&) = delete;

    // Binds the Blob, at its first data exchange in either direction, to the dialog's rich edit control of
    // the id (window class "RichEdit20W"); later exchanges keep that binding. A dialog without that control
    // leaves the Blob unbound, and its calls then do nothing.
    MARKEDIT_API void mvDDX_Control(CDataExchange* pDX, int id);

    // Registers a pattern, matched with its exact letter case; where patterns overlap the longest at the
    // earliest place wins. The flag chooses the highlight: set for a variable marker, clear for a placeholder.
    // The two texts describe the pattern (its caption and its name); this Markedit keeps neither. A menu path
    // gives the pattern an item of the insert menu: its parts split at "\" name the sub-menus, the last part
    // is the item's caption; sub-menus of the same name at the same level are one, in the order first added.
    // Null or empty: the pattern is highlighted only.
    MARKEDIT_API void mvAddPattern(const wchar_t* pattern, bool variable, const wchar_t* text1,
                                   const wchar_t* text2, const wchar_t* menuPath);

    // The callback told of every change (null: none); not owned.
    MARKEDIT_API void mvRegisterCallback(BlobCallback* callback);

    // Shows the insert menu at the lower left of the dialog's button of the id, owned by menuParent (null: the
    // dialog); the chosen pattern replaces the selection as one undoable step, and the control gets the focus.
    // False when the menu was dismissed, has no items, or the Blob is unbound.
    MARKEDIT_API bool mbShowMenu(int buttonId, CWnd* menuParent);

    // Sets the whole text (not undoable), highlights it and tells the callback once.
    MARKEDIT_API void mvSetText(const wchar_t* text);
    // The whole text, line ends as "\r\n".
    MARKEDIT_API CString moGetText() const;
    // The bound control (a null window while unbound), for enabling, limits, focus and replacements of the
    // caller's own; changes made through it are highlighted and told like typing.
    MARKEDIT_API CRichEditCtrl& mroGetCtrl();

private:
    BlobEdit* m_edit;
};
