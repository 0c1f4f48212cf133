// GetVaultErrorText: the message of a vault host's result code, localised, with English defaults.
#pragma once
#include <comdef.h>

// The message for any result code: the host's table text, a database text, a composed message,
// a WinINet or archive-server revision-control text, or the system's message.
_bstr_t GetVaultErrorText(HRESULT code);
// The message of a database code (module "Database"); other codes give the text of
// E_QOR_DATABASE_ACCESS.
_bstr_t GetDatabaseErrorText(HRESULT code);
// The English message of a WinINet code, by its low 16 bits; not localised.
_bstr_t GetWinInetErrorText(HRESULT code);
