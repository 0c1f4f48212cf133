// TestHost: making the host's objects for tests and reading back what the add-ins did.
#include "TestHost.h"
#include <shellapi.h>
#include "HostObjects.h"

namespace testhost {

namespace {

// Takes over the one reference of a new object. (mingw-w64's ComPtr::Attach adds a reference of its
// own, unlike the platform's, so it is not used.)
template <class T>
Microsoft::WRL::ComPtr<T> Adopt(T* object)
{
    Microsoft::WRL::ComPtr<T> owner;
    *owner.ReleaseAndGetAddressOf() = object;
    return owner;
}

} // namespace

TestHost::TestHost(const std::wstring& rootPath) : m_state(std::make_shared<HostState>(rootPath)) {}

Microsoft::WRL::ComPtr<IQorVault> TestHost::Vault()
{
    return Adopt<IQorVault>(NewVault(m_state));
}

Microsoft::WRL::ComPtr<IQorCommandRegistrar> TestHost::Registrar()
{
    return Adopt<IQorCommandRegistrar>(NewRegistrar(m_state));
}

TaskRecord& TestHost::AddTask(const std::wstring& name)
{
    m_state->tasks.push_back(std::make_unique<TaskRecord>());
    m_state->tasks.back()->name = name;
    wchar_t id[48];
    swprintf(id, 48, L"{00000000-0000-0000-0000-%012u}", static_cast<unsigned>(m_state->tasks.size()));
    m_state->tasks.back()->instanceId = id;
    return *m_state->tasks.back();
}

TaskRecord& TestHost::AddTaskInstance(const TaskRecord& setup)
{
    TaskRecord& instance = AddTask(setup.name);
    instance.values = setup.values;
    return instance;
}

Microsoft::WRL::ComPtr<IDispatch> TestHost::TaskSetupObject(TaskRecord& task)
{
    return Adopt<IDispatch>(NewTaskProperties(m_state, &task));
}

Microsoft::WRL::ComPtr<IDispatch> TestHost::TaskInstanceObject(TaskRecord& task)
{
    return Adopt<IDispatch>(NewTaskInstance(m_state, &task));
}

std::vector<HookRegistration> TestHost::Hooks() const
{
    std::vector<HookRegistration> hooks;
    for (const Registration& registration : m_state->registrations)
        if (registration.isHook)
            hooks.push_back(registration.hook);
    return hooks;
}

std::vector<MenuCommandRegistration> TestHost::MenuCommands() const
{
    std::vector<MenuCommandRegistration> commands;
    for (const Registration& registration : m_state->registrations)
        if (!registration.isHook)
            commands.push_back(registration.menuCommand);
    return commands;
}

TempFolder::TempFolder()
{
    wchar_t base[MAX_PATH];
    DWORD length = GetTempPathW(MAX_PATH, base);
    if (length == 0 || length >= MAX_PATH)
        Fail(HRESULT_FROM_WIN32(GetLastError()), L"No temporary folder.");
    for (unsigned attempt = 0;; ++attempt) {
        wchar_t name[64];
        swprintf(name, 64, L"vault-%lu-%lu-%u", GetCurrentProcessId(), GetTickCount(), attempt);
        std::wstring path = std::wstring(base) + name;
        if (CreateDirectoryW(path.c_str(), nullptr)) {
            m_path = path;
            return;
        }
        if (GetLastError() != ERROR_ALREADY_EXISTS || attempt > 100)
            Fail(HRESULT_FROM_WIN32(GetLastError()), L"Cannot create a temporary folder in " + std::wstring(base));
    }
}

TempFolder::~TempFolder()
{
    // The shell's delete takes a list of paths ending in two nulls.
    std::wstring from = m_path;
    from.push_back(L'\0');
    SHFILEOPSTRUCTW operation = {};
    operation.wFunc = FO_DELETE;
    operation.pFrom = from.c_str();
    operation.fFlags = FOF_NOCONFIRMATION | FOF_NOERRORUI | FOF_SILENT;
    SHFileOperationW(&operation);
}

} // namespace testhost
