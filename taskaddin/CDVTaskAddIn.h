// CDVTaskAddIn: the task add-in's COM class; it describes the add-in to the host and dispatches the host's
// task commands to their handlers.
#pragma once
#include <windows.h>
#include <string>
#include "CComCoClass.h"
#include "CComObjectRootEx.h"
#include "DVTaskAddIn.h"
#include "IDispatchImpl.h"
#include "QorHost.h"
#include "TaskKind.h"
#include "TypedSafeArray.h"

class CDVTaskAddIn : public CComObjectRootEx<CComMultiThreadModel>,
                     public CComCoClass<CDVTaskAddIn, &CLSID_DVTaskAddIn>,
                     public IDispatchImpl<IDVTaskAddIn, &IID_IDVTaskAddIn, &LIBID_DVTaskAddInLib, 1, 0>,
                     public IQorAddIn5 {
public:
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

    // "Version 2018, SP1, Build 65".
    static std::wstring VersionText();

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

    // The task kind of the task object of the current command; 0 until read.
    TaskKind m_taskKind = TaskKind(0);

private:
    HRESULT Describe(QorAddInInfo* info, IQorCommandRegistrar* registrar);
    HRESULT Dispatch(QorCmd* cmd, SAFEARRAY** items);
};
