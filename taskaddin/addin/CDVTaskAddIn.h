// CDVTaskAddIn: the task add-in's COM class; it describes the add-in to the host and dispatches the host's
// task commands to their handlers.
#pragma once
#include <windows.h>
#include <string>
#include <vector>
#include "CComCoClass.h"
#include "CComObjectRootEx.h"
#include "DVTaskAddIn.h"
#include "IDispatchImpl.h"
#include "QorHost.h"
#include "addin/PageOwner.h"
#include "cad/DVManager.h"
#include "run/TaskFileList.h"
#include "TaskKind.h"
#include "macro/TaskScriptContext.h"
#include "TypedSafeArray.h"

// The pages; each is defined with its own page.
class CScriptPageDlg;
class CConversionSettingsPageDlg;
class CFileCardPageDlg;
class COutputFileDetailsPageDlg;
class CFileDetailsPageDlg;
class CPrinterDlg;
class CPaperSizeDlg;
class CMarginsDlg;
class CFilesDlg;
class CMenuCommandDlg;

// One setup page handed to the host: its caption and window.
struct SetupPage {
    std::wstring caption;
    HWND window;
};

class CDVTaskAddIn : public CComObjectRootEx<CComMultiThreadModel>,
                     public CComCoClass<CDVTaskAddIn, &CLSID_DVTaskAddIn>,
                     public IDispatchImpl<IDVTaskAddIn, &IID_IDVTaskAddIn, &LIBID_DVTaskAddInLib, 1, 0>,
                     public IQorAddIn5 {
public:
    // The pages go first, before the script context, the manager and the file list.
    void FinalRelease() { DestroyPages(); }

    static const CComInterfaceEntry<CDVTaskAddIn>* GetComMap()
    {
        static const CComInterfaceEntry<CDVTaskAddIn> map[] = {
            ComInterface<CDVTaskAddIn, IDVTaskAddIn>(),
            ComInterface<CDVTaskAddIn, IDispatch, IDVTaskAddIn>(),
            ComInterface<CDVTaskAddIn, IQorAddIn5>(),
            {},
        };
        return map;
    }
    // Runs registration script IDR_DVTASKADDIN.
    static HRESULT UpdateRegistry(bool doRegister);

    // IQorAddIn5. Both keep the library's module state for their length and let no exception through:
    // a COM failure becomes its code, any other exception E_UNEXPECTED.
    STDMETHOD(DescribeAddIn)(QorAddInInfo* info, IDispatch* vault, IQorCommandRegistrar* registrar) override;
    STDMETHOD(HandleCommand)(QorCmd* cmd, SAFEARRAY** items) override;

    // Registers the hooks of the six task commands, in the order 40, 41, 42, 44, 45, 43; the registrar's
    // results are not looked at.
    void HookCommands(IQorCommandRegistrar* registrar);

    // Reads the task value "__type" of the task object (its instance interface when `fromInstance`, else its
    // setup interface) into `kind`: 3 when absent. A failed read is returned and leaves `kind` as it was.
    // Raises the COM failure E_POINTER when the object lacks the interface, and the host's failure for a
    // failed query or a value that cannot be changed to an integer.
    HRESULT ReadTaskKind(IUnknown* taskObject, bool fromInstance, TaskKind& kind);

    // The host's task record arrays of `count` records, accessed while the caller fills them; Detach hands
    // one to the host (access released, array unlocked). Raise "Could not lock safe array." when the data
    // cannot be accessed, and the failures of CreateRecordSafeArray.
    static TypedSafeArray<TaskPageRecord> MakePageRecords(ULONG count);
    static TypedSafeArray<TaskMenuCommandRecord> MakeMenuCommandRecords(ULONG count);
    static TypedSafeArray<TaskResultFileRecord> MakeResultFileRecords(ULONG count);

    // The handlers of the task commands; each returns the command's result.
    HRESULT CreateSetupPages(IQorVault* vault, QorCmd* cmd);
    HRESULT SaveSetupPages(IQorVault* vault, QorCmd* cmd);
    HRESULT CreateDetailsPage(IQorVault* vault, QorCmd* cmd);
    HRESULT Run(IQorVault* vault, QorCmd* cmd, SAFEARRAY** items);
    HRESULT Launch(IQorVault* vault, QorCmd* cmd, SAFEARRAY** items);
    HRESULT SaveLaunchPage(IQorVault* vault, QorCmd* cmd);
    // A convert task's launch: makes the run-time conversion page hidden on the host's window, writes the
    // selection list, loads the page for the chosen files' kinds and hands it to the host when the user may
    // change a setting (window, "Conversion Settings", this object). The page stays for the save; a failure
    // deletes it and is returned.
    HRESULT OfferConversionPage(IQorVault* vault, IQorTaskInstance* instance, QorCmd* cmd, SAFEARRAY* items);

    // The pages of a print task: the printer, paper size and orientation, margins and files pages, each
    // created on the host's window and loaded from the properties at once, in that order; their captions
    // ("Printer", "Paper Size and Orientation", "Margins", "Files") and windows are appended to `pages`.
    // The failure of a page's creation or start-up (E_POINTER without properties) or of a value that cannot
    // be converted ends it and is returned, with the pages made so far kept; the pages' read failures do not
    // stop it.
    HRESULT CreatePrintPages(HWND host, IQorVault* vault, IQorTaskProperties* properties, std::vector<SetupPage>& pages);
    // Validates the four print pages in order: the first that refuses its input gives its caption and 1,
    // and nothing is saved. Else saves them in order: the first failure, or the files page's result.
    HRESULT SavePrintPages(IQorTaskProperties* properties, std::wstring& caption);
    // Writes the task's explorer menu command from the menu command page: one record (the id, the caption or
    // "Execute Script" when empty, the flags 16385, the status-bar text) while its box is ticked, else none.
    // The host's result. The page must exist.
    HRESULT SaveMenuCommand(IQorTaskProperties* properties, LONG commandId);
    // Deletes every page that exists, in the order script, conversion settings, data card, output file
    // details, printer, paper size, margins, files, details, menu command.
    void DestroyPages();

    // The run of a task instance from its values to its last progress report: 0 success, 1 no file or a
    // cancel request, negative the first failure. The source records go to files, which the caller owns.
    HRESULT RunTask(IQorVault* vault, IQorTaskInstance* instance, QorCmd* cmd, SAFEARRAY** items,
                    TaskSourceFiles& files);
    // Answers the host's suspend, resume and cancel requests: raises the COM failure 1 for a cancel and the
    // host's failure of a state call.
    void PollSuspendCancel(IQorTaskInstance* instance);
    // Sets the final state, message and result files of the instance; 1 when it is being cancelled.
    HRESULT ReportResult(IQorTaskInstance* instance, HRESULT runResult, const TaskSourceFiles& files);

    // The task kind of the task object of the current command; 0 until read.
    TaskKind m_taskKind = TaskKind(0);
    // The run's file list, the CAD application it drives and the macro builder, kept for the object's life.
    TaskFileList m_fileList;
    DVManager m_manager;
    TaskScriptContext m_scriptContext;
    // What was wrong with a run that failed before its files ran (a task value, the command's items), for
    // the final state's message; empty for every other run.
    std::wstring m_runFailure;
    // The pages of the last setup, launch or details command, kept for the host's following command.
    PageOwner<CScriptPageDlg> m_scriptPage;
    PageOwner<CConversionSettingsPageDlg> m_conversionSettingsPage;
    PageOwner<CFileCardPageDlg> m_fileCardPage;
    PageOwner<COutputFileDetailsPageDlg> m_outputFileDetailsPage;
    PageOwner<CFileDetailsPageDlg> m_detailsPage;
    PageOwner<CPrinterDlg> m_printerPage;
    PageOwner<CPaperSizeDlg> m_paperSizePage;
    PageOwner<CMarginsDlg> m_marginsPage;
    PageOwner<CFilesDlg> m_filesPage;
    PageOwner<CMenuCommandDlg> m_menuCommandPage;

private:
    HRESULT Describe(QorAddInInfo* info, IQorCommandRegistrar* registrar);
    HRESULT Dispatch(QorCmd* cmd, SAFEARRAY** items);
    HRESULT CheckThemeAccess(IQorTaskInstance* instance, const TaskFileRecord& record, const std::wstring& logPath);
};
