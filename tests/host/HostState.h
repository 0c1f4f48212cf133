// HostState: what every object of one test vault host shares (the vault, its tasks, the registrations,
// the call log and the injected failures), and the boundary every host method runs through.
#pragma once
#include <windows.h>
#include <oleauto.h>
#include <deque>
#include <memory>
#include <new>
#include <string>
#include <tuple>
#include <vector>
#include "CallLog.h"
#include "FailureTable.h"
#include "HostFault.h"
#include "HostText.h"
#include "HostVariant.h"
#include "TaskModel.h"
#include "VaultModel.h"

namespace testhost {

struct HookRegistration {
    long type = 0;
    long flags = 0;
};

struct MenuCommandRegistration {
    long menuId = 0;
    std::wstring menuText;
    long flags = 0;
    std::wstring secondText;
    std::wstring thirdText;
    long reserved1 = 0;
    long reserved2 = 0;
};

// Either kind of registration, in the order the add-in made them.
struct Registration {
    bool isHook = false;
    HookRegistration hook;
    MenuCommandRegistration menuCommand;
};

class HostState {
public:
    explicit HostState(std::wstring rootPath) : model(std::move(rootPath)) {}

    // Runs one host method: records the call with its key arguments, answers an injected failure
    // instead of running the body, turns every exception into a result code, and leaves the thread's
    // error information as a host does: a description on failure, nothing on success.
    template <class... A, class Body>
    HRESULT Run(const wchar_t* method, const std::tuple<A&...>& args, Body&& body) noexcept
    {
        HRESULT hr = S_OK;
        std::wstring description;
        try {
            const std::vector<std::wstring> texts =
                std::apply([](const A&... a) { return std::vector<std::wstring>{ArgOf(a)...}; }, args);
            calls.Record(method, texts);
            if (failures.Take(method, texts, hr))
                description = std::wstring(L"Injected failure of ") + method + L".";
            else
                hr = body();
        } catch (const HostFault& fault) {
            hr = fault.code();
            description = fault.description();
        } catch (const std::bad_alloc&) {
            hr = E_OUTOFMEMORY;
        } catch (...) {
            hr = E_UNEXPECTED;
        }
        ReportResult(method, hr, description);
        return hr;
    }

    // Leaves the thread's error information after a host method: a description (or a generic text
    // when it is empty) with the method as its source on failure, none on success.
    static void ReportResult(const wchar_t* method, HRESULT hr, const std::wstring& description) noexcept;

    VaultModel model;
    std::vector<std::unique_ptr<TaskRecord>> tasks;
    // What the "user" picks in the vault's browse dialogs, one answer per call in order; with no
    // answer left (or a 0 folder id, or no list) the dialog counts as cancelled.
    std::deque<long> browseFolderAnswers;
    std::deque<std::vector<std::wstring>> browseFilesAnswers;
    std::vector<Registration> registrations;
    CallLog calls;
    FailureTable failures;

private:
    static std::wstring ArgOf(long value) { return ArgNumber(value); }
    static std::wstring ArgOf(int value) { return ArgNumber(value); }
    static std::wstring ArgOf(short value) { return ArgNumber(value); }
    static std::wstring ArgOf(double value) { return std::to_wstring(value); }
    static std::wstring ArgOf(wchar_t* text) { return ArgText(text); }
    static std::wstring ArgOf(const wchar_t* text) { return ArgText(text); }
    static std::wstring ArgOf(const VARIANT& value) { return HostVariant::Describe(value); }
};

// Arguments for HostState::Run, held by reference: building them cannot fail.
template <class... A>
std::tuple<A&...> Args(A&... args)
{
    return std::tuple<A&...>(args...);
}

} // namespace testhost
