// CFileDialog: the platform's Explorer-style open and save dialogs, which a test program may answer.
#pragma once
#include <windows.h>
#include <commdlg.h>
#include <vector>
#include "CString.h"

// The main program may answer file dialogs instead of showing them: it exports this function by name
// ("DvAnswerFileDialog"), which receives whether it is an open dialog and the filled request, and
// returns IDOK after writing the chosen path into request->lpstrFile, IDCANCEL for a dismissed dialog,
// or 0 to let the real dialog be shown. Test programs export it; a host does not.
extern "C" typedef int (*DvAnswerFileDialogFunc)(BOOL openDialog, OPENFILENAMEW* request);

class CFileDialog {
public:
    // An open (openDialog) or save dialog with the default extension, the initial file name (may be
    // null), the OFN_ flags (OFN_EXPLORER is always added) and a filter of "text|pattern|" pairs ended
    // by "|", owned by the parent.
    CFileDialog(BOOL openDialog, const wchar_t* defaultExtension, const wchar_t* fileName, DWORD flags,
                const wchar_t* filter, HWND parent);
    CFileDialog(const CFileDialog&) = delete;
    CFileDialog& operator=(const CFileDialog&) = delete;

    // IDOK when a file was chosen, IDCANCEL when the dialog was dismissed or failed.
    INT_PTR DoModal();
    // The chosen file's full path, after IDOK.
    CString GetPathName() const { return CString(m_path.data()); }

    OPENFILENAMEW m_ofn;

private:
    BOOL m_openDialog;
    CString m_defaultExtension;
    std::vector<wchar_t> m_filter;
    std::vector<wchar_t> m_path;
};
