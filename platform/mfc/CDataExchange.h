// CDataExchange and the DDX/DDV functions: the exchange between a dialog's members and its controls.
#pragma once
#include "CException.h"
#include "CWnd.h"

// Thrown by CDataExchange::Fail; UpdateData catches it and returns FALSE.
class CUserException : public CException {
};

// One exchange in one direction. The DDX functions prepare the control they exchange, so that a
// refusal (Fail) gives the focus to the control that holds the refused value.
class CDataExchange {
public:
    CDataExchange(CWnd* dialog, bool saveAndValidate) : m_pDlgWnd(dialog), m_bSaveAndValidate(saveAndValidate) {}

    // The control of the id, remembered as the one a refusal concerns.
    HWND PrepareCtrl(int id);
    // The same for an edit control: a refusal also selects its whole text.
    HWND PrepareEditCtrl(int id);
    // Ends a saving exchange as refused: the focus goes to the control prepared last; throws CUserException.
    [[noreturn]] void Fail();
    // The control prepared last (null before the first).
    HWND LastControl() const { return m_lastControl; }

    CWnd* m_pDlgWnd;
    bool m_bSaveAndValidate;  // true: controls to members

private:
    HWND m_lastControl = nullptr;
    bool m_lastIsEdit = false;
};

// A check box's state (0 cleared, 1 ticked, 2 indeterminate) and the member.
void DDX_Check(CDataExchange* pDX, int id, int& value);
// The text of a control and the member.
void DDX_Text(CDataExchange* pDX, int id, CString& value);
// A single-precision number in an edit and the member: loading shows it with six significant digits; saving
// refuses a text that is not a number (spaces around it allowed) with "Please enter a number.".
void DDX_Text(CDataExchange* pDX, int id, float& value);
// The radio group that starts at the button `id` (it has WS_GROUP; the group runs in tab order to the next
// control with WS_GROUP) and the index of its checked button: loading checks the button of the index and
// clears the others; saving gives -1 when none is checked.
void DDX_Radio(CDataExchange* pDX, int id, int& value);
// After DDX_Text of an edit: loading limits the edit to `count` characters; saving refuses a longer text
// with a message.
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int count);
