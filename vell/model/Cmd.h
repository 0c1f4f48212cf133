// Cmd: the abstract command of an action, its type ids (CmdType) and the command factory (CreateCmd).
#pragma once
#include <memory>
#include <windows.h>
#include "CArchive.h"
#include "CString.h"
#include "ComOwners.h"
#include "QorHost.h"

class Action;
class ActionData;

// The command type ids of the factory and of the archive.
enum CmdType : int {
    CmdSetVarType = 0,
    CmdEditBoxType = 1,
    CmdLabelType = 2,
    CmdOkMsgBoxType = 3,
    CmdAllDocumentsType = 4,
    CmdEndAllDocumentsType = 5,
    CmdComboBoxType = 6,
    CmdYesNoBoxType = 7,
    CmdJumpType = 8,
    CmdRegistryType = 9,
    CmdWaitType = 10,
    CmdDeleteFileType = 11,
    CmdShellType = 12,
    CmdGenerateFileType = 13,
    CmdCreateFolderType = 14,
    CmdMoveFolderType = 15,
    CmdMoveFileType = 16,
    CmdLockFileType = 17,
    CmdUnlockFileType = 18,
    CmdCopyFileType = 19,
    CmdAllConfigsType = 20,
    CmdEndAllConfigsType = 21,
    CmdCancelType = 22,
    CmdGetFileType = 23,
    CmdSendMsgType = 24,
    CmdSetCardVarType = 25
};

class Cmd {
public:
    // Sets the type, an empty content and no vault.
    Cmd(int type, Action* owner) : m_type(type), m_owner(owner) {}
    Cmd(const Cmd&) = delete;
    Cmd& operator=(const Cmd&) = delete;
    virtual ~Cmd() = default;

    // The name and description of the type in the current language, looked up when asked for: a
    // list loaded from the vault makes thousands of commands whose texts only its editor shows.
    // Empty for a type without them.
    virtual CString GetName() const;
    virtual CString GetDescription() const;
    // Edits the command's parameters modal to the parent: true when they were changed and the
    // content text rebuilt. A command whose editor is not there yet changes nothing and says false.
    virtual bool Edit(HWND parent);
    // Store: the type and the content text. Load: the content text only (the action's reader
    // has read the type to make the command). Subclasses call this first, then do their fields.
    virtual void Serialize(CArchive& ar);
    // Executes the command on the run context; the run ignores the result. A command without
    // run-time work does nothing and returns true.
    virtual bool Execute(ActionData& data);
    // Called for every command before each run.
    virtual void Reset() {}

    int GetType() const { return m_type; }
    CString GetContent() const { return m_content; }
    void SetContent(const CString& content) { m_content = content; }
    bool IsRemoved() const { return m_removed; }
    void SetRemoved(bool removed) { m_removed = removed; }
    Action* GetOwner() const { return m_owner; }
    IQorVault* GetVault() const { return m_vault.Get(); }
    // Keeps a reference to the vault for the command's editor and releases the old one.
    void SetVault(IQorVault* vault) { m_vault = vault; }

protected:
    const int m_type;
    CString m_content;
    bool m_removed = false;
    Action* m_owner;
    ComPtr<IQorVault> m_vault;
};

// A new command of the type with its owner set and its defaults; null for 0 and for every id
// outside 1 to 25.
std::unique_ptr<Cmd> CreateCmd(int type, Action* owner);
