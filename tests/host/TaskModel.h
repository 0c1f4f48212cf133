// TaskRecord: one task of the test host, as its setup object or as an instance: named values and
// everything the add-in hands over (pages, menu commands, states, progress).
#pragma once
#include <windows.h>
#include <wrl/client.h>
#include <map>
#include <string>
#include <vector>
#include "HostVariant.h"

namespace testhost {

struct TaskPage {
    std::wstring caption;
    long window = 0;
    Microsoft::WRL::ComPtr<IUnknown> callback;  // the host keeps the add-in's reference while the task lives
};

struct TaskMenuCommand {
    long commandId = 0;
    std::wstring caption;
    long flags = 0;
    std::wstring statusText;
};

struct TaskResultFile {
    long fileId = 0;
    long constantOne = 0;
    long folderId = 0;
    long version = 0;
};

struct TaskStateReport {
    long state = 0;
    long code = 0;
    bool hasMessage = false;  // false for a null message
    std::wstring message;
    bool hasResults = false;  // true when a result array came with the state
    std::vector<TaskResultFile> results;
};

struct TaskProgress {
    long position = 0;
    std::wstring text;
};

struct TaskRecord {
    std::wstring name;
    std::map<std::wstring, HostVariant> values;  // names as written, compared exactly
    std::map<long, HostVariant> valuesById;
    // Instance variables read by IQorTaskInstance::GetVariable: by number ("{#n}") and by name.
    std::map<long, HostVariant> numberedVariables;
    std::map<std::wstring, HostVariant> namedVariables;
    std::wstring instanceId;  // a GUID text, one per task of the host

    // Set by the add-in on the setup object.
    long options = 0;
    bool pagesSet = false;
    std::vector<TaskPage> pages;
    bool menuCommandsSet = false;
    std::vector<TaskMenuCommand> menuCommands;

    // The instance's state and what the add-in reported.
    long state = 3;  // running
    std::vector<TaskStateReport> stateReports;
    long progressTotal = -1;  // -1 until StartProgress
    std::wstring progressFirstPath;
    std::vector<TaskProgress> progress;

    // A value by name, or null when the task does not hold it.
    const HostVariant* Value(const std::wstring& valueName) const
    {
        auto it = values.find(valueName);
        return it == values.end() ? nullptr : &it->second;
    }
};

} // namespace testhost
