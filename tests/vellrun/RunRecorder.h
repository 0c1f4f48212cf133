// Test helpers for runs: a command that records what it sees, a vault that knows only its root, and actions.
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "model/Action.h"
#include "model/ActionData.h"
#include "commands/ControlCommands.h"
#include "QorHost.h"

// Records, per execution, the action's name and the names of every file in the context's lists.
class RecordCmd : public Cmd {
public:
    RecordCmd(Action* owner, std::vector<std::wstring>& log) : Cmd(CmdLabelType, owner), m_log(log) {}
    bool Execute(ActionData& data) override
    {
        std::wstring line = m_owner->GetName().GetString();
        line += L":";
        for (POSITION position = data.names->GetHeadPosition(); position;) {
            const bool current = position == data.namesPosition;
            line += L" ";
            if (current)
                line += L"*";
            line += data.names->GetNext(position).GetString();
        }
        m_log.push_back(line);
        return true;
    }

private:
    std::vector<std::wstring>& m_log;
};

// Makes actions with a recording command and, when asked, a cancel command.
inline Action& AddAction(CList<std::unique_ptr<Action>>& actions, std::vector<std::wstring>& log, const wchar_t* name,
                         int menuId, int activation, const wchar_t* cancel = nullptr)
{
    std::unique_ptr<Action> action(new Action);
    action->SetName(name);
    action->SetMenuId(menuId);
    action->SetActivation(activation);
    action->commands.AddTail(std::unique_ptr<Cmd>(new RecordCmd(action.get(), log)));
    if (cancel) {
        std::unique_ptr<Cmd> command(new CmdCancel(action.get()));
        command->SetContent(cancel);
        action->commands.AddTail(std::move(command));
    }
    Action& made = *action;
    actions.AddTail(std::move(action));
    return made;
}

// A vault whose only answer is its root folder path (or a failure to give it).
class RootOnlyVault : public IQorVault {
public:
    explicit RootOnlyVault(const wchar_t* root) : m_root(root) {}
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override
    {
        *out = nullptr;
        if (!IsEqualIID(iid, IID_IUnknown) && !IsEqualIID(iid, IID_IDispatch) && !IsEqualIID(iid, __uuidof(IQorVault)))
            return E_NOINTERFACE;
        *out = this;
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
    ULONG STDMETHODCALLTYPE Release() override { return --references; }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE GetRootFolderPath(BSTR* path) override
    {
        *path = nullptr;
        if (!m_root)
            return E_FAIL;
        *path = SysAllocString(m_root);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetFileFromPath(BSTR, IQorFile**, IQorFolder**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetFolderFromPath(BSTR, IQorFolder**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetErrorText(LONG, BSTR*, BSTR*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE CreateUtility(QorUtilKind, IDispatch**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE BrowseForFolder(LONG, BSTR, IQorFolder**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE BrowseForFiles(LONG, LONG, BSTR, LONG, LONG, LONG, BSTR, IQorStringList**) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE GetName(BSTR*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetVersion(LONG*, LONG*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE ReportDialogWindows(LONG, LONG) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetDictionary(BSTR, LONG, IQorDictionary**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetObject(LONG, LONG, IDispatch**) override { return E_NOTIMPL; }

    ULONG references = 1;

private:
    const wchar_t* m_root;
};
