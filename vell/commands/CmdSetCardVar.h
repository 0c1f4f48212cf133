// CmdSetCardVar: the command that writes one data-card value of a file or a folder.
#pragma once
#include <comdef.h>
#include <vector>
#include "CList.h"
#include "model/Cmd.h"

class CmdSetCardVar : public Cmd {
public:
    explicit CmdSetCardVar(Action* owner) : Cmd(CmdSetCardVarType, owner) {}
    // Target, file path, folder path, value, variable name, variable type, configurations;
    // loading empties the configuration list first.
    void Serialize(CArchive& ar) override;
    // Turns both message switches on again before a run.
    void Reset() override;
    // Runs the card variables editor; after OK takes its values and shows "Variables ...".
    bool Edit(HWND parent) override;
    // Writes the value to the target's file or folders and reports what failed; true when it wrote.
    bool Execute(ActionData& data) override;

    // Checks the variable against the vault's definition; gives the typed value and the variable's id.
    bool PrepareValue(ActionData& data, _variant_t& typed, long& variableId);
    // Writes the value for the files and the folders in one batch and reports the problems.
    bool UpdateCards(ActionData& data, const std::vector<long>& fileIds, const std::vector<long>& folderIds,
                     long variableId, const _variant_t& typed);
    // The message with the text of the code and the code, through ShowError.
    void ReportFailure(HWND parent, HRESULT code, const CString& message, ActionData* data);
    // An error box captioned "Vell"; with a run context the text names the action.
    void ShowError(HWND parent, const CString& text, ActionData* data);
    // The Alerter's box with "OK" and "OK to All"; okToAll becomes true when the user chose the latter.
    // Without okToAll it is ShowError.
    void ShowErrorOkToAll(HWND parent, const CString& text, ActionData* data, bool* okToAll);

    int target = 0;  // 0 the run's current file, 1 a file by path, 2 a folder by path
    CString filePath;
    CString folderPath;
    CList<CString> configurations;  // empty: all configurations
    CString value;
    CString variableName;
    int variableType = 0;   // the variable's type when the command was configured
    int variableFlags = 0;  // read from the vault at each run; not archived
    bool checkOutMessagesOn = true;
    bool notInVaultMessagesOn = true;
};
