// A stand-in for the vault client's end of its named pipe: records each notice, answers or stays silent.
#pragma once
#include <windows.h>
#include <atomic>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>
#include "run/VaultClientNotice.h"

class ClientPipeServer {
public:
    struct Notice {
        int code = 0;
        std::wstring path;
        size_t bytes = 0;
    };

    // reply: whether each notice gets an answer (a client that never answers keeps silent).
    explicit ClientPipeServer(bool reply = true) : m_reply(reply)
    {
        m_listening = NewInstance();
        m_thread = std::thread([this] { Serve(); });
    }
    ClientPipeServer(const ClientPipeServer&) = delete;
    ClientPipeServer& operator=(const ClientPipeServer&) = delete;
    ~ClientPipeServer()
    {
        m_stop = true;
        // A connection of our own wakes a server waiting for a client.
        HANDLE wake = CreateFileW(VaultClientPipeName, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0,
                                  nullptr);
        m_thread.join();
        if (wake != INVALID_HANDLE_VALUE)
            CloseHandle(wake);
        if (m_listening != INVALID_HANDLE_VALUE)
            CloseHandle(m_listening);
        for (HANDLE held : m_unanswered)
            CloseHandle(held);
    }

    // The notices whose path begins with prefix: other test programs of the same Wine prefix may
    // notify the same pipe while this one runs.
    std::vector<Notice> Notices(const std::wstring& prefix)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<Notice> mine;
        for (const Notice& notice : m_notices)
            if (notice.path.compare(0, prefix.size(), prefix) == 0)
                mine.push_back(notice);
        return mine;
    }

private:
    static HANDLE NewInstance()
    {
        return CreateNamedPipeW(VaultClientPipeName, PIPE_ACCESS_DUPLEX,
                                PIPE_TYPE_MESSAGE | PIPE_READMODE_MESSAGE | PIPE_WAIT, PIPE_UNLIMITED_INSTANCES, 1024,
                                1024, 0, nullptr);
    }

    void Serve()
    {
        while (!m_stop) {
            HANDLE current = m_listening;
            // The next instance listens before this one is served, so no notice finds the pipe busy.
            if (!ConnectNamedPipe(current, nullptr) && GetLastError() != ERROR_PIPE_CONNECTED)
                break;
            m_listening = NewInstance();
            if (m_stop) {
                CloseHandle(current);
                break;
            }
            char buffer[1024];
            DWORD read = 0;
            if (ReadFile(current, buffer, sizeof buffer, &read, nullptr) && read >= 4) {
                Notice notice;
                std::memcpy(&notice.code, buffer, 4);
                notice.path.assign(reinterpret_cast<const wchar_t*>(buffer + 4), (read - 4) / 2);
                if (!notice.path.empty() && notice.path.back() == L'\0')
                    notice.path.pop_back();
                notice.bytes = read;
                std::lock_guard<std::mutex> lock(m_mutex);
                m_notices.push_back(notice);
            }
            if (!m_reply) {
                // Kept open without a word: the client waits for a reply that never comes.
                m_unanswered.push_back(current);
                continue;
            }
            DWORD written = 0;
            WriteFile(current, "ok", 2, &written, nullptr);
            FlushFileBuffers(current);
            DisconnectNamedPipe(current);
            CloseHandle(current);
        }
    }

    bool m_reply;
    std::atomic<bool> m_stop{false};
    HANDLE m_listening = INVALID_HANDLE_VALUE;
    std::thread m_thread;
    std::mutex m_mutex;
    std::vector<Notice> m_notices;
    std::vector<HANDLE> m_unanswered;
};
