// Action: one administrator-defined action with its commands, variables and triggers, and its run.
#pragma once
#include <memory>
#include "CArchive.h"
#include "CList.h"
#include "CString.h"
#include "model/Cmd.h"
#include "model/Variable.h"

class ActionData;

// Bits of an action's activation, any combination.
enum ActivationFlags : int {
    ActivateByMenuCommand = 1,
    ActivateOnStateChange = 2,
    ActivateOnCheckOut = 4,  // check out, check in or undo check out
    ActivateOnAdd = 8
};

using CmdList = CList<std::unique_ptr<Cmd>>;
using VariableList = CList<std::unique_ptr<Variable>>;

class Action {
public:
    Action() = default;
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;
    virtual ~Action() = default;

    CString GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }
    CString GetMenuText() const { return m_menuText; }
    void SetMenuText(const CString& text) { m_menuText = text; }
    CString GetDescription() const { return m_description; }
    void SetDescription(const CString& text) { m_description = text; }
    int GetActivation() const { return m_activation; }
    void SetActivation(int activation) { m_activation = activation; }
    int GetMenuId() const { return m_menuId; }
    void SetMenuId(int id) { m_menuId = id; }
    bool IsDeleted() const { return m_deleted; }
    void SetDeleted(bool deleted) { m_deleted = deleted; }

    // Writes the action record at the current version, or reads one written at the given
    // version, appending the commands and variables read. Raises CArchiveException for a
    // malformed record (an unknown command type is cause badIndex with an empty file name).
    void Serialize(CArchive& ar, int version);

    // Runs the action on the context: false when the block check fails, else true after the
    // commands ran. The context's action becomes this action.
    bool Run(ActionData& data);
    // True when every document loop start has its end; else tells the user and returns false.
    bool CheckBlocks(ActionData& data);

    CmdList commands;        // execution order, owned
    VariableList variables;  // lookup order, owned
    CString statePattern;
    CString checkOutPattern;
    CString addPattern;
    int stateId = 0;
    int checkOutKind = 0;    // 1 check out, 2 check in, 3 undo check out
    bool refresh = false;    // set by commands that change vault contents or local copies
    bool modified = false;   // protects the action from being replaced by a merge
    bool stateAfter = true;
    bool checkOutAfter = true;
    bool addAfter = true;
    bool cancel = false;     // the cancel result for a "before" event

private:
    CString m_name;
    CString m_menuText;      // a backslash separates a submenu name
    CString m_description;
    int m_activation = 0;
    bool m_deleted = false;
    int m_menuId = 0;
};
