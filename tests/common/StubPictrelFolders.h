// The stand-in Pictrel.dll builds, each in a folder of its own below the test program's folder.
#pragma once
#include <windows.h>
#include <string>
#include "ModulePath.h"
#include "StubPictrel.h"

// The folder of a stand-in build ("stub_full" or "stub_partial"), without a final backslash.
inline std::wstring StubFolder(const wchar_t* name)
{
    return std::wstring(GetPathBesideModule(name).c_str());
}

// The last call that the stand-in loaded from the folder recorded; null when it is not loaded.
inline const StubPictrelCall* StubLastCall(const std::wstring& folder)
{
    HMODULE stub = GetModuleHandleW((folder + L"\\Pictrel.dll").c_str());
    auto last = stub ? reinterpret_cast<StubPictrelLastCallFunc>(
                           reinterpret_cast<void*>(GetProcAddress(stub, "StubPictrelLastCall")))
                     : nullptr;
    return last ? last() : nullptr;
}
