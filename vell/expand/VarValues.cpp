// The values VarHandler reads from the run context, the vault, the environment and the registry.
#include <sstream>
#include <vector>
#include "model/Action.h"
#include "model/ActionData.h"
#include "ComOwners.h"
#include "expand/VarHandler.h"
#include "expand/VellRegistry.h"

namespace {
const wchar_t kNotAvailable[] = L"N/A";

// The date as year, month, day, a blank, hour, minute and second: "20240315 08:05:09".
std::wstring Timestamp(const VARIANT& date)
{
    _variant_t value;
    if (FAILED(VariantChangeType(&value, const_cast<VARIANT*>(&date), 0, VT_DATE)))
        return kNotAvailable;
    SYSTEMTIME time;
    if (!VariantTimeToSystemTime(value.date, &time))
        return kNotAvailable;
    wchar_t text[64];
    _snwprintf(text, 64, L"%d%02d%02d %02d:%02d:%02d", time.wYear, time.wMonth, time.wDay, time.wHour,
               time.wMinute, time.wSecond);
    text[63] = L'\0';
    return text;
}

std::wstring CardValueText(const VARIANT& value)
{
    switch (value.vt) {
    case VT_EMPTY:
        return std::wstring();
    case VT_I4:
    case VT_INT:
        return std::to_wstring(value.lVal);
    case VT_R8: {
        std::wostringstream out;
        out << value.dblVal;
        return out.str();
    }
    case VT_DATE: {
        _bstr_t text;
        if (FAILED(VarBstrFromDate(value.date, MAKELCID(LANG_NEUTRAL, SORT_DEFAULT), LOCALE_NOUSEROVERRIDE,
                                   text.GetAddress())))
            return L"Could not convert date type";
        return TextOf(text);
    }
    case VT_BSTR:
        return TextOf(value.bstrVal);
    default:
        return L"Unknown format";
    }
}

// The roots a registry path may start with.
struct RootKey {
    const wchar_t* name;
    HKEY key;
};
const RootKey kRootKeys[] = {
    {L"HKEY_LOCAL_MACHINE", HKEY_LOCAL_MACHINE}, {L"HKEY_CURRENT_CONFIG", HKEY_CURRENT_CONFIG},
    {L"HKEY_CURRENT_USER", HKEY_CURRENT_USER},   {L"HKEY_CLASSES_ROOT", HKEY_CLASSES_ROOT},
    {L"HKEY_USERS", HKEY_USERS},
};
}

std::wstring GetLoggedInUserName(IQorVault* vault)
{
    ComPtr<IQorUserMgr> users = QueryAs<IQorUserMgr>(vault);
    ComPtr<IQorUser> user;
    _bstr_t name;
    if (!users || FAILED(users->GetLoggedInUser(&user)) || !user || FAILED(user->GetName(name.GetAddress())))
        return kNotAvailable;
    return TextOf(name);
}

long VarHandler::CurrentFileId() const
{
    return m_context.ids && m_context.idsPosition ? m_context.ids->GetAt(m_context.idsPosition) : 0;
}

long VarHandler::CurrentFolderId() const
{
    return m_context.parents && m_context.parentsPosition ? m_context.parents->GetAt(m_context.parentsPosition) : 0;
}

std::wstring VarHandler::CurrentFileName() const
{
    if (!m_context.names || !m_context.namesPosition)
        return kNotAvailable;
    const CString& name = m_context.names->GetAt(m_context.namesPosition);
    return std::wstring(name.GetString(), name.GetLength());
}

ComPtr<IQorFile> VarHandler::GetSelectedFile(long fileId)
{
    ComPtr<IDispatch> object;
    IQorVault* vault = m_context.GetVault();
    if (!vault || FAILED(vault->GetObject(QorObject_File, fileId, &object)) || !object)
        return nullptr;
    return QueryAs<IQorFile>(object);
}

ComPtr<IQorFile> VarHandler::CurrentFile()
{
    const long fileId = CurrentFileId();
    if (fileId == 0)
        return nullptr;
    if (fileId != m_cachedFileId) {
        m_cardValues = nullptr;
        m_file = nullptr;
        m_cachedFileId = 0;
    }
    if (!m_file) {
        m_file = GetSelectedFile(fileId);
        if (m_file)
            m_cachedFileId = fileId;
    }
    return m_file;
}

std::wstring VarHandler::GetCardValue(const std::wstring& name, const std::wstring& configuration)
{
    const std::wstring config =
        configuration.empty() ? std::wstring(m_context.configuration.GetString()) : configuration;
    ComPtr<IQorFile> file = CurrentFile();
    if (!file || FAILED(file->GetCardVariables(_bstr_t(L""), &m_cardValues)) || !m_cardValues)
        return kNotAvailable;
    _variant_t value;
    const HRESULT hr = m_cardValues->GetValue(_bstr_t(name.c_str()), _bstr_t(config.c_str()), &value);
    m_cardValues = nullptr;
    if (FAILED(hr))
        return kNotAvailable;
    return CardValueText(value);
}

std::wstring VarHandler::FolderText(long folderId, bool localPath)
{
    ComPtr<IDispatch> object;
    IQorVault* vault = m_context.GetVault();
    if (!vault || FAILED(vault->GetObject(QorObject_Folder, folderId, &object)) || !object)
        return kNotAvailable;
    ComPtr<IQorFolder> folder = QueryAs<IQorFolder>(object);
    _bstr_t text;
    if (!folder || FAILED(localPath ? folder->GetLocalPath(text.GetAddress()) : folder->GetName(text.GetAddress())))
        return kNotAvailable;
    return TextOf(text);
}

std::wstring VarHandler::VersionUserName()
{
    ComPtr<IQorFileVersions> versions = QueryAs<IQorFileVersions>(CurrentFile());
    ComPtr<IQorPosition> position;
    ComPtr<IQorVersion> version;
    ComPtr<IQorUser> user;
    _bstr_t name;
    if (!versions || FAILED(versions->GetFirstVersionPosition(&position)) || !position ||
        FAILED(versions->GetNextVersion(position.Get(), &version)) || !version || FAILED(version->GetUser(&user)) ||
        !user || FAILED(user->GetName(name.GetAddress())))
        return kNotAvailable;
    return TextOf(name);
}

std::wstring VarHandler::VersionTimestamp(bool first)
{
    ComPtr<IQorFileVersions> versions = QueryAs<IQorFileVersions>(CurrentFile());
    if (!versions)
        return kNotAvailable;
    ComPtr<IQorVersion> version;
    if (first) {
        ComPtr<IQorPosition> position;
        if (FAILED(versions->GetFirstVersionPosition(&position)) || !position ||
            FAILED(versions->GetNextVersion(position.Get(), &version)))
            return kNotAvailable;
    } else {
        long number = 0;
        if (FAILED(versions->GetCurrentVersionNumber(&number)) || FAILED(versions->GetVersion(number, &version)))
            return kNotAvailable;
    }
    _variant_t date;
    if (!version || FAILED(version->GetDate(&date)))
        return kNotAvailable;
    return Timestamp(date);
}

std::wstring VarHandler::EnvironmentValue(const std::wstring& name, int depth)
{
    std::wstring variable = name;
    if (name.find(L'%') != std::wstring::npos) {
        // A name that cannot be obtained (past the depth limit, among others) has no value.
        variable = ExpandAt(name, false, depth + 1, kMaxLength).Text();
        if (variable == kNotAvailable)
            return kNotAvailable;
    }
    std::vector<wchar_t> buffer(256);
    for (;;) {
        SetLastError(ERROR_SUCCESS);
        const DWORD length =
            GetEnvironmentVariableW(variable.c_str(), buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0 && GetLastError() == ERROR_ENVVAR_NOT_FOUND)
            return kNotAvailable;
        if (length < buffer.size())
            return std::wstring(buffer.data(), length);
        buffer.resize(length);
    }
}

std::wstring VarHandler::BuiltInValue(int type)
{
    IQorVault* vault = m_context.GetVault();
    switch (type) {
    case Variable::LoggedInUser:
        return GetLoggedInUserName(vault);
    case Variable::SelectedFileName:
        return CurrentFileName();
    case Variable::SelectedFilePath: {
        const std::wstring folder = FolderText(CurrentFolderId(), true);
        const std::wstring name = CurrentFileName();
        if (folder == kNotAvailable || name == kNotAvailable)
            return kNotAvailable;
        return folder + L"\\" + name;
    }
    case Variable::CurrentFolderName:
        return FolderText(m_context.folderId, false);
    case Variable::CurrentFolderPath:
        return FolderText(m_context.folderId, true);
    case Variable::VaultRootPath: {
        _bstr_t root;
        if (!vault || vault->GetRootFolderPath(root.GetAddress()) != S_OK)
            return kNotAvailable;
        return TextOf(root);
    }
    case Variable::WorkflowState: {
        ComPtr<IQorFile> file = CurrentFile();
        ComPtr<IQorWorkflowState> state;
        _bstr_t name;
        if (!file || FAILED(file->GetCurrentState(&state)) || !state || FAILED(state->GetName(name.GetAddress())))
            return kNotAvailable;
        return TextOf(name);
    }
    case Variable::CreatorName:
        return VersionUserName();
    case Variable::CurrentVersion: {
        ComPtr<IQorFile> file = CurrentFile();
        long version = 0;
        if (!file || FAILED(file->GetCurrentVersion(&version)))
            return kNotAvailable;
        return std::to_wstring(version);
    }
    case Variable::CurrentRevision: {
        ComPtr<IQorFile> file = CurrentFile();
        _bstr_t revision;
        if (!file || FAILED(file->GetCurrentRevision(revision.GetAddress())))
            return kNotAvailable;
        return TextOf(revision);
    }
    case Variable::CreationTime:
        return VersionTimestamp(true);
    case Variable::ModificationTime:
        return VersionTimestamp(false);
    case Variable::SelectedFileDirectory:
        return FolderText(CurrentFolderId(), true);
    case Variable::CurrentConfiguration:
        return std::wstring(m_context.configuration.GetString(), m_context.configuration.GetLength());
    case Variable::VaultName: {
        _bstr_t name;
        if (!vault || FAILED(vault->GetName(name.GetAddress())))
            return std::wstring();
        return TextOf(name);
    }
    default:
        return kNotAvailable;
    }
}

bool VarHandler::ParseRegistryPath(const std::wstring& path, HKEY& root, std::wstring& subKey,
                                   std::wstring& valueName)
{
    const size_t first = path.find(L'\\');
    if (first == std::wstring::npos)
        return false;
    const size_t last = path.rfind(L'\\');
    std::wstring rootName = path.substr(0, first);
    if (!rootName.empty())
        CharUpperBuffW(&rootName[0], static_cast<DWORD>(rootName.size()));
    for (const RootKey& candidate : kRootKeys) {
        if (rootName == candidate.name) {
            root = candidate.key;
            subKey = last > first ? path.substr(first + 1, last - first - 1) : std::wstring();
            valueName = path.substr(last + 1);
            return true;
        }
    }
    return false;
}

std::wstring VarHandler::ReadRegistryValue(const std::wstring& path)
{
    HKEY root;
    std::wstring subKey;
    std::wstring valueName;
    std::wstring text;
    if (!ParseRegistryPath(path, root, subKey, valueName) || !VellRegistry().ReadText(root, subKey, valueName, text))
        return kNotAvailable;
    return text;
}
