// TaskFileRecord: one file of a task, a source to process or an output the run produced.
#pragma once
#include <string>

struct TaskFileRecord {
    std::wstring path;           // local path; empty for a printed-document record
    std::wstring revision;       // source: revision of its version (data card update)
    std::wstring workflowState;  // source: workflow state of its version (data card update)
    std::wstring label;          // output: configuration or sheet label
    std::wstring extra;          // printed document: the path of the document that was printed
    int fileId = 0;              // vault file id, 0 = not in the vault
    int folderId = 0;
    int version = 0;
    int latestVersion = -1;      // -1 until read from the vault
    std::wstring configuration;  // source: configuration named by the command
    bool toCheckIn = false;      // in the vault and checked in at the end of the run
    bool isLogFile = false;
    bool isNative = false;       // extension "dvxprt", "dvxasm" or "dvxdrw"
    bool isPrintedDocument = false;
    bool underVaultRoot = false;
    TaskFileRecord* source = nullptr;  // output: the source whose macro produced it (not owned)
};
