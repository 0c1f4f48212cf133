// The texts of section "TS": a numeric id and the English default that a language file may replace.
#pragma once
#include "CString.h"

CString TsText(int id, const wchar_t* defaultText);
