// MakeOutputPathExample: the "Example:" line that shows what an output path template gives for a sample file.
#pragma once
#include <windows.h>
#include <string>
#include "QorHost.h"

// "Example: " and the template with the sample values of the fixed placeholders in place (the vault's root
// folder for "<Path>" and "<VaultPath>", today's date in the vault's style for "<Today>"; variable markers
// stay), followed, when that text is not empty, by the extension of the chosen output format: ".pdf" for
// format code 0 (the user is asked at run time), else the first pattern of the format's caption. A failed
// call of the vault leaves its text empty; a null vault raises E_POINTER.
std::wstring MakeOutputPathExample(const std::wstring& pathTemplate, IQorVault* vault, int formatCode,
                                   const std::wstring& formatCaption);

// The extension that a format caption such as "Adobe Portable Document Format (*.pdf)" names: the text after
// its first "*" up to the next ";" or, without one, up to ")". Empty when the caption has no "*".
std::wstring FormatCaptionExtension(const std::wstring& caption);
