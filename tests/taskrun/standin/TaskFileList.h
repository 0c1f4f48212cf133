// A stand-in for the task file list while it has not landed: records what the document sinks register.
#pragma once
#include <string>
#include <vector>

class TaskFileList {
public:
    struct Registered {
        std::wstring path;
        std::wstring label;
        bool printed;
    };
    void RegisterOutput(const std::wstring& path, const std::wstring& label) { registered.push_back({path, label, false}); }
    void RegisterPrintedDocument(const std::wstring& path, const std::wstring& label)
    {
        registered.push_back({path, label, true});
    }
    std::vector<Registered> registered;
};
