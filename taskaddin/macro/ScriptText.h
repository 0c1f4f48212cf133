// The texts that the macro builder puts into a macro: VBA string literal bodies and task values.
#pragma once
#include <string>
#include <windows.h>
#include <oaidl.h>

// The body of a VBA string literal for text, to stand between double quotes that the
// template already has. Characters below 256 stay as they are (double quotes too); each run
// of other characters leaves the literal as ChrW(code) terms joined by " & ". When such terms
// were written, lines are continued ("_" CR LF) after a joining " & " every 100 characters or
// so, since the macro editor refuses very long lines.
std::wstring VbaStringLiteral(const std::wstring& text);

// The text of a task value: integers "%d", floating point "%f", dates in the user's locale,
// texts as they are, booleans "True" or "False", anything else empty.
std::wstring VariantToText(const VARIANT& value);
