// The simulated application's call log as the tests read it.
#pragma once
#include <string>
#include <vector>

// The lines of the call log in folder dir (without line ends); none when there is no log.
std::vector<std::wstring> ReadSimLog(const std::wstring& dir);
// How many lines of that log begin with prefix.
int CountSimLogLines(const std::wstring& dir, const std::wstring& prefix);
