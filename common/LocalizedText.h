// LoadLocalizedText: a text of the host's string table, with its English default.
#pragma once
#include <comdef.h>

// The product whose string tables the add-ins read.
extern const wchar_t StringTableProduct[];

// The host's text for the id in the module's section, or the default when the string-table
// object cannot be created, the module does not open or the id has no text. Raises _com_error
// (E_OUTOFMEMORY) only when a text cannot be copied.
_bstr_t LoadLocalizedText(short textId, const wchar_t* defaultText, const wchar_t* moduleKey, const wchar_t* section);
