// The parts of the demo program, each in its own file; each prints what it did and returns 0 on success.
#pragma once

int RunTaskDemo();
// Vell: actions stored in the vault's dictionary run on check-ins and on a menu command.
int RunVellDemo();
