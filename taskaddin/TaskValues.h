// Task values: reading and writing the named VARIANTs of a task's setup object or instance, and the
// conversions every reader applies to what it got.
#pragma once
#include <windows.h>
#include <oaidl.h>
#include <string>

// Reads the task value `name` from the task object: its setup object (IQorTaskProperties) or, when it is
// none, its instance (IQorTaskInstance). `value` is cleared first. True when the value was read, false when
// the host holds none of that name. Raises the COM failure E_POINTER for a null object or one that is
// neither, and the host's failure for a failed query or read.
bool GetTaskValue(IUnknown* taskObject, const wchar_t* name, VARIANT* value);

// Writes a copy of `value` under `name` on the task object chosen as by GetTaskValue; raises as it does.
void SetTaskValue(IUnknown* taskObject, const wchar_t* name, const VARIANT& value);

// The typed forms of the two accessors, as the conversion pages use them: a read gives false and leaves
// `value` when absent, else the value converted as below; a write stores VT_I4 or VT_BSTR. They raise as
// GetTaskValue and SetTaskValue do, and a failed conversion raises its code.
bool GetTaskInteger(IUnknown* taskObject, const wchar_t* name, LONG& value);
bool GetTaskText(IUnknown* taskObject, const wchar_t* name, std::wstring& value);
bool GetTaskBoolean(IUnknown* taskObject, const wchar_t* name, bool& value);
void SetTaskInteger(IUnknown* taskObject, const wchar_t* name, LONG value);
void SetTaskText(IUnknown* taskObject, const wchar_t* name, const std::wstring& value);

// The conversion on read: a value of the wanted type is used as it is; any other is changed with
// VariantChangeType, and a failing change raises the COM failure of its code.
std::wstring TaskValueText(const VARIANT& value);
LONG TaskValueInteger(const VARIANT& value);
float TaskValueFloat(const VARIANT& value);
// VT_BOOL: true when non-zero; any other type is changed to VT_BOOL and is true only when that gives -1.
bool TaskValueBoolean(const VARIANT& value);
// The boolean word of the VARIANT whatever its type, true when non-zero: how "__menucmd_display" and
// "__printer_showprintdlg" are read.
bool TaskValueBooleanWord(const VARIANT& value);
