// CCopyFileDlg: the editor of the copy-file command: the source and the destination, each with its "->".
#pragma once
#include "editors/CFilePathDlg.h"
#include "editors/EditorIds.h"

class CCopyFileDlg : public CFilePathDlg {
public:
    CCopyFileDlg(const CString& source, const CString& destination, Action* action, IQorVault* vault, HWND parent)
        : CFilePathDlg(IDD_COPY_FILE, L"CCopyFileDlg", source, destination, action, vault, parent)
    {
    }
};
