// TestHost: the test vault host that tests drive the add-ins through: a vault over a real root
// folder, its task objects, the command registrar, the call log and failure injection.
#pragma once
#include <windows.h>
#include <wrl/client.h>
#include <memory>
#include <string>
#include <vector>
#include "QorHost.h"
#include "CallLog.h"
#include "HostState.h"
#include "TaskModel.h"
#include "VaultModel.h"

namespace testhost {

// A test builds the vault, hands its objects to the code under test and reads back what happened:
//
//   TempFolder root;                                   // a real, empty root folder
//   TestHost host(root.Path());
//   long parts = host.Model().AddFolder(VaultModel::RootFolderId, L"Parts");   // made on disk too
//   long part = host.Model().AddFile(parts, L"A.dvxprt", "bytes");            // version 1, local copy
//   TaskRecord& task = host.AddTask(L"Convert");
//   task.values[L"__type"] = HostVariant::Int(1);
//   host.FailNext(L"GetValue", E_FAIL);                // the next GetValue of any interface fails
//   ... call the code with host.Vault(), host.TaskSetupObject(task), host.Registrar() ...
//   host.CallsTo(L"SetValue"), task.Value(L"FileFormat"), host.Hooks(), host.Model().File(part)
//
// Every host method records itself in the call log, answers an injected failure, and leaves the
// thread's error information (a description on failure, none on success). Record arrays need the
// host's type library beside the test program (qorhost_tlb_beside in CMake); the host registers it.
class TestHost {
public:
    // A vault whose root folder is an existing folder on disk (a TempFolder's, for instance).
    explicit TestHost(const std::wstring& rootPath);
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;

    // The vault as the add-ins get it. The same object answers IQorVaultExtended, IQorVaultNewer,
    // IQorUserMgr(Extended), IQorVariableMgr and IQorWorkflowMgr.
    Microsoft::WRL::ComPtr<IQorVault> Vault();
    // A registrar for DescribeAddIn; every registrar of this host records into Registrations().
    Microsoft::WRL::ComPtr<IQorCommandRegistrar> Registrar();
    // The vault's contents, to build and to read back (folders, files, versions, check-outs, card
    // values, users, groups, workflows, variables, dictionaries).
    VaultModel& Model() { return m_state->model; }

    // A task and its objects: AddTask makes the record of a task's setup, AddTaskInstance one of an
    // instance of it, with its name and a copy of its values. The records live as long as the host.
    TaskRecord& AddTask(const std::wstring& name);
    TaskRecord& AddTaskInstance(const TaskRecord& setup);
    Microsoft::WRL::ComPtr<IDispatch> TaskSetupObject(TaskRecord& task);     // IQorTaskProperties
    Microsoft::WRL::ComPtr<IDispatch> TaskInstanceObject(TaskRecord& task);  // IQorTaskInstance

    // Registrations, in the order the add-in made them.
    const std::vector<Registration>& Registrations() const { return m_state->registrations; }
    std::vector<HookRegistration> Hooks() const;
    std::vector<MenuCommandRegistration> MenuCommands() const;

    // The calls made to the host's objects; a method is named bare ("GetValue") or qualified
    // ("IQorTaskInstance::GetValue").
    const std::vector<HostCall>& Calls() const { return m_state->calls.Calls(); }
    std::vector<HostCall> CallsTo(const std::wstring& method) const { return m_state->calls.CallsTo(method); }
    void ClearCalls() { m_state->calls.Clear(); }

    // Injected failures: the call is recorded, returns the code and leaves error information.
    void FailNext(const std::wstring& method, HRESULT code, int count = 1) { m_state->failures.FailNext(method, code, count); }
    void FailAlways(const std::wstring& method, HRESULT code) { m_state->failures.FailAlways(method, code); }
    // The next call of the method with that first key argument (a value's name) fails.
    void FailNextFor(const std::wstring& method, const std::wstring& argument, HRESULT code)
    {
        m_state->failures.FailNextFor(method, argument, code);
    }
    void ClearFailures() { m_state->failures.Clear(); }

    // What the user picks in the next browse dialog (0 or an empty answer list: cancelled).
    void AnswerBrowseForFolder(long folderId) { m_state->browseFolderAnswers.push_back(folderId); }
    void AnswerBrowseForFiles(std::vector<std::wstring> paths) { m_state->browseFilesAnswers.push_back(std::move(paths)); }

    // How many of this host's COM objects are still referenced (by an add-in or a test).
    long LiveObjects() const { return static_cast<long>(m_state.use_count()) - 1; }

private:
    std::shared_ptr<HostState> m_state;
};

// A new empty folder under the temporary folder, removed with everything in it on destruction.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();
    const std::wstring& Path() const { return m_path; }

private:
    std::wstring m_path;
};

} // namespace testhost
