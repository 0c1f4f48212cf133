// The print dialog's choices as task values of the running instance: a failed or absent read gives the
// default, a value that does not convert gives it too; writes answer the host's result.
#pragma once
#include <windows.h>
#include <string>
#include "ComOwners.h"
#include "QorHost.h"

// The value as the host holds it: false when the read failed or found none.
bool ReadChoice(IQorTaskInstance* instance, const wchar_t* name, ScopedVariant& value);
LONG ReadChoiceNumber(IQorTaskInstance* instance, const wchar_t* name, LONG absent);
std::wstring ReadChoiceText(IQorTaskInstance* instance, const wchar_t* name);

// Writes the number as I4, the text as BSTR.
HRESULT WriteChoiceNumber(IQorTaskInstance* instance, const wchar_t* name, LONG value);
HRESULT WriteChoiceText(IQorTaskInstance* instance, const wchar_t* name, const wchar_t* value);
