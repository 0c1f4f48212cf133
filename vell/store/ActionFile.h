// Action files (extension "acn"): the header text, the version and the actions, written and read through CFile.
#pragma once
#include <windows.h>
#include <vector>
#include "store/ActionPayload.h"
#include "CString.h"

// The text that opens every action file.
extern const wchar_t ActionFileHeader[];

// Writes the actions into a new file beside the path and puts it in the path's place only when all
// was written, so a failure leaves an existing file as it was. Reports failures in message boxes
// on the owner; true when the file was written.
bool SaveActionFile(HWND owner, const CString& path, const std::vector<Action*>& actions);

// Reads the actions of the file, handing each to import as soon as it is read; a failure ends the
// import, keeps the actions handed over before it, and is reported in a message box on the owner.
void LoadActionFile(HWND owner, const CString& path, const ActionImport& import);
