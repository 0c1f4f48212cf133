// TaskScriptContext: builds each file's macro from the task's template and values, and keeps the task log.
#pragma once
#include <windows.h>
#include <wrl/client.h>
#include <string>
#include "QorHost.h"
#include "run/TaskFileRecord.h"

class TaskScriptContext {
public:
    TaskScriptContext();
    TaskScriptContext(const TaskScriptContext&) = delete;
    TaskScriptContext& operator=(const TaskScriptContext&) = delete;
    ~TaskScriptContext();

    // Per run: keeps the template with the task's values expanded ("{name}" raw from the
    // instance's variables, "[name]" as literal text from its task values) and reads the vault
    // root, the instance id, today's date and whether the output paths name a revision.
    // Host failures throw _com_error.
    void Init(IQorVault* vault, IQorTaskInstance* instance, const std::wstring& templateText);
    // Per file: its path, folder, configuration or sheet, version and, when the output paths
    // need them, the revision and workflow state of that version. Throws _com_error.
    void SetFile(const TaskFileRecord& record, const std::wstring& cfgOrSheet, int fileId, int folderId,
                 int version);
    // The macro of the current file, between the marker lines. cadVersion is the CAD
    // application's first version text ("dv2017" and the like).
    std::wstring BuildFileScript(const std::wstring& cadVersion);

    void ReplacePlaceholders(std::wstring& text) const;
    static void ExpandTaskValues(std::wstring& text, wchar_t opening, wchar_t closing, IQorTaskInstance* instance,
                                 bool literal);

    // The task log: vault root + "ErrorLogPath" + instance id + ".log"; empty when the task keeps
    // none. Throws _com_error when the value cannot be read.
    std::wstring LogFilePath();
    // Appends one entry, ending it in a single CR LF; a log that cannot be written is skipped.
    void AppendLog(const std::wstring& text);
    // Appends "An error occured: " with the text and the vault's name and description of the code.
    void LogVaultError(HRESULT code, const std::wstring& text);
    static bool CreateDirectoryChain(const std::wstring& path);

    const std::wstring& Template() const { return scriptTemplate; }

private:
    Microsoft::WRL::ComPtr<IQorTaskInstance> instance;
    Microsoft::WRL::ComPtr<IQorVault> vault;
    std::wstring filePath;
    std::wstring cfgOrSheet;
    std::wstring folder;
    std::wstring vaultRoot;
    std::wstring instanceId;
    std::wstring scriptTemplate;
    int folderId = 0;
    int version = 0;
    std::wstring revision;
    std::wstring versionText;
    std::wstring workflowState;
    std::wstring today;
    bool needsRevision = false;
    VARIANT supported2017;
};
