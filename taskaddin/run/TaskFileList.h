// TaskFileList: the files a task works on and the outputs its run produces, with their vault operations.
#pragma once
#include <windows.h>
#include <wrl/client.h>
#include <memory>
#include <string>
#include <vector>
#include "QorHost.h"
#include "cad/CadOutputs.h"
#include "run/PathIndex.h"
#include "run/TaskFileRecord.h"

class TaskScriptContext;

// The source files of a command, made by CollectFiles and owned by the caller.
using TaskSourceFiles = std::vector<std::unique_ptr<TaskFileRecord>>;

class TaskFileList : public CadOutputs {
public:
    TaskFileList() = default;
    TaskFileList(const TaskFileList&) = delete;
    TaskFileList& operator=(const TaskFileList&) = delete;

    // Starts a run: empties the records, keeps the vault, the kind and "ReplaceOutput", and reads
    // the vault's root folder (a failure is returned and leaves the root as it was).
    HRESULT Init(IQorVault* vault, int taskKind, bool replaceOutput);
    // The source whose macro produces the outputs registered next (not owned).
    void SetCurrentSource(TaskFileRecord* record) { currentSource = record; }

    // Appends the files of the command's items (folders walked) to result. With prepare (a run)
    // the vault gets the local copies and reports the latest versions. Throws _com_error.
    void CollectFiles(IQorVault* vault, IQorTaskInstance* instance, SAFEARRAY* items, TaskSourceFiles& result,
                      bool prepare);
    // Appends the documents of a folder and of its sub-folders, depth first. Throws _com_error.
    void CollectFolderFiles(IQorFolder* folder, TaskSourceFiles& result);
    // "__type" of the instance: absent gives 3; a failed read is returned, kind unchanged.
    static HRESULT ReadTaskKind(IQorTaskInstance* instance, int& kind);
    // Sets latestVersion of each record that the vault's listing names.
    HRESULT ReadLatestVersions(std::vector<TaskFileRecord>& files);

    static bool IsNativeFile(const std::wstring& path);
    static bool IsTaskFileType(const std::wstring& path, int kind);
    // Whether the user may read the file at path; "<VaultPath>" in path is replaced by the root.
    bool CanAccessVaultPath(std::wstring& path);

    // Appends the records of "__output_list" (outputList) or "__selection_list"; S_FALSE when absent.
    HRESULT ReadList(IQorTaskInstance* instance, std::vector<TaskFileRecord>& files, bool outputList);
    // Writes the registered outputs as "__output_list" (no selection) or the selection as
    // "__selection_list"; the registered outputs stay as they are either way.
    HRESULT WriteList(IQorTaskInstance* instance, int kind, const TaskSourceFiles* selection);

    // Outputs while the macro runs (never throw; a failure leaves the output unregistered).
    void RegisterOutput(const std::wstring& path, const std::wstring& label) override;
    void RegisterPrintedDocument(const std::wstring& documentPath, const std::wstring& label) override;
    // Tells the vault client that the file at path is about to be replaced.
    void NotifyClient(int code, const std::wstring& path);

    // After the run: adds the outputs to the vault with their card values and references and
    // checks them in; failures go to the task log and are returned.
    HRESULT AddOutputsToVault(IQorVault* vault, IQorTaskInstance* instance, TaskScriptContext& context);
    HRESULT UpdateOutputCards(IQorTaskInstance* instance);
    HRESULT AddReferencesToSources(IQorTaskInstance* instance);
    // The task log: checked out before the run, added and checked in after it. A log that exists gets
    // its record whatever the vault gave; the first failure is returned, S_FALSE when there is no log.
    void CheckOutLogFile(const std::wstring& path);
    HRESULT AddFileToVault(const std::wstring& path);

    bool HasErrors() const;
    int CountOutputs(bool includeLog, bool anyLocation) const;
    HRESULT ResultFiles(std::vector<TaskResultFileRecord>& files, bool includeLog);

    const std::vector<TaskFileRecord>& Records() const { return records; }

private:
    bool IsUnderRoot(const std::wstring& path) const;
    // Whether a record other than a printed document has this canonical path, as EqualsNoCase
    // compares it; records added since the last look-up are indexed first.
    bool HasOutputAt(const std::wstring& canonical);
    // Forgets the index, for when a record's path changes.
    void ForgetOutputPaths();
    HRESULT CheckInRecords(const std::vector<QorIdPairRecord>& files, const wchar_t** failedStep);
    // The vault ids of the log at the canonical path, adding it to its folder when it is not in the vault
    // yet; the failure of the lookup, of the add or of the added row. Raises a failing host call.
    HRESULT ReadLogIds(const std::wstring& canonical, TaskFileRecord& record);
    void PrepareOutputForAdd(TaskFileRecord& record, IQorBatchAdd* add, const std::wstring& usedVariables,
                             int& counted);

    TaskFileRecord* currentSource = nullptr;
    std::vector<TaskFileRecord> records;
    PathIndex outputPaths;        // canonical paths of the records before indexedRecords
    size_t indexedRecords = 0;
    Microsoft::WRL::ComPtr<IQorVault> vault;
    std::wstring vaultRoot;
    int taskKind = 0;
    bool replaceOutput = false;
};
