// MatchPathPattern: whether a trigger's path pattern accepts an affected path.
#pragma once
#include "CString.h"

class ActionData;

// An empty pattern accepts every path. Otherwise both are compared ignoring case, each without
// the vault's root folder path in front; "%" stands for any run of characters, the literal
// after it is matched at its first occurrence, and the last literal must end the path. A root
// that cannot be read rejects every non-empty pattern. The context supplies the vault.
bool MatchPathPattern(const CString& pattern, const CString& path, ActionData& data);
