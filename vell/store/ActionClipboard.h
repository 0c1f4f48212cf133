// Actions on the Windows clipboard: the payload as hexadecimal text in the format "VelmarVellActionFormat".
#pragma once
#include <windows.h>
#include <vector>
#include "store/ActionPayload.h"

// The registered format's name; its number is asked for at every use.
extern const wchar_t VelmarVellActionFormat[];

// True when the clipboard offers copied actions.
bool ClipboardOffersActions();

// Puts the actions on the clipboard, opened for the window; reports failures in message boxes on
// it, after closing the clipboard. True when the clipboard took them.
bool CopyActionsToClipboard(HWND window, const std::vector<Action*>& actions);

enum class PasteResult {
    Pasted,      // read what could be read (a malformed payload ends the paste silently)
    NoActions,   // the clipboard offers no copied actions (reported)
    Failed       // the clipboard could not be opened (reported)
};

// Reads the actions on the clipboard, handing each to import as soon as it is read.
PasteResult PasteActionsFromClipboard(HWND window, const ActionImport& import);
