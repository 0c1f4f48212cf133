// The parts of the demo program, each in its own file; each prints what it did and returns 0 on success.
#pragma once
#include <string>

int RunTaskDemo();
// Vell: actions stored in the vault's dictionary run on check-ins and on a menu command.
int RunVellDemo();
// Vell: an action made in the administration dialog and its editors, saved with OK and run.
int RunVellAdminDemo();

// Prints one line of the demo's output.
void Print(const std::wstring& text);
// A result code as 0x%08lX.
std::wstring Hex(long code);
