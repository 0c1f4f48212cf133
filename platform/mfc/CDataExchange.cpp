// CDataExchange: preparing controls, the refusal of an exchange, and the DDX/DDV functions.
#include "CDataExchange.h"
#include <cfloat>
#include <cmath>
#include <cwchar>
#include "AfxMessageBox.h"

HWND CDataExchange::PrepareCtrl(int id)
{
    m_lastControl = m_pDlgWnd->GetDlgItem(id);
    m_lastIsEdit = false;
    return m_lastControl;
}

HWND CDataExchange::PrepareEditCtrl(int id)
{
    PrepareCtrl(id);
    m_lastIsEdit = true;
    return m_lastControl;
}

void CDataExchange::Fail()
{
    if (m_bSaveAndValidate && m_lastControl) {
        ::SetFocus(m_lastControl);
        if (m_lastIsEdit)
            ::SendMessageW(m_lastControl, EM_SETSEL, 0, -1);
    }
    throw CUserException();
}

void DDX_Check(CDataExchange* pDX, int id, int& value)
{
    HWND control = pDX->PrepareCtrl(id);
    if (pDX->m_bSaveAndValidate)
        value = static_cast<int>(::SendMessageW(control, BM_GETCHECK, 0, 0));
    else
        ::SendMessageW(control, BM_SETCHECK, static_cast<WPARAM>(value), 0);
}

void DDX_Text(CDataExchange* pDX, int id, CString& value)
{
    HWND control = pDX->PrepareEditCtrl(id);
    if (pDX->m_bSaveAndValidate)
        value = CWnd::WindowText(control);
    else
        ::SetWindowTextW(control, value);
}

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int count)
{
    if (!pDX->m_bSaveAndValidate) {
        ::SendMessageW(pDX->LastControl(), EM_LIMITTEXT, static_cast<WPARAM>(count), 0);
        return;
    }
    if (value.GetLength() <= count)
        return;
    wchar_t text[96];
    swprintf(text, sizeof(text) / sizeof(text[0]), L"Please enter no more than %d characters.", count);
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
    pDX->Fail();
}

namespace {

bool IsSpace(wchar_t c)
{
    return c == L' ' || c == L'\t';
}

// The number that the whole text spells, spaces around it allowed.
bool ParseFloat(const CString& text, double& number)
{
    const wchar_t* start = text;
    while (IsSpace(*start))
        ++start;
    wchar_t* end = nullptr;
    number = wcstod(start, &end);
    if (end == start)
        return false;
    while (IsSpace(*end))
        ++end;
    return *end == L'\0' && std::isfinite(number) && std::fabs(number) <= FLT_MAX;
}

bool IsRadioButton(HWND control)
{
    const LRESULT code = ::SendMessageW(control, WM_GETDLGCODE, 0, 0);
    return (code & DLGC_RADIOBUTTON) != 0;
}

}  // namespace

void DDX_Text(CDataExchange* pDX, int id, float& value)
{
    HWND control = pDX->PrepareEditCtrl(id);
    if (!pDX->m_bSaveAndValidate) {
        wchar_t text[32];
        swprintf(text, sizeof(text) / sizeof(text[0]), L"%.*g", FLT_DIG, static_cast<double>(value));
        ::SetWindowTextW(control, text);
        return;
    }
    double number = 0;
    if (!ParseFloat(CWnd::WindowText(control), number)) {
        AfxMessageBox(L"Please enter a number.", MB_OK | MB_ICONEXCLAMATION);
        pDX->Fail();
    }
    value = static_cast<float>(number);
}

void DDX_Radio(CDataExchange* pDX, int id, int& value)
{
    HWND button = pDX->PrepareCtrl(id);
    if (pDX->m_bSaveAndValidate)
        value = -1;
    int index = 0;
    // The group's buttons follow the first in the dialog's order, up to the next control that starts a group.
    for (HWND control = button; control; control = ::GetWindow(control, GW_HWNDNEXT)) {
        if (control != button && (::GetWindowLongW(control, GWL_STYLE) & WS_GROUP))
            break;
        if (!IsRadioButton(control))
            continue;
        if (pDX->m_bSaveAndValidate) {
            if (::SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED)
                value = index;
        } else {
            ::SendMessageW(control, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
        }
        ++index;
    }
}
