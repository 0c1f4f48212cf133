// GetVaultErrorText: the message of a vault host's result code, localised, with English defaults.
#pragma once
#include <comdef.h>
#include <string>

struct IQorVault;

// The message for any result code: the host's table text, a database text, a composed message,
// a WinINet or archive-server revision-control text, or the system's message.
_bstr_t GetVaultErrorText(HRESULT code);
// The message of a database code (module "Database"); other codes give the text of
// E_QOR_DATABASE_ACCESS.
_bstr_t GetDatabaseErrorText(HRESULT code);
// The vault's own name and description of a result code, as IQorVault::GetErrorText gives them; false, with
// both left empty, when there is no vault or it cannot say.
bool ReadVaultErrorText(IQorVault* vault, HRESULT code, std::wstring& name, std::wstring& description);
// The English message of a WinINet code, by its low 16 bits; not localised.
_bstr_t GetWinInetErrorText(HRESULT code);
