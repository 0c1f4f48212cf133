// The simulator's folder and its call log, one line per call, event and request, which the tests read.
#pragma once
#include <string>

// SIMCAD_DIR_VARIABLE, else %TEMP%\DravexaSim; created when missing.
std::wstring SimDir();
// Appends one line (UTF-8, CR LF) to the call log; the file is opened for each line so that readers see it at once.
void SimLog(const std::wstring& line);
