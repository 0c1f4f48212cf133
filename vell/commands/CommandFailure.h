// The failure boxes of the commands, with the vault's description of a result code or the system's reason.
#pragma once
#include <windows.h>
#include <string>
#include "CString.h"
#include "Placeholders.h"

class ActionData;
struct IQorVault;

// The description that the vault gives for the code (the second text of its error texts); empty
// when it gives none.
std::wstring VaultDescription(IQorVault* vault, HRESULT code);
// The system's message for an error code (language neutral), without its line end; empty when the
// system has none.
std::wstring SystemMessage(DWORD code);

// Each shows a box with caption "Vell", MB_ICONWARNING, on the run's parent window.
// The text alone.
void ShowCommandFailure(ActionData& data, const std::wstring& text);
// The text, "\n" and the vault's description of the code.
void ShowVaultFailure(ActionData& data, const std::wstring& text, HRESULT code);
// The text, " : ", the path, "\n" and the system's message for the error; the text alone when the
// system has no message for it.
void ShowSystemFailure(ActionData& data, const std::wstring& text, const std::wstring& path, DWORD error);

