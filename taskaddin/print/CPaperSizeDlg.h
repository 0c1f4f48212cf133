// CPaperSizeDlg: the "Paper Size and Orientation" setup page of a print task: the drawing's own settings, the
// default paper size and orientation, and whether the user may change them at launch.
#pragma once
#include "CDialog.h"
#include "QorHost.h"
#include "StrWnd.h"

class CPaperSizeDlg : public CDialog, public StrWnd {
public:
    // The page (template 203), made without a parent and created on the host's window: the drawing's
    // settings used, "A4", landscape, both changes allowed.
    explicit CPaperSizeDlg(HWND parent = nullptr);

    // Reads "__printer_usedrwnfo", "__printer_defpapsize", "__printer_usersizechange",
    // "__printer_deforientation" and "__printer_userorientchange" in that order; an absent value keeps its
    // member. The first failed read is returned at once, without refreshing the controls; else the controls
    // show the members and the last read's result is returned. A value that cannot be converted raises.
    HRESULT LoadSettings(IQorTaskProperties* properties);
    // Writes the five values in the same order (booleans as -1 or 0, the size as the selected entry's id),
    // stopping at the first failed write; the host's result.
    HRESULT SaveSettings(IQorTaskProperties* properties);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnButtonClicked(int id) override;

private:
    int m_useDrawing = TRUE;
    int m_allowSize = TRUE;
    int m_orientation = 1;  // 0 portrait, 1 landscape
    int m_allowOrientation = TRUE;
};
