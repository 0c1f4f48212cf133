// GetVaultErrorText and the database and WinINet texts, and the reading of the vault's own error text.
#include "VaultErrorText.h"
#include <new>
#include "ComOwners.h"
#include "LocalizedText.h"
#include "QorHost.h"
#include "Lst.h"
#include "Str.h"
#include "VaultErrorTable.h"

namespace {

const DWORD DatabaseAccessCode = 0x80040207;         // E_QOR_DATABASE_ACCESS
const DWORD ServerNotFoundCode = 0x80040220;         // E_QOR_SERVER_NOT_FOUND
const DWORD DataSourceNotFoundCode = 0x80040222;     // E_QOR_DATASOURCE_NOT_FOUND
const DWORD UnsupportedSqlServerCode = 0x8004027C;   // E_QOR_SQLSERVER_UNSUPPORTED_VERSION
const DWORD FormatRouterCode = 0x8004027D;           // E_QOR_GET_QORFORMATROUTER
const DWORD UnsupportedOsCode = 0x800402D3;          // E_QOR_UNSUPPORTED_OS
const DWORD FirstWinInetCode = 0x80072EE0;
const DWORD LastWinInetCode = 0x80072F8F;
const DWORD FirstRevisionControlCode = 0x80040432;
const DWORD LastRevisionControlCode = 0x800404C4;

const wchar_t VaultModule[] = L"QorInterface";
const wchar_t VaultSection[] = L"ErrorCodes";
const wchar_t DatabaseModule[] = L"Database";
const wchar_t DatabaseSection[] = L"Error Messages";

_bstr_t VaultText(short textId, const wchar_t* defaultText)
{
    return LoadLocalizedText(textId, defaultText, VaultModule, VaultSection);
}

_bstr_t UnsupportedSqlServerText()
{
    _bstr_t text = VaultText(183, L"The SQL Server version is not supported by Velmar.");
    text += L"\n\n";
    text += VaultText(196, L"Supported versions:");
    text += L"\n  SQL Server 2005 SP1 or later";
    return text;
}

_bstr_t UnsupportedOsText()
{
    _bstr_t text = VaultText(274, L"The operating system version is not supported\n"
                                  L"The following is the minimum requirement:");
    try {
        Lst<_bstr_t> systems;
        systems.AddTail(_bstr_t(L"Windows XP Service Pack 2"));
        systems.AddTail(_bstr_t(L"Windows Server 2003 Service Pack 1"));
        for (auto* node = systems.GetHead(); node; node = node->next) {
            text += L"\n";
            text += node->element;
        }
    } catch (const std::bad_alloc&) {
        _com_issue_error(E_OUTOFMEMORY);
    }
    return text;
}

_bstr_t RevisionControlText(DWORD code)
{
    Str text;
    text.Format(L"Archive server revision control error %d (0x0%X)", static_cast<int>(code - FirstRevisionControlCode),
                static_cast<unsigned>(code));
    return _bstr_t(text.c_str());
}

} // namespace

_bstr_t GetVaultErrorText(HRESULT code)
{
    const DWORD value = static_cast<DWORD>(code);
    if (const VaultErrorEntry* entry = FindVaultErrorEntry(code))
        return VaultText(entry->textId, entry->text);
    switch (value) {
    case ServerNotFoundCode:
    case DataSourceNotFoundCode:
        return GetDatabaseErrorText(code);
    case UnsupportedSqlServerCode:
        return UnsupportedSqlServerText();
    case UnsupportedOsCode:
        return UnsupportedOsText();
    case FormatRouterCode:
        return _bstr_t(L"E_QOR_GET_QORFORMATROUTER");
    }
    if (value >= FirstWinInetCode && value <= LastWinInetCode)
        return GetWinInetErrorText(code);
    if (value >= FirstRevisionControlCode && value <= LastRevisionControlCode)
        return RevisionControlText(value);
    return _bstr_t(_com_error(code).ErrorMessage());
}

_bstr_t GetDatabaseErrorText(HRESULT code)
{
    switch (static_cast<DWORD>(code)) {
    case 0x80040206: // E_QOR_CANT_OPEN_DATABASE
    case 0x80040221:
        return LoadLocalizedText(208, L"The database could not be opened.", DatabaseModule, DatabaseSection);
    case ServerNotFoundCode:
        return LoadLocalizedText(207, L"The server was not found.", DatabaseModule, DatabaseSection);
    case DataSourceNotFoundCode:
        return LoadLocalizedText(209, L"The ODBC data source was not found.", DatabaseModule, DatabaseSection);
    default:
        return GetVaultErrorText(static_cast<HRESULT>(DatabaseAccessCode));
    }
}

_bstr_t GetWinInetErrorText(HRESULT code)
{
    const int number = static_cast<int>(static_cast<DWORD>(code) & 0xFFFF);
    switch (number) {
    case 12007:
        return _bstr_t(L"The server name could not be resolved.");
    case 12029:
        return _bstr_t(L"The attempt to connect to the server failed.");
    case 12030:
        return _bstr_t(L"The connection with the server has been terminated.");
    case 12031:
        return _bstr_t(L"The connection with the server has been reset.");
    case 12163:
        return _bstr_t(L"The Internet connection has been lost");
    }
    Str text;
    text.Format(L"A WinINet error occured (code=%d).", number);
    return _bstr_t(text.c_str());
}

bool ReadVaultErrorText(IQorVault* vault, HRESULT code, std::wstring& name, std::wstring& description)
{
    name.clear();
    description.clear();
    ScopedBstr nameText;
    ScopedBstr descriptionText;
    if (!vault || FAILED(vault->GetErrorText(code, nameText.put(), descriptionText.put())))
        return false;
    name = nameText.Text();
    description = descriptionText.Text();
    return true;
}
