// BlobEdit: the working part of a Blob: its binding to the control, its patterns, highlighting and callback.
#pragma once
#include <windows.h>
#include <richedit.h>
#include <richole.h>
#include <tom.h>
#include <string>
#include <vector>
#include "CRichEditCtrl.h"
#include "Markedit.h"
#include "PatternList.h"

class BlobEdit {
public:
    explicit BlobEdit(Blob* owner) : m_owner(owner) {}
    ~BlobEdit() { Unbind(); }
    BlobEdit(const BlobEdit&) = delete;
    BlobEdit& operator=(const BlobEdit&) = delete;

    // Binds the rich edit control: its parent's changes of it come here, and its text is highlighted.
    void Bind(HWND control);
    bool IsBound() const { return m_ctrl.m_hWnd != nullptr; }
    HWND Dialog() const { return m_dialog; }

    void AddPattern(Pattern pattern);
    void SetCallback(BlobCallback* callback) { m_callback = callback; }
    bool ShowMenu(int buttonId, HWND menuParent);
    void SetText(const wchar_t* text);
    CString GetText() const { return m_ctrl.GetWindowText(); }
    CRichEditCtrl& Ctrl() { return m_ctrl; }

private:
    static LRESULT CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                       DWORD_PTR data);
    void Unbind();
    // After a change of the text: the highlight follows it, then the callback is told (unless it runs).
    void TextChanged();
    // Formats the characters that do not have the highlight of the patterns they are in (or none).
    void Highlight();
    bool Has(LONG at, ::Highlight highlight) const;
    void Format(LONG start, LONG end, ::Highlight highlight);
    // The control's text as its character positions count it (paragraphs end in "\r").
    std::wstring PositionText() const;

    Blob* m_owner;
    CRichEditCtrl m_ctrl{nullptr};
    HWND m_dialog = nullptr;
    ITextDocument* m_document = nullptr;   // the control's, for suspending its undo while formatting
    PatternList m_patterns;
    BlobCallback* m_callback = nullptr;
    bool m_telling = false;
};
