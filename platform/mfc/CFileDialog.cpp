// CFileDialog: the request built from the filter and flags, the main program's answerer, else the system's dialog.
#include "CFileDialog.h"
#include <cwchar>

CFileDialog::CFileDialog(BOOL openDialog, const wchar_t* defaultExtension, const wchar_t* fileName, DWORD flags,
                         const wchar_t* filter, HWND parent)
    : m_ofn(), m_openDialog(openDialog), m_defaultExtension(defaultExtension ? defaultExtension : L""),
      m_path(MAX_PATH * 4, L'\0')
{
    // The filter's "|" separators become the zeros that the system expects, ending in two zeros.
    for (const wchar_t* c = filter ? filter : L""; *c; ++c)
        m_filter.push_back(*c == L'|' ? L'\0' : *c);
    m_filter.push_back(L'\0');
    m_filter.push_back(L'\0');
    if (fileName)
        wcsncpy(m_path.data(), fileName, m_path.size() - 1);
    m_ofn.lStructSize = sizeof(m_ofn);
    m_ofn.hwndOwner = parent;
    m_ofn.lpstrFilter = filter && *filter ? m_filter.data() : nullptr;
    m_ofn.nFilterIndex = 1;
    m_ofn.lpstrFile = m_path.data();
    m_ofn.nMaxFile = static_cast<DWORD>(m_path.size());
    m_ofn.lpstrDefExt = m_defaultExtension.IsEmpty() ? nullptr : m_defaultExtension.GetString();
    m_ofn.Flags = flags | OFN_EXPLORER;
}

INT_PTR CFileDialog::DoModal()
{
    // Looked up on each dialog, as the message box's answerer is: only the process's main program is asked.
    auto answer = reinterpret_cast<DvAnswerFileDialogFunc>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(nullptr), "DvAnswerFileDialog")));
    if (answer) {
        const int answered = answer(m_openDialog, &m_ofn);
        if (answered)
            return answered == IDOK ? IDOK : IDCANCEL;
    }
    const BOOL chosen = m_openDialog ? GetOpenFileNameW(&m_ofn) : GetSaveFileNameW(&m_ofn);
    return chosen ? IDOK : IDCANCEL;
}
