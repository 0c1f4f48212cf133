// TaskFileList::NotifyClient: one message to the vault client over its named pipe.
#include "run/VaultClientNotice.h"
#include <windows.h>
#include <cstring>
#include <vector>
#include "run/TaskFileList.h"
#include "UniqueHandle.h"

// Both names are fixed parts of the protocol: every process that talks to the client must use the
// same two, or the mutex no longer keeps their messages apart.
const wchar_t VaultClientPipeName[] = L"\\\\.\\pipe\\QorVaultClient-{6f1d2a48-93c5-4e07-b0a4-57c2e8d9f316}";
const wchar_t VaultClientMutexName[] = L"QorVaultClientPipe-{b2e47c90-1d3a-4f68-8c25-a9e0d7f4b531}";

namespace {

// One overlapped read or write on the pipe, given up (and cancelled) after the wait.
bool Transfer(HANDLE pipe, bool write, void* buffer, DWORD size)
{
    KernelHandle done(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    if (!done)
        return false;
    OVERLAPPED overlapped{};
    overlapped.hEvent = done.get();
    DWORD moved = 0;
    // The byte count pointer is null because the operation is overlapped; the count comes from
    // GetOverlappedResult.
    const BOOL started = write ? WriteFile(pipe, buffer, size, nullptr, &overlapped)
                               : ReadFile(pipe, buffer, size, nullptr, &overlapped);
    // A pending operation has started normally, and ERROR_MORE_DATA means that a message larger
    // than the buffer has arrived, which still counts as a reply.
    if (!started && GetLastError() != ERROR_IO_PENDING && GetLastError() != ERROR_MORE_DATA)
        return false;
    if (WaitForSingleObject(done.get(), VaultClientWaitMs) != WAIT_OBJECT_0) {
        CancelIo(pipe);
        // The OVERLAPPED and its event are local, so the function must wait until the cancelled
        // operation has really ended; otherwise the system could write to them after the return.
        GetOverlappedResult(pipe, &overlapped, &moved, TRUE);
        return false;
    }
    return GetOverlappedResult(pipe, &overlapped, &moved, FALSE) || GetLastError() == ERROR_MORE_DATA;
}

// The mutex, owned; creation refused with ERROR_ACCESS_DENIED is tried again until the wait ends.
KernelHandle TakeMutex()
{
    const ULONGLONG deadline = GetTickCount64() + VaultClientWaitMs;
    KernelHandle mutex;
    for (;;) {
        // The mutex is created without an owner, because the initial-owner flag has no effect on
        // one that already exists; ownership comes from the wait below.
        mutex.reset(CreateMutexW(nullptr, FALSE, VaultClientMutexName));
        if (mutex || GetLastError() != ERROR_ACCESS_DENIED || GetTickCount64() >= deadline)
            break;
        Sleep(10);
    }
    if (!mutex)
        return mutex;
    const DWORD wait = WaitForSingleObject(mutex.get(), VaultClientWaitMs);
    // An abandoned mutex is owned as well: its last holder ended without releasing it.
    if (wait != WAIT_OBJECT_0 && wait != WAIT_ABANDONED)
        mutex.reset();
    return mutex;
}

}  // namespace

void TaskFileList::NotifyClient(int code, const std::wstring& path)
{
    // Message: int32 code, the path in UTF-16 (at most 260 characters), a terminating NUL.
    const size_t length = path.size() < 260 ? path.size() : 260;
    // A path of 10 characters gives 4 + 2 * 11 = 26 bytes. The zero fill supplies the terminating
    // NUL, which is not copied.
    std::vector<char> message(4 + 2 * (length + 1), 0);
    const INT32 code32 = code;
    std::memcpy(message.data(), &code32, 4);
    std::memcpy(message.data() + 4, path.data(), 2 * length);

    // Without the mutex the notice is dropped silently, and the caller is not told.
    const KernelHandle mutex = TakeMutex();
    if (!mutex)
        return;
    {
        const KernelHandle pipe(CreateFileW(VaultClientPipeName, GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                            OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr));
        if (pipe) {
            DWORD mode = PIPE_READMODE_MESSAGE;
            SetNamedPipeHandleState(pipe.get(), &mode, nullptr, nullptr);
            if (Transfer(pipe.get(), true, message.data(), static_cast<DWORD>(message.size()))) {
                char reply[256];
                // The reply's content is not used; the read only makes the run wait until the
                // client has answered or the time is up.
                Transfer(pipe.get(), false, reply, sizeof reply);
            }
        }
    }
    // The block above has closed the pipe by now, so the next owner of the mutex does not meet
    // this connection.
    ReleaseMutex(mutex.get());
}
