// The tree-list library's module: its instance handle and the count of live objects and server locks.
#pragma once
#include <windows.h>

namespace TreeListModule {
extern HINSTANCE instance;
void Lock();
void Unlock();
bool Locked();
}
