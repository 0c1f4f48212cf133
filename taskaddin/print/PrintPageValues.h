// The task values of the print pages: one read or write on the task properties, with the host's result
// (E_POINTER without properties).
#pragma once
#include <windows.h>
#include "CString.h"
#include "ComOwners.h"
#include "QorHost.h"

// Reads the value into `value`: S_OK when the task holds it, S_FALSE when not, else the host's failure.
HRESULT ReadPageValue(IQorTaskProperties* properties, const wchar_t* name, ScopedVariant& value);

// Write the value with its type (I4, BOOL as -1 or 0, R4, BSTR); the host's result.
HRESULT WriteIntegerValue(IQorTaskProperties* properties, const wchar_t* name, LONG value);
HRESULT WriteBooleanValue(IQorTaskProperties* properties, const wchar_t* name, bool value);
HRESULT WriteFloatValue(IQorTaskProperties* properties, const wchar_t* name, float value);
HRESULT WriteTextValue(IQorTaskProperties* properties, const wchar_t* name, const CString& value);
