// Task values of a running task instance as the run reads them: absent gives the reader's default.
#pragma once
#include <windows.h>
#include <string>
#include "QorHost.h"
#include "ComOwners.h"

// Reads a value: false when absent (S_FALSE); a failed read raises its code.
bool ReadInstanceValue(IQorTaskInstance* instance, const wchar_t* name, ScopedVariant& value);

// A read value in the wanted type: used as it is when it has that type, else converted (a
// failed conversion raises its code). A converted boolean is true only for -1.
std::wstring ValueAsText(const VARIANT& value);
int ValueAsInt(const VARIANT& value);
bool ValueAsBool(const VARIANT& value);

// The value, or the default when it is absent.
std::wstring ReadInstanceText(IQorTaskInstance* instance, const wchar_t* name, const std::wstring& absent = L"");
bool ReadInstanceBool(IQorTaskInstance* instance, const wchar_t* name, bool absent);
