// The description both add-ins give the host: name, company, description text, version and required host.
#pragma once
#include <string>
#include "QorHost.h"

// "Version 2018, SP1, Build 65".
std::wstring AddInVersionText();

// Fills the host's add-in information with the name, "Dravex Corporation", the description and the version
// numbers. The host frees the three texts; when one cannot be made, none is left and E_OUTOFMEMORY returned.
HRESULT DescribeAddInTo(QorAddInInfo& info, const wchar_t* name, const std::wstring& description);
