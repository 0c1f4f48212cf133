// Task values of a running task instance as the run reads them: absent gives the reader's default;
// a value of another type is converted as every reader converts it (TaskValues.h).
#pragma once
#include <windows.h>
#include <string>
#include "QorHost.h"
#include "ComOwners.h"

// Reads a value: false when absent (S_FALSE); a failed read raises its code.
bool ReadInstanceValue(IQorTaskInstance* instance, const wchar_t* name, ScopedVariant& value);

// The value, or the default when it is absent.
std::wstring ReadInstanceText(IQorTaskInstance* instance, const wchar_t* name, const std::wstring& absent = L"");
bool ReadInstanceBool(IQorTaskInstance* instance, const wchar_t* name, bool absent);
