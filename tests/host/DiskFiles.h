// Whole-file reading and writing for the test vault's local copies.
#pragma once
#include <string>

namespace testhost {

// Both raise HostFault with the system's code when the file cannot be written or read.
void WriteBytes(const std::wstring& path, const std::string& content);
std::string ReadBytes(const std::wstring& path);

} // namespace testhost
