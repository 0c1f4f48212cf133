// CVellAddIn: Vell's COM class; it describes the add-in to the host, registers the actions' menu commands and
// hooks, and runs the actions that a command or a vault event selects.
#pragma once
#include <windows.h>
#include <string>
#include "AddInDescription.h"
#include "admin/AdministrationDialog.h"
#include "store/ActionStore.h"
#include "CComCoClass.h"
#include "CComObjectRootEx.h"
#include "IDispatchImpl.h"
#include "QorPtr.h"
#include "QorHost.h"
#include "Vell.h"

class CVellAddIn : public CComObjectRootEx<CComMultiThreadModel>,
                   public CComCoClass<CVellAddIn, &CLSID_VellAddIn>,
                   public IQorAddIn5,
                   public IDispatchImpl<IVellAddIn, &IID_IVellAddIn, &LIBID_VellLib, 1, 0> {
public:
    static const CComInterfaceEntry<CVellAddIn>* GetComMap()
    {
        static const CComInterfaceEntry<CVellAddIn> map[] = {
            ComInterface<CVellAddIn, IQorAddIn5>(),
            ComInterface<CVellAddIn, IVellAddIn>(),
            ComInterface<CVellAddIn, IDispatch, IVellAddIn>(),
            {},
        };
        return map;
    }
    // Runs registration script IDR_VELLADDIN.
    static HRESULT UpdateRegistry(bool doRegister);

    // Deletes every action.
    void FinalRelease();

    // IQorAddIn5. Both keep the library's module state and "Vell" as the default string file for
    // their length and let no exception through: a COM failure becomes its code, any other exception
    // E_UNEXPECTED.
    STDMETHOD(DescribeAddIn)(QorAddInInfo* info, IDispatch* vault, IQorCommandRegistrar* registrar) override;
    STDMETHOD(HandleCommand)(QorCmd* cmd, SAFEARRAY** items) override;

    // The action store: the list, its menu-id counter, the lock and the counters of the last load.
    bool LoadActions(IQorVault* vault) { return m_store.LoadActions(vault); }
    bool SaveActions(IQorVault* vault) { return m_store.SaveActions(vault); }
    ActionList& Actions() { return m_store.actions; }
    ActionStore& Store() { return m_store; }

    // The dialog of the administration command; tests put their own in its place.
    AdministrationDialog administrationDialog = RunAdministrationDialog;

private:
    HRESULT Describe(QorAddInInfo* info, IQorVault* vault, IQorCommandRegistrar* registrar);
    HRESULT Handle(QorCmd* cmd, SAFEARRAY** items);
    void RegisterActions(IQorCommandRegistrar* registrar);
    // The administration command: reloads the list unless loadedNow, runs the dialog on a copy
    // of it, and on OK takes the copy and the counter back and saves.
    void Administrate(QorCmd* cmd, IQorVault* vault, bool loadedNow);

    ActionStore m_store;
    bool m_busy = false;  // a HandleCommand is running
};

// The description text of the add-in: "Version 2018, SP1, Build 65".
inline std::wstring FormatAddInVersion()
{
    return AddInVersionText();
}
