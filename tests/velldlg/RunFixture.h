// A run of one action against the test vault host: its context, its variables and its commands.
#pragma once
#include <memory>
#include <string>
#include "model/Action.h"
#include "model/ActionData.h"
#include "AfxModuleState.h"
#include "OwnerWindow.h"
#include "TestHost.h"

struct RunFixture {
    RunFixture() : host(root.Path())
    {
        // The dialog templates are linked into the test program.
        AfxSetResourceHandle(::GetModuleHandleW(nullptr));
        data.SetVault(host.Vault().Get());
        data.names = &names;
        data.ids = &ids;
        data.flags = &flags;
        data.parents = &parents;
        data.selectedFolders = &selected;
        data.parentWindow = owner.Get();
    }
    Variable& AddVariable(const wchar_t* name, int type, const wchar_t* value)
    {
        std::unique_ptr<Variable> variable(new Variable);
        variable->SetName(name);
        variable->SetType(type);
        variable->SetValue(value);
        Variable& added = *variable;
        action.variables.AddTail(std::move(variable));
        return added;
    }
    // The run's current file in a folder, passed by the host (mark true) or gathered from a folder (false).
    void SetCurrentFile(long id, const wchar_t* name, long folderId, bool passed = true)
    {
        names.AddTail(name);
        ids.AddTail(id);
        flags.AddTail(passed);
        parents.AddTail(folderId);
        data.namesPosition = names.GetHeadPosition();
        data.idsPosition = ids.GetHeadPosition();
        data.flagsPosition = flags.GetHeadPosition();
        data.parentsPosition = parents.GetHeadPosition();
    }
    template <class C>
    C& AddCommand()
    {
        std::unique_ptr<C> command(new C(&action));
        C& added = *command;
        action.commands.AddTail(std::move(command));
        return added;
    }
    std::wstring Value(const wchar_t* name)
    {
        for (POSITION position = action.variables.GetHeadPosition(); position;) {
            Variable& variable = *action.variables.GetNext(position);
            if (variable.GetName() == name)
                return variable.GetValue().GetString();
        }
        return L"<none>";
    }
    bool Run() { return action.Run(data); }

    testhost::TempFolder root;
    testhost::TestHost host;
    OwnerWindow owner;
    Action action;
    CList<CString> names;
    CList<long> ids;
    CList<bool> flags;
    CList<long> parents;
    CList<long> selected;
    ActionData data;
};
