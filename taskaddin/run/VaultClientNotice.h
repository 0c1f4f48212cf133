// The vault client's named pipe, on which the task run announces output files it is about to replace.
#pragma once

// The pipe (local namespace) and the mutex that serialises its use among processes.
extern const wchar_t VaultClientPipeName[];
extern const wchar_t VaultClientMutexName[];

// How long a notice waits for the mutex, for its write and for the client's reply.
constexpr unsigned long VaultClientWaitMs = 5000;
