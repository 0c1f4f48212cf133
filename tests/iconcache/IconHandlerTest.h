// The test icon handler's class identifier and what it leaves in the process's environment.
#pragma once
#include <windows.h>

// {5E2B7C41-9D3A-4F60-8B1E-2C4D6F8A0B13}
const CLSID CLSID_TestIconHandler = {0x5e2b7c41, 0x9d3a, 0x4f60, {0x8b, 0x1e, 0x2c, 0x4d, 0x6f, 0x8a, 0x0b, 0x13}};
#define TEST_ICON_HANDLER_ID L"{5E2B7C41-9D3A-4F60-8B1E-2C4D6F8A0B13}"

// The current folder when the handler's library was loaded.
#define HANDLER_FOLDER_VARIABLE L"DVTEST_HANDLER_FOLDER"
// "none" when the class object was asked for on a thread without COM, else "com".
#define HANDLER_APARTMENT_VARIABLE L"DVTEST_HANDLER_APARTMENT"
// The last file whose icon location was asked for.
#define HANDLER_FILE_VARIABLE L"DVTEST_HANDLER_FILE"
