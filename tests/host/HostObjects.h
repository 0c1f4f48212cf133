// The test host's COM objects as their makers see them: one factory per class (each returns a new
// object with one reference, raising HostFault or std::bad_alloc), and the out-parameter helpers.
#pragma once
#include <windows.h>
#include <memory>
#include <string>
#include <vector>
#include "QorHost.h"
#include "HostState.h"

namespace testhost {

IQorVaultNewer* NewVault(std::shared_ptr<HostState> host);
IQorFolder* NewFolder(std::shared_ptr<HostState> host, long folderId);
IQorFile* NewFile(std::shared_ptr<HostState> host, long fileId);
IQorCardVariablesExtended* NewCardVariables(std::shared_ptr<HostState> host, long fileId);
IQorVersion* NewVersion(std::shared_ptr<HostState> host, long fileId, long versionNumber);
IQorStringList* NewStringList(std::shared_ptr<HostState> host, std::vector<std::wstring> texts);
IQorTaskProperties* NewTaskProperties(std::shared_ptr<HostState> host, TaskRecord* task);
IQorTaskInstance* NewTaskInstance(std::shared_ptr<HostState> host, TaskRecord* task);
IQorCommandRegistrar* NewRegistrar(std::shared_ptr<HostState> host);
IQorDictionary* NewDictionary(std::shared_ptr<HostState> host, std::wstring name);
IQorUser* NewUser(std::shared_ptr<HostState> host, long userId);
IQorUserGroup* NewUserGroup(std::shared_ptr<HostState> host, long groupId);
IQorVariable* NewVariable(std::shared_ptr<HostState> host, long variableId);
IQorWorkflow* NewWorkflow(std::shared_ptr<HostState> host, long workflowId);
IQorWorkflowState* NewWorkflowState(std::shared_ptr<HostState> host, long stateId);
IQorBatchGet* NewBatchGet(std::shared_ptr<HostState> host);
IQorBatchListing* NewBatchListing(std::shared_ptr<HostState> host);
IQorBatchAdd* NewBatchAdd(std::shared_ptr<HostState> host);
IQorBatchCheckIn* NewBatchCheckIn(std::shared_ptr<HostState> host);
IQorBatchCardUpdateFolders* NewBatchCardUpdate(std::shared_ptr<HostState> host);
IQorBatchReferences* NewBatchReferences(std::shared_ptr<HostState> host);

// How IsNull answers: flag and result agree (S_OK while items remain, S_FALSE at the end), or the
// inverted result (S_FALSE while items remain, S_OK at the end) of the workflow lists. The flag is
// always set: VARIANT_TRUE at the end.
enum class IsNullAnswer { FalseAtEnd, FalseWhileItems };

// A position over a list of ids (or indexes); `kind` names the list ("files", "users", ...).
IQorPosition* NewPosition(std::shared_ptr<HostState> host, std::wstring kind, std::vector<long> items,
                          IsNullAnswer answer = IsNullAnswer::FalseAtEnd);
// Takes the next item of a position and advances it; false at the end. Raises HostFault with
// E_INVALIDARG for a null position, one the host did not make, or one over another kind of list.
bool NextPositionItem(IQorPosition* position, const wchar_t* kind, long& item);

// A version argument: VT_EMPTY, a missing argument (VT_ERROR) and 0 mean the latest version (0);
// other values are changed to a number, and raise HostFault with E_INVALIDARG when they cannot be.
long VersionArgument(const VARIANT& version);

// A copy of a text for the caller to free; raises HostFault when out of memory.
BSTR AllocText(const std::wstring& text);

template <class T>
void ResetOut(T** out)
{
    if (out)
        *out = nullptr;
}
inline void ResetOut(long* out)
{
    if (out)
        *out = 0;
}
inline void ResetOut(VARIANT_BOOL* out)
{
    if (out)
        *out = VARIANT_FALSE;
}
inline void ResetOut(VARIANT* out)
{
    if (out)
        VariantInit(out);
}
template <class T>
void RequireOut(T* out)
{
    if (!out)
        Fail(E_POINTER, L"A result pointer is missing.");
}

// The text of a BSTR argument; null reads as "".
inline std::wstring TextOf(const wchar_t* text)
{
    return text ? std::wstring(text) : std::wstring();
}

} // namespace testhost
