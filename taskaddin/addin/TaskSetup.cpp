// CDVTaskAddIn: the setup commands, which make the task's setup pages for the host and save them on its OK, and
// the writing of the task's explorer menu command.
#include <wrl/client.h>
#include <string>
#include <vector>
#include "addin/CDVTaskAddIn.h"
#include "cad/AddInText.h"
#include "ComFailure.h"
#include "setup/CConversionSettingsPageDlg.h"
#include "setup/CFileCardPageDlg.h"
#include "setup/COutputFileDetailsPageDlg.h"
#include "print/CFilesDlg.h"
#include "print/CMarginsDlg.h"
#include "print/CPaperSizeDlg.h"
#include "print/CPrinterDlg.h"
#include "print/PrintIds.h"
#include "setup/CMenuCommandDlg.h"
#include "setup/CScriptPageDlg.h"
#include "setup/SetupPageIds.h"

using Microsoft::WRL::ComPtr;

namespace {

BSTR AllocText(const std::wstring& text)
{
    BSTR copy = SysAllocStringLen(text.c_str(), static_cast<UINT>(text.size()));
    if (!copy)
        ThrowComError(E_OUTOFMEMORY, L"Out of memory.");
    return copy;
}

// The page's window, or the failure of its creation raised.
HWND CreatePage(CDialog& page, UINT templateId, HWND host)
{
    if (!page.Create(templateId, host))
        ThrowComError(HRESULT_FROM_WIN32(GetLastError()), L"The setup page could not be created.");
    return page.GetSafeHwnd();
}

ComPtr<IQorTaskProperties> TaskProperties(IDispatch* taskObject)
{
    ComPtr<IQorTaskProperties> properties;
    if (taskObject)
        taskObject->QueryInterface(IID_PPV_ARGS(&properties));
    return properties;
}

// The kinds whose setup has the script page: every kind but convert and print.
bool HasScriptPage(TaskKind kind)
{
    return kind != ConvertTaskKind && kind != PrintTaskKind;
}

bool IsLive(const CDialog* page)
{
    return page && ::IsWindow(page->GetSafeHwnd());
}

bool IsExactlyOk(BSTR text)
{
    return text && SysStringLen(text) == 2 && text[0] == L'O' && text[1] == L'K';
}

}  // namespace

void CDVTaskAddIn::DestroyPages()
{
    m_scriptPage.reset();
    // The output file details page shows the conversion settings page's format: it goes first.
    m_outputFileDetailsPage.reset();
    m_conversionSettingsPage.reset();
    m_fileCardPage.reset();
    m_printerPage.reset();
    m_paperSizePage.reset();
    m_marginsPage.reset();
    m_filesPage.reset();
    m_detailsPage.reset();
    m_menuCommandPage.reset();
}

HRESULT CDVTaskAddIn::CreateSetupPages(IQorVault* vault, QorCmd* cmd)
{
    ComPtr<IQorTaskProperties> properties = TaskProperties(cmd->taskObject);
    if (!properties)
        return E_POINTER;
    HWND host = reinterpret_cast<HWND>(static_cast<LONG_PTR>(cmd->window));
    if (!::IsWindow(host))
        return E_INVALIDARG;
    HRESULT hr = properties->SetOptions(TaskSetupOptions);
    if (FAILED(hr))
        return hr;
    try {
        hr = ReadTaskKind(properties.Get(), false, m_taskKind);
        if (FAILED(hr))
            return hr;
        DestroyPages();

        std::vector<SetupPage> pages;
        m_menuCommandPage.reset(new CMenuCommandDlg(m_taskKind));
        pages.push_back({AddInText(129, L"Menu Command"), CreatePage(*m_menuCommandPage, IDD_MENU_COMMAND, host)});
        m_menuCommandPage->LoadSettings(properties.Get());
        if (m_taskKind == ConvertTaskKind) {
            ComPtr<IQorVaultExtended> extended;
            if (vault)
                vault->QueryInterface(IID_PPV_ARGS(&extended));
            m_conversionSettingsPage.reset(new CConversionSettingsPageDlg(extended.Get(), properties.Get(), false, nullptr));
            pages.push_back({AddInText(19, L"Conversion Settings"),
                             CreatePage(*m_conversionSettingsPage, IDD_CONVERSION_SETTINGS, host)});
            m_conversionSettingsPage->LoadSettings(properties.Get(), 0);
            m_fileCardPage.reset(new CFileCardPageDlg(vault));
            pages.push_back({AddInText(20, L"File Card"), CreatePage(*m_fileCardPage, IDD_FILE_CARD_PAGE, host)});
            m_fileCardPage->LoadSettings(properties.Get());
            m_outputFileDetailsPage.reset(new COutputFileDetailsPageDlg(extended.Get(), properties.Get(), m_taskKind,
                                                                        *m_conversionSettingsPage));
            pages.push_back({AddInText(21, L"Output File Details"),
                             CreatePage(*m_outputFileDetailsPage, IDD_OUTPUT_FILE_DETAILS, host)});
            m_outputFileDetailsPage->LoadSettings(properties.Get());
        }
        if (m_taskKind == PrintTaskKind) {
            hr = CreatePrintPages(host, vault, properties.Get(), pages);
            if (FAILED(hr)) {
                DestroyPages();
                return hr;
            }
        }
        if (HasScriptPage(m_taskKind)) {
            // The page loads its members before its window is made, and shows them when it is.
            m_scriptPage.reset(new CScriptPageDlg(true, ScriptTaskKind));
            m_scriptPage->LoadSettings(properties.Get());
            pages.push_back({AddInText(2, L"Script"), CreatePage(*m_scriptPage, IDD_SCRIPT_PAGE, host)});
        }

        TypedSafeArray<TaskPageRecord> records = MakePageRecords(static_cast<ULONG>(pages.size()));
        for (ULONG i = 0; i < pages.size(); ++i) {
            records[i].caption = AllocText(pages[i].caption);
            records[i].window = static_cast<long>(reinterpret_cast<LONG_PTR>(pages[i].window));
            // The host's reference to this object, released with the records.
            static_cast<IQorAddIn5*>(this)->QueryInterface(IID_PPV_ARGS(&records[i].callback));
        }
        hr = properties->SetSetupPages(records.Detach());
    } catch (const _com_error& e) {
        hr = e.Error();
    }
    // Pages the host did not take would stay hidden on its window, and a later save must not find them.
    if (FAILED(hr))
        DestroyPages();
    return hr;
}

HRESULT CDVTaskAddIn::CreatePrintPages(HWND host, IQorVault* vault, IQorTaskProperties* properties,
                                       std::vector<SetupPage>& pages)
try {
    m_printerPage.reset(new CPrinterDlg());
    pages.push_back({AddInText(13, L"Printer"), CreatePage(*m_printerPage, IDD_PRINTER, host)});
    m_printerPage->LoadSettings(properties);
    m_paperSizePage.reset(new CPaperSizeDlg());
    pages.push_back({AddInText(14, L"Paper Size and Orientation"), CreatePage(*m_paperSizePage, IDD_PAPER_SIZE, host)});
    m_paperSizePage->LoadSettings(properties);
    m_marginsPage.reset(new CMarginsDlg());
    pages.push_back({AddInText(15, L"Margins"), CreatePage(*m_marginsPage, IDD_MARGINS, host)});
    m_marginsPage->LoadSettings(properties);
    m_filesPage.reset(new CFilesDlg(vault, properties));
    pages.push_back({AddInText(16, L"Files"), CreatePage(*m_filesPage, IDD_FILES, host)});
    m_filesPage->LoadSettings(properties);
    return S_OK;
} catch (const _com_error& e) {
    return e.Error();
}

HRESULT CDVTaskAddIn::SavePrintPages(IQorTaskProperties* properties, std::wstring& caption)
{
    const struct {
        CDialog* page;
        int captionId;
        const wchar_t* caption;
    } pages[] = {
        {m_printerPage.get(), 13, L"Printer"},
        {m_paperSizePage.get(), 14, L"Paper Size and Orientation"},
        {m_marginsPage.get(), 15, L"Margins"},
        {m_filesPage.get(), 16, L"Files"},
    };
    for (const auto& p : pages) {
        if (!p.page->UpdateData(TRUE)) {
            caption = AddInText(p.captionId, p.caption);
            return 1;
        }
    }
    HRESULT hr = m_printerPage->SaveSettings(properties);
    if (SUCCEEDED(hr))
        hr = m_paperSizePage->SaveSettings(properties);
    if (SUCCEEDED(hr))
        hr = m_marginsPage->SaveSettings(properties);
    if (SUCCEEDED(hr))
        hr = m_filesPage->SaveSettings(properties);
    return hr;
}

HRESULT CDVTaskAddIn::SaveSetupPages(IQorVault*, QorCmd* cmd)
{
    if (!IsExactlyOk(cmd->text))
        return S_OK;
    // Only the pages of a setup the host took, still on their windows, can be saved.
    if (!IsLive(m_menuCommandPage.get()) || (HasScriptPage(m_taskKind) && !IsLive(m_scriptPage.get())) ||
        (m_taskKind == ConvertTaskKind && !(IsLive(m_conversionSettingsPage.get()) && IsLive(m_fileCardPage.get()) &&
                                            IsLive(m_outputFileDetailsPage.get()))))
        return E_UNEXPECTED;
    if (m_taskKind == PrintTaskKind && !(IsLive(m_printerPage.get()) && IsLive(m_paperSizePage.get()) &&
                                         IsLive(m_marginsPage.get()) && IsLive(m_filesPage.get())))
        return E_UNEXPECTED;
    ComPtr<IQorTaskProperties> properties = TaskProperties(cmd->taskObject);
    if (!properties)
        return E_POINTER;
    const HRESULT hr = m_menuCommandPage->SaveSettings(properties.Get());
    if (FAILED(hr))
        return hr;
    if (hr == 1) {
        // The host keeps its dialog open on the refusing page; the field's old text stays the host's.
        cmd->cancel = -1;
        cmd->text = AllocText(AddInText(129, L"Menu Command"));
        return S_OK;
    }
    // The kind's own pages, each while the one before did not fail; their results are not the command's.
    if (m_taskKind == ConvertTaskKind) {
        HRESULT saved = m_conversionSettingsPage->SaveSettings(properties.Get());
        if (SUCCEEDED(saved))
            saved = m_fileCardPage->SaveSettings(properties.Get());
        if (SUCCEEDED(saved))
            m_outputFileDetailsPage->SaveSettings(properties.Get());
    }
    // The pages of the kind; their results are not the command's. A print page that refuses its input keeps
    // the host's dialog open on it, and the menu command is saved all the same.
    if (m_taskKind == PrintTaskKind) {
        std::wstring refusing;
        if (SavePrintPages(properties.Get(), refusing) == 1) {
            cmd->cancel = -1;
            cmd->text = AllocText(refusing);
        }
    }
    if (HasScriptPage(m_taskKind))
        m_scriptPage->SaveSettings(properties.Get());
    return SaveMenuCommand(properties.Get(), m_taskKind);
}

HRESULT CDVTaskAddIn::SaveMenuCommand(IQorTaskProperties* properties, LONG commandId)
{
    const CMenuCommandDlg& page = *m_menuCommandPage;
    TypedSafeArray<TaskMenuCommandRecord> records = MakeMenuCommandRecords(page.GetDisplay() ? 1 : 0);
    if (page.GetDisplay()) {
        const CString& caption = page.GetMenuCaption();
        records[0].commandId = commandId;
        records[0].caption = AllocText(caption.IsEmpty() ? AddInText(138, L"Execute Script") : caption.GetString());
        records[0].flags = TaskMenuFlags;
        records[0].statusText = AllocText(page.GetStatusText().GetString());
    }
    return properties->SetMenuCommands(records.Detach());
}
