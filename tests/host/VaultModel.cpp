// VaultModel: building the test vault, finding its objects by id and path, and the file operations.
#include "VaultModel.h"
#include "DiskFiles.h"
#include "HostFault.h"

namespace testhost {

namespace {

DATE Now()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    DATE date = 0;
    SystemTimeToVariantTime(&now, &date);
    return date;
}

std::wstring LocalComputerName()
{
    wchar_t name[MAX_COMPUTERNAME_LENGTH + 1];
    DWORD size = MAX_COMPUTERNAME_LENGTH + 1;
    return GetComputerNameW(name, &size) ? std::wstring(name, size) : std::wstring();
}

std::wstring WithoutTrailingSeparator(std::wstring path)
{
    while (path.size() > 3 && (path.back() == L'\\' || path.back() == L'/'))
        path.pop_back();
    return path;
}

std::wstring NumberText(long id)
{
    return std::to_wstring(id);
}

template <class Map>
auto* FindIn(Map& map, long id)
{
    auto it = map.find(id);
    return it == map.end() ? nullptr : &it->second;
}

template <class Map>
std::vector<long> KeysOf(const Map& map)
{
    std::vector<long> ids;
    for (const auto& entry : map)
        ids.push_back(entry.first);
    return ids;
}

} // namespace

VaultModel::VaultModel(std::wstring rootPath) : m_rootPath(WithoutTrailingSeparator(std::move(rootPath)))
{
    FolderRecord root;
    root.id = RootFolderId;
    root.name = vaultName;
    m_folders[RootFolderId] = root;
    computerName = LocalComputerName();
    loggedInUserId = AddUser(L"Admin");
}

long VaultModel::AddFolder(long parentId, const std::wstring& name)
{
    Folder(parentId);
    if (name.empty() || name.find_first_of(L"\\/") != std::wstring::npos)
        Fail(E_INVALIDARG, L"Invalid folder name \"" + name + L"\".");
    if (SubFolderId(parentId, name))
        Fail(kQorNameAlreadyExists, L"The folder \"" + name + L"\" already exists.");
    FolderRecord folder;
    folder.id = NextId(m_nextFolderId);
    folder.parentId = parentId;
    folder.name = name;
    m_folders[folder.id] = folder;
    std::wstring path = FolderPath(folder.id);
    if (!CreateDirectoryW(path.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
        m_folders.erase(folder.id);
        Fail(HRESULT_FROM_WIN32(GetLastError()), L"Cannot create the folder " + path);
    }
    return folder.id;
}

long VaultModel::AddFile(long folderId, const std::wstring& name, const std::string& content)
{
    Folder(folderId);
    if (name.empty() || name.find_first_of(L"\\/") != std::wstring::npos)
        Fail(E_INVALIDARG, L"Invalid file name \"" + name + L"\".");
    // Folder paths differ ignoring case, so the same name in this folder is the same path.
    const std::wstring path = FolderPath(folderId) + L"\\" + name;
    if (m_filePaths.count(path))
        Fail(kQorNameAlreadyExists, L"The file \"" + name + L"\" already exists.");
    FileRecord file;
    file.id = NextId(m_nextFileId);
    file.folderId = folderId;
    file.name = name;
    file.versions.push_back(VersionRecord{1, loggedInUserId, Now(), L"", L"", content});
    file.localVersion = 1;
    m_files[file.id] = file;
    m_filePaths[path] = file.id;
    WriteBytes(path, content);
    return file.id;
}

long VaultModel::AddVersion(long fileId, const std::string& content, const std::wstring& comment)
{
    FileRecord& file = File(fileId);
    long number = static_cast<long>(file.versions.size()) + 1;
    file.versions.push_back(VersionRecord{number, loggedInUserId, Now(), L"", comment, content});
    return number;
}

long VaultModel::AddUser(const std::wstring& name)
{
    UserRecord user;
    user.id = NextId(m_nextUserId);
    user.name = name;
    m_users[user.id] = user;
    return user.id;
}

long VaultModel::AddGroup(const std::wstring& name, const std::vector<long>& members)
{
    GroupRecord group;
    group.id = NextId(m_nextGroupId);
    group.name = name;
    group.members = members;
    m_groups[group.id] = group;
    return group.id;
}

long VaultModel::AddWorkflow(const std::wstring& name)
{
    WorkflowRecord workflow;
    workflow.id = NextId(m_nextWorkflowId);
    workflow.name = name;
    m_workflows[workflow.id] = workflow;
    return workflow.id;
}

long VaultModel::AddState(long workflowId, const std::wstring& name)
{
    WorkflowRecord* workflow = FindWorkflow(workflowId);
    if (!workflow)
        Fail(kQorInvalidId, L"No workflow with id " + NumberText(workflowId) + L".");
    StateRecord state;
    state.id = NextId(m_nextStateId);
    state.workflowId = workflowId;
    state.name = name;
    m_states[state.id] = state;
    workflow->states.push_back(state.id);
    return state.id;
}

long VaultModel::AddVariable(const std::wstring& name, long type, long flags)
{
    VariableRecord variable;
    variable.id = NextId(m_nextVariableId);
    variable.name = name;
    variable.type = type;
    variable.flags = flags;
    m_variables[variable.id] = variable;
    return variable.id;
}

FolderRecord* VaultModel::FindFolder(long id) { return FindIn(m_folders, id); }
FileRecord* VaultModel::FindFile(long id) { return FindIn(m_files, id); }
UserRecord* VaultModel::FindUser(long id) { return FindIn(m_users, id); }
GroupRecord* VaultModel::FindGroup(long id) { return FindIn(m_groups, id); }
WorkflowRecord* VaultModel::FindWorkflow(long id) { return FindIn(m_workflows, id); }
StateRecord* VaultModel::FindState(long id) { return FindIn(m_states, id); }
VariableRecord* VaultModel::FindVariable(long id) { return FindIn(m_variables, id); }

UserRecord* VaultModel::FindUserByName(const std::wstring& name)
{
    for (auto& entry : m_users)
        if (SameText(entry.second.name, name))
            return &entry.second;
    return nullptr;
}

GroupRecord* VaultModel::FindGroupByName(const std::wstring& name)
{
    for (auto& entry : m_groups)
        if (SameText(entry.second.name, name))
            return &entry.second;
    return nullptr;
}

VariableRecord* VaultModel::FindVariableByName(const std::wstring& name)
{
    for (auto& entry : m_variables)
        if (SameText(entry.second.name, name))
            return &entry.second;
    return nullptr;
}

FolderRecord& VaultModel::Folder(long id)
{
    FolderRecord* folder = FindFolder(id);
    if (!folder)
        Fail(kQorFolderNotFound, L"No folder with id " + NumberText(id) + L".");
    return *folder;
}

FileRecord& VaultModel::File(long id)
{
    FileRecord* file = FindFile(id);
    if (!file)
        Fail(kQorFileNotFound, L"No file with id " + NumberText(id) + L".");
    return *file;
}

std::wstring VaultModel::FolderPath(long folderId)
{
    const FolderRecord& folder = Folder(folderId);
    if (folder.id == RootFolderId)
        return m_rootPath;
    return FolderPath(folder.parentId) + L"\\" + folder.name;
}

std::wstring VaultModel::FilePath(long fileId)
{
    const FileRecord& file = File(fileId);
    return FolderPath(file.folderId) + L"\\" + file.name;
}

long VaultModel::FolderIdFromPath(const std::wstring& path)
{
    std::wstring wanted = WithoutTrailingSeparator(path);
    for (const auto& entry : m_folders)
        if (SameText(FolderPath(entry.first), wanted))
            return entry.first;
    return 0;
}

long VaultModel::FileIdFromPath(const std::wstring& path)
{
    const auto found = m_filePaths.find(path);
    return found == m_filePaths.end() ? 0 : found->second;
}

long VaultModel::SubFolderId(long parentId, const std::wstring& name)
{
    for (const auto& entry : m_folders)
        if (entry.second.parentId == parentId && entry.first != RootFolderId && SameText(entry.second.name, name))
            return entry.first;
    return 0;
}

std::vector<long> VaultModel::SubFolderIds(long folderId) const
{
    std::vector<long> ids;
    for (const auto& entry : m_folders)
        if (entry.second.parentId == folderId && entry.first != RootFolderId)
            ids.push_back(entry.first);
    return ids;
}

std::vector<long> VaultModel::FileIds(long folderId) const
{
    std::vector<long> ids;
    for (const auto& entry : m_files)
        if (entry.second.folderId == folderId)
            ids.push_back(entry.first);
    return ids;
}

std::vector<long> VaultModel::UserIds() const { return KeysOf(m_users); }
std::vector<long> VaultModel::GroupIds() const { return KeysOf(m_groups); }
std::vector<long> VaultModel::WorkflowIds() const { return KeysOf(m_workflows); }
std::vector<long> VaultModel::VariableIds() const { return KeysOf(m_variables); }

void VaultModel::CheckOut(long fileId, long folderId, long userId, const std::wstring& computer)
{
    FileRecord& file = File(fileId);
    Folder(folderId);
    if (file.checkedOutUserId != 0 && file.checkedOutUserId != userId)
        Fail(kQorLockedByAnotherUser, L"The file " + file.name + L" is checked out by another user.");
    file.checkedOutUserId = userId;
    file.checkedOutFolderId = folderId;
    file.checkedOutComputer = computer;
}

void VaultModel::UndoCheckOut(long fileId)
{
    FileRecord& file = File(fileId);
    file.checkedOutUserId = 0;
    file.checkedOutFolderId = 0;
    file.checkedOutComputer.clear();
}

void VaultModel::CheckIn(long fileId, long userId, const std::wstring& comment, bool overwriteLatest)
{
    FileRecord& file = File(fileId);
    if (file.checkedOutUserId != userId)
        Fail(kQorFileNotLockedByYou, L"The file " + file.name + L" is not checked out by you.");
    std::string content = ReadBytes(FilePath(fileId));
    if (overwriteLatest || file.neverCheckedIn) {
        VersionRecord& latest = file.versions.back();
        latest.content = content;
        latest.comment = comment;
        latest.date = Now();
    } else {
        long number = static_cast<long>(file.versions.size()) + 1;
        file.versions.push_back(VersionRecord{number, userId, Now(), L"", comment, content});
    }
    file.neverCheckedIn = false;
    file.localVersion = static_cast<long>(file.versions.size());
    UndoCheckOut(fileId);
}

void VaultModel::WriteLocalCopy(long fileId, long version, const std::wstring& targetPath)
{
    FileRecord& file = File(fileId);
    long number = version <= 0 ? static_cast<long>(file.versions.size()) : version;
    if (number > static_cast<long>(file.versions.size()))
        Fail(E_INVALIDARG, L"The file " + file.name + L" has no version " + NumberText(version) + L".");
    if (targetPath.empty()) {
        WriteBytes(FilePath(fileId), file.versions[number - 1].content);
        file.localVersion = number;
    } else {
        WriteBytes(targetPath, file.versions[number - 1].content);
    }
}

void VaultModel::RemoveFile(long folderId, long fileId)
{
    FileRecord& file = File(fileId);
    if (file.folderId != folderId)
        Fail(kQorFileNotFound, L"The file " + file.name + L" is not in folder " + NumberText(folderId) + L".");
    std::wstring path = FilePath(fileId);
    if (!DeleteFileW(path.c_str()) && GetLastError() != ERROR_FILE_NOT_FOUND)
        Fail(HRESULT_FROM_WIN32(GetLastError()), L"Cannot delete " + path);
    m_filePaths.erase(path);
    m_files.erase(fileId);
}

void VaultModel::RenameFile(long fileId, const std::wstring& newName)
{
    FileRecord& file = File(fileId);
    for (long id : FileIds(file.folderId))
        if (id != fileId && SameText(m_files[id].name, newName))
            Fail(kQorNameAlreadyExists, L"The file \"" + newName + L"\" already exists.");
    std::wstring from = FilePath(fileId);
    std::wstring to = FolderPath(file.folderId) + L"\\" + newName;
    if (!MoveFileW(from.c_str(), to.c_str()))
        Fail(HRESULT_FROM_WIN32(GetLastError()), L"Cannot rename " + from);
    file.name = newName;
    m_filePaths.erase(from);
    m_filePaths[to] = fileId;
}

void VaultModel::MoveFileToFolder(long fileId, long fromFolderId, long toFolderId)
{
    FileRecord& file = File(fileId);
    Folder(toFolderId);
    if (file.folderId != fromFolderId)
        Fail(E_INVALIDARG, L"The file " + file.name + L" is not in folder " + NumberText(fromFolderId) + L".");
    for (long id : FileIds(toFolderId))
        if (SameText(m_files[id].name, file.name))
            Fail(kQorNameAlreadyExists, L"The file \"" + file.name + L"\" already exists there.");
    std::wstring from = FilePath(fileId);
    std::wstring to = FolderPath(toFolderId) + L"\\" + file.name;
    if (!MoveFileW(from.c_str(), to.c_str()))
        Fail(HRESULT_FROM_WIN32(GetLastError()), L"Cannot move " + from);
    file.folderId = toFolderId;
    m_filePaths.erase(from);
    m_filePaths[to] = fileId;
}

long VaultModel::AddFileFromDisk(long folderId, const std::wstring& sourcePath, const std::wstring& name)
{
    std::wstring fileName = name;
    if (fileName.empty()) {
        size_t sep = sourcePath.find_last_of(L"\\/");
        fileName = sep == std::wstring::npos ? sourcePath : sourcePath.substr(sep + 1);
    }
    return AddFile(folderId, fileName, ReadBytes(sourcePath));
}

const HostVariant* VaultModel::CardValue(long fileId, const std::wstring& variable, const std::wstring& configuration)
{
    for (const CardValueRecord& value : File(fileId).cardValues)
        if (SameText(value.variable, variable) && SameText(value.configuration, configuration))
            return &value.value;
    return nullptr;
}

void VaultModel::SetCardValue(long fileId, const std::wstring& variable, const std::wstring& configuration,
                              const HostVariant& value)
{
    FileRecord& file = File(fileId);
    for (CardValueRecord& entry : file.cardValues)
        if (SameText(entry.variable, variable) && SameText(entry.configuration, configuration)) {
            entry.value = value;
            return;
        }
    file.cardValues.push_back(CardValueRecord{variable, configuration, value});
}

const HostVariant* VaultModel::FolderCardValue(long folderId, const std::wstring& variable)
{
    Folder(folderId);
    for (const CardValueRecord& value : m_folderCardValues[folderId])
        if (SameText(value.variable, variable))
            return &value.value;
    return nullptr;
}

void VaultModel::SetFolderCardValue(long folderId, const std::wstring& variable, const HostVariant& value)
{
    Folder(folderId);
    std::vector<CardValueRecord>& values = m_folderCardValues[folderId];
    for (CardValueRecord& entry : values)
        if (SameText(entry.variable, variable)) {
            entry.value = value;
            return;
        }
    values.push_back(CardValueRecord{variable, L"", value});
}

Dictionary* VaultModel::FindDictionary(const std::wstring& name)
{
    auto it = m_dictionaries.find(name);
    return it == m_dictionaries.end() ? nullptr : &it->second;
}

Dictionary& VaultModel::CreateDictionary(const std::wstring& name)
{
    return m_dictionaries[name];
}

} // namespace testhost
