// CAdvancedConvOpDlg: the host of one output format's option page: the modal "Advanced Scripting Options" dialog,
// or, without a window, the silent store of the format's options.
#pragma once
#include <memory>
#include "CDialog.h"
#include "ComOwners.h"
#include "StrWnd.h"
#include "formats/CConvOpDlg.h"
#include "formats/OutputFormats.h"

class CAdvancedConvOpDlg : public CDialog, public StrWnd {
public:
    // The host for the format's code and its row caption over the task object (its setup object or instance);
    // used modally (DoModal) with a window, or through StoreFormatDefaults without. Only the codes that have an
    // option page are given.
    CAdvancedConvOpDlg(IUnknown* task, OutputFormatCode formatCode, const CString& caption, HWND parent, bool hasWindow);
    ~CAdvancedConvOpDlg() override;

    // The option page of the code, made with the task object, the caption and this host as parent; null for a
    // code without one.
    std::unique_ptr<CConvOpDlg> CreateFormatPage();
    // Writes every option key of the format: the value stored, converted to the key's type, or the page's
    // value from construction when absent. A failing key is shown to the user and ends this format only.
    void StoreFormatDefaults();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnButtonClicked(int id) override;
    void OnSize(UINT type, int width, int height) override;

private:
    // The title with the format's name: the caption before its first "(", white space removed.
    CString Title() const;
    // Resizes the host so that the page takes the place of the frame, at least 480 scaled pixels wide.
    void FitPage();
    void ShowHelp() const;

    OutputFormatCode m_formatCode;
    std::unique_ptr<CConvOpDlg> m_page;
    ComPtr<IUnknown> m_task;
    CString m_caption;
    bool m_hasWindow;
};
