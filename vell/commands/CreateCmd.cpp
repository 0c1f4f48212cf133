// CreateCmd: the command factory over the type ids 1 to 25.
#include "model/Cmd.h"
#include "commands/CmdRegistry.h"
#include "commands/CmdSendMsg.h"
#include "commands/CmdSetCardVar.h"
#include "commands/ControlCommands.h"
#include "commands/FileCommands.h"
#include "commands/PromptCommands.h"
#include "commands/CmdGenerateFile.h"
#include "commands/VaultFileCommands.h"
#include "commands/CmdShell.h"
#include "commands/CmdWait.h"

// Turns a type id into a new command object of the matching class, the one place here where ids
// and classes are paired. The owner goes to the constructor as a plain pointer, while the caller
// receives ownership of the command through the unique_ptr. The object starts with its default
// field values; Edit or Serialize fills them afterwards. A new kind of command needs a case here
// as well as its own id, otherwise the caller gets null for it.
std::unique_ptr<Cmd> CreateCmd(int type, Action* owner)
{
    switch (type) {
    // The id in a case has to be the one that the class reports through GetType(), because the
    // loops and the jump find their ends, starts and labels by that type. The order of the cases
    // has no meaning.
    case CmdEditBoxType: return std::make_unique<CmdEditBox>(owner);
    case CmdLabelType: return std::make_unique<CmdLabel>(owner);
    case CmdOkMsgBoxType: return std::make_unique<CmdOkMsgBox>(owner);
    case CmdAllDocumentsType: return std::make_unique<CmdAllDocuments>(owner);
    case CmdEndAllDocumentsType: return std::make_unique<CmdEndAllDocuments>(owner);
    case CmdComboBoxType: return std::make_unique<CmdComboBox>(owner);
    case CmdYesNoBoxType: return std::make_unique<CmdYesNoBox>(owner);
    case CmdJumpType: return std::make_unique<CmdJump>(owner);
    case CmdRegistryType: return std::make_unique<CmdRegistry>(owner);
    case CmdWaitType: return std::make_unique<CmdWait>(owner);
    case CmdDeleteFileType: return std::make_unique<CmdDeleteFile>(owner);
    case CmdShellType: return std::make_unique<CmdShell>(owner);
    case CmdGenerateFileType: return std::make_unique<CmdGenerateFile>(owner);
    case CmdCreateFolderType: return std::make_unique<CmdCreateFolder>(owner);
    case CmdMoveFolderType: return std::make_unique<CmdMoveFolder>(owner);
    case CmdMoveFileType: return std::make_unique<CmdMoveFile>(owner);
    case CmdLockFileType: return std::make_unique<CmdLockFile>(owner);
    case CmdUnlockFileType: return std::make_unique<CmdUnlockFile>(owner);
    case CmdCopyFileType: return std::make_unique<CmdCopyFile>(owner);
    case CmdAllConfigsType: return std::make_unique<CmdAllConfigs>(owner);
    case CmdEndAllConfigsType: return std::make_unique<CmdEndAllConfigs>(owner);
    case CmdCancelType: return std::make_unique<CmdCancel>(owner);
    case CmdGetFileType: return std::make_unique<CmdGetFile>(owner);
    case CmdSendMsgType: return std::make_unique<CmdSendMsg>(owner);
    case CmdSetCardVarType: return std::make_unique<CmdSetCardVar>(owner);
    // An unknown id yields null, so a caller that takes ids from outside has to test the result.
    default: return nullptr;
    }
}
