// Times the task file list over 100, 1,000 and 10,000 files of the test vault host, each with one reference:
// collecting a folder's files with their local copies, referenced versions and latest versions, writing
// and reading the selection and output XML lists, registering one output per file with its duplicate check,
// and adding the outputs to the vault with their check-in.
#include <windows.h>
#include "BenchClock.h"
#include "DiskFiles.h"
#include <wrl/client.h>
#include <algorithm>
#include <cstdio>
#include <string>
#include "QorHost.h"
#include "QorHostTypeLib.h"
#include "TestHost.h"
#include "TypedSafeArray.h"
#include "macro/TaskScriptContext.h"
#include "run/TaskFileList.h"

using Microsoft::WRL::ComPtr;

namespace {

// At most this many repeats, and none more once a size has taken this long.
const int kRepeats = 3;
const double kEnoughSeconds = 60;

enum Step { Collect, SelectionList, Register, OutputList, AddOutputs, StepCount };
const char* const kStepNames[StepCount] = {"collect files with references", "write and read the selection list",
                                           "register outputs, each twice", "write and read the output list",
                                           "add outputs to the vault, check in"};

// The output a file's macro would make in the repeat's own output folder.
std::wstring OutputPath(const std::wstring& folder, const TaskFileRecord& file)
{
    return folder + L"\\" + file.path.substr(file.path.find_last_of(L'\\') + 1) + L".pdf";
}

// The best time of each step over the repeats, in seconds per file; false when a step loses files or outputs.
bool Measure(int count, double (&perFile)[StepCount])
{
    testhost::TempFolder root;
    testhost::TestHost host(root.Path());
    testhost::TaskRecord& setup = host.AddTask(L"Task");
    testhost::TaskRecord& instanceRecord = host.AddTaskInstance(setup);
    instanceRecord.values[L"SourceRefs"] = testhost::HostVariant::Int(1);
    ComPtr<IQorTaskInstance> instance;
    if (FAILED(host.TaskInstanceObject(instanceRecord).As(&instance)))
        return false;
    ComPtr<IQorVault> vault = host.Vault();

    testhost::VaultModel& model = host.Model();
    const long parts = model.AddFolder(testhost::VaultModel::RootFolderId, L"Parts");
    std::vector<long> ids;
    for (int i = 0; i < count; ++i)
        ids.push_back(model.AddFile(parts, L"part" + std::to_wstring(i) + L".dvxprt", "data"));
    for (int i = 0; i < count; ++i)
        model.references.push_back({ids[i], ids[(i + 1) % count], parts});

    TypedSafeArray<CommandFileRecord> items(1);
    items[0].folderId = testhost::VaultModel::RootFolderId;
    items[0].objectKind = QorObject_Folder;
    items[0].path = SysAllocString((root.Path() + L"\\Parts").c_str());
    items[0].secondText = SysAllocString(L"");

    std::fill(perFile, perFile + StepCount, 1e9);
    const double end = Now() + kEnoughSeconds;
    for (int repeat = 0; repeat < kRepeats && (repeat == 0 || Now() < end); ++repeat) {
        // Each repeat's outputs are new to the vault.
        const std::wstring outName = L"Out" + std::to_wstring(repeat);
        const long out = model.AddFolder(testhost::VaultModel::RootFolderId, outName);
        const std::wstring outFolder = root.Path() + L"\\" + outName;
        TaskFileList list;
        TaskScriptContext context;
        if (FAILED(list.Init(vault.Get(), 2, false)))
            return false;
        try {
            context.Init(vault.Get(), instance.Get(), L"");
        } catch (...) {
            return false;
        }
        TaskSourceFiles files;
        std::vector<TaskFileRecord> selection, outputs;
        double took[StepCount];
        double start = Now();
        const auto lap = [&](Step step) {
            const double now = Now();
            took[step] = now - start;
            start = now;
        };
        try {
            list.CollectFiles(vault.Get(), instance.Get(), items.Array(), files, true);
        } catch (...) {
            return false;
        }
        lap(Collect);
        if (FAILED(list.WriteList(instance.Get(), 2, &files)) || FAILED(list.ReadList(instance.Get(), selection, false)))
            return false;
        lap(SelectionList);
        for (int twice = 0; twice < 2; ++twice) {
            for (const auto& file : files) {
                list.SetCurrentSource(file.get());
                list.RegisterOutput(OutputPath(outFolder, *file), L"Sheet1");
            }
        }
        lap(Register);
        if (FAILED(list.WriteList(instance.Get(), 2, nullptr)) || FAILED(list.ReadList(instance.Get(), outputs, true)))
            return false;
        lap(OutputList);
        // What the CAD application saves, not timed.
        try {
            for (const auto& file : files)
                testhost::WriteBytes(OutputPath(outFolder, *file), "output");
        } catch (...) {
            return false;
        }
        start = Now();
        if (FAILED(list.AddOutputsToVault(vault.Get(), instance.Get(), context)))
            return false;
        lap(AddOutputs);
        if (static_cast<int>(files.size()) != count || static_cast<int>(selection.size()) != count ||
            static_cast<int>(list.Records().size()) != count || static_cast<int>(outputs.size()) != count ||
            static_cast<int>(model.FileIds(out).size()) != count ||
            std::any_of(list.Records().begin(), list.Records().end(),
                        [](const TaskFileRecord& r) { return !r.toCheckIn || r.fileId == 0; }))
            return false;
        for (int step = 0; step < StepCount; ++step)
            perFile[step] = std::min(perFile[step], took[step] / count);
    }
    printf("%d files, one reference each:\n", count);
    for (int step = 0; step < StepCount; ++step)
        printf("  %-36s %8.2f us per file\n", kStepNames[step], 1e6 * perFile[step]);
    return true;
}

}  // namespace

int main()
{
    if (FAILED(CoInitialize(nullptr)) || FAILED(RegisterQorHostTypeLib()))
        return 1;
    const int sizes[3] = {100, 1000, 10000};
    double perFile[3][StepCount];
    for (int i = 0; i < 3; ++i) {
        if (!Measure(sizes[i], perFile[i])) {
            printf("%d files: a step lost files\n", sizes[i]);
            return 1;
        }
    }
    printf("growth, per file at 10000 / at 1000 (at most 1.2):");
    for (int step = 0; step < StepCount; ++step)
        printf("%s %s %.2f", step ? "," : "", kStepNames[step], perFile[2][step] / perFile[1][step]);
    printf("\n");
    CoUninitialize();
    return 0;
}
