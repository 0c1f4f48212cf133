// VaultModel: the test vault's contents: folders and files under a real root folder, versions,
// check-out state, card values, users, groups, workflows, variables and dictionaries.
#pragma once
#include <windows.h>
#include <map>
#include <set>
#include <string>
#include <vector>
#include "HostText.h"
#include "HostVariant.h"

namespace testhost {

struct FolderRecord {
    long id = 0;
    long parentId = 0;  // 0 for the root folder
    std::wstring name;
};

struct VersionRecord {
    long number = 0;
    long userId = 0;
    DATE date = 0;
    std::wstring revision;
    std::wstring comment;
    std::string content;  // the bytes of the file at this version
};

struct CardValueRecord {
    std::wstring variable;
    std::wstring configuration;  // "" for the file's own values
    HostVariant value;
};

struct FileRecord {
    long id = 0;
    long folderId = 0;
    std::wstring name;
    std::vector<VersionRecord> versions;  // versions[i].number == i + 1
    long localVersion = 0;                // the version the local copy holds; 0: no local copy
    long checkedOutUserId = 0;            // 0: not checked out
    long checkedOutFolderId = 0;
    std::wstring checkedOutComputer;
    long stateId = 0;                     // workflow state; 0: none
    std::vector<std::wstring> configurations;
    std::vector<CardValueRecord> cardValues;
    bool neverCheckedIn = false;  // added by a batch add: its first check-in is version 1
    long listFlags = 0;           // the listing's return flags of the file (bit 0 a drawing)
};

// A reference from a file (an output) to a source file as seen in a folder.
struct ReferenceRecord {
    long fileId = 0;
    long sourceFileId = 0;
    long sourceFolderId = 0;
    long attachedVersion = 0;  // the version of the source the file was saved with; 0: the latest
};

struct UserRecord {
    long id = 0;  // 2 or more: 0 means "nobody" and 1 is never given out
    std::wstring name;
    std::vector<std::wstring> messages;  // "subject|text" of every message sent to the user
};

struct GroupRecord {
    long id = 0;
    std::wstring name;
    std::vector<long> members;
    std::vector<std::wstring> messages;
};

struct WorkflowRecord {
    long id = 0;
    std::wstring name;
    std::vector<long> states;
};

struct StateRecord {
    long id = 0;
    long workflowId = 0;
    std::wstring name;
};

struct VariableRecord {
    long id = 0;
    std::wstring name;
    long type = 1;  // 1 text, 2 integer, 3 floating point, 4 yes/no, 5 date
    long flags = 0;
};

using Dictionary = std::map<long, std::wstring>;

class VaultModel {
public:
    static constexpr long RootFolderId = 1;

    // The root folder is an existing folder on disk; a trailing "\" is dropped.
    explicit VaultModel(std::wstring rootPath);

    const std::wstring& RootPath() const { return m_rootPath; }

    // Building; each raises HostFault on a bad id, a duplicate name or a failed disk operation.
    long AddFolder(long parentId, const std::wstring& name);          // creates the folder on disk
    long AddFile(long folderId, const std::wstring& name, const std::string& content);  // writes it, version 1
    long AddVersion(long fileId, const std::string& content, const std::wstring& comment);  // archive only
    long AddUser(const std::wstring& name);
    long AddGroup(const std::wstring& name, const std::vector<long>& members);
    long AddWorkflow(const std::wstring& name);
    long AddState(long workflowId, const std::wstring& name);
    long AddVariable(const std::wstring& name, long type, long flags);

    // Lookups: null when absent.
    FolderRecord* FindFolder(long id);
    FileRecord* FindFile(long id);
    UserRecord* FindUser(long id);
    UserRecord* FindUserByName(const std::wstring& name);
    GroupRecord* FindGroup(long id);
    GroupRecord* FindGroupByName(const std::wstring& name);
    WorkflowRecord* FindWorkflow(long id);
    StateRecord* FindState(long id);
    VariableRecord* FindVariable(long id);
    VariableRecord* FindVariableByName(const std::wstring& name);
    // Lookups that raise HostFault when absent.
    FolderRecord& Folder(long id);
    FileRecord& File(long id);

    // Paths: compared ignoring case; a folder path may end in "\".
    std::wstring FolderPath(long folderId);
    std::wstring FilePath(long fileId);
    long FolderIdFromPath(const std::wstring& path);  // 0 when no vault folder has this path
    long FileIdFromPath(const std::wstring& path);    // 0 when no vault file has this path
    long SubFolderId(long parentId, const std::wstring& name);  // 0 when absent
    std::vector<long> SubFolderIds(long folderId) const;
    std::vector<long> FileIds(long folderId) const;
    std::vector<long> UserIds() const;
    std::vector<long> GroupIds() const;
    std::vector<long> WorkflowIds() const;
    std::vector<long> VariableIds() const;

    // File operations, as the host does them; raise HostFault with the host's codes.
    void CheckOut(long fileId, long folderId, long userId, const std::wstring& computer);
    void UndoCheckOut(long fileId);
    // Takes the local copy's bytes as a new version, or as the latest one when overwriting; unlocks.
    void CheckIn(long fileId, long userId, const std::wstring& comment, bool overwriteLatest);
    // Writes the bytes of a version (0: the latest) to a path (empty: the file's local path).
    void WriteLocalCopy(long fileId, long version, const std::wstring& targetPath);
    void RemoveFile(long folderId, long fileId);
    void RenameFile(long fileId, const std::wstring& newName);
    void MoveFileToFolder(long fileId, long fromFolderId, long toFolderId);
    long AddFileFromDisk(long folderId, const std::wstring& sourcePath, const std::wstring& name);

    // Card values of a file: exact variable (ignoring case) and configuration; null when absent.
    const HostVariant* CardValue(long fileId, const std::wstring& variable, const std::wstring& configuration);
    void SetCardValue(long fileId, const std::wstring& variable, const std::wstring& configuration,
                      const HostVariant& value);

    // Card values of a folder, by variable (ignoring case); null when absent.
    const HostVariant* FolderCardValue(long folderId, const std::wstring& variable);
    void SetFolderCardValue(long folderId, const std::wstring& variable, const HostVariant& value);

    // Dictionaries by name (ignoring case); null when absent.
    Dictionary* FindDictionary(const std::wstring& name);
    Dictionary& CreateDictionary(const std::wstring& name);

    std::wstring vaultName = L"TestVault";
    long versionMajor = 18;
    long versionMinor = 0;
    long loggedInUserId = 0;   // set to the first user by the constructor
    std::wstring computerName;  // the local computer's name by default
    std::set<long> deniedFileIds;  // files for which IQorFolder::HasPermission answers false
    std::vector<ReferenceRecord> references;

private:
    long NextId(long& counter) { return counter++; }

    std::wstring m_rootPath;
    std::map<long, FolderRecord> m_folders;
    std::map<long, FileRecord> m_files;
    // The path of every file, as FilePath gives it, to its id: a look-up by path does not build the
    // path of every file. Kept by each operation that adds, removes, renames or moves a file.
    std::map<std::wstring, long, NoCaseLess> m_filePaths;
    std::map<long, UserRecord> m_users;
    std::map<long, GroupRecord> m_groups;
    std::map<long, WorkflowRecord> m_workflows;
    std::map<long, StateRecord> m_states;
    std::map<long, VariableRecord> m_variables;
    std::map<std::wstring, Dictionary, NoCaseLess> m_dictionaries;
    std::map<long, std::vector<CardValueRecord>> m_folderCardValues;
    long m_nextFolderId = RootFolderId + 1;
    long m_nextFileId = 1001;  // file ids never meet folder ids in small vaults, so a swap shows
    long m_nextUserId = 2;
    long m_nextGroupId = 51;
    long m_nextWorkflowId = 1;
    long m_nextStateId = 1;
    long m_nextVariableId = 1;
};

} // namespace testhost
