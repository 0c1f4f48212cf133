// CQorVersion: one version of a file of the test vault (IQorVersion): who made it and when.
#include <atomic>
#include "DispatchStub.h"
#include "HostObjects.h"

namespace testhost {

namespace {

class CQorVersion final : public DispatchStub<IQorVersion> {
public:
    CQorVersion(std::shared_ptr<HostState> host, long fileId, long number)
        : m_host(std::move(host)), m_fileId(fileId), m_number(number)
    {
    }

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID riid, void** out) override;
    STDMETHODIMP_(ULONG) AddRef() override { return ++m_refs; }
    STDMETHODIMP_(ULONG) Release() override;

    // IQorVersion
    STDMETHODIMP GetUser(IQorUser** user) override;
    STDMETHODIMP GetDate(VARIANT* date) override;

private:
    ~CQorVersion() = default;
    VersionRecord& Version();

    std::atomic<ULONG> m_refs{1};
    std::shared_ptr<HostState> m_host;
    long m_fileId;
    long m_number;
};

VersionRecord& CQorVersion::Version()
{
    FileRecord& file = m_host->model.File(m_fileId);
    if (m_number < 1 || m_number > static_cast<long>(file.versions.size()))
        Fail(E_FAIL, L"The file " + file.name + L" has no version " + ArgNumber(m_number) + L".");
    return file.versions[m_number - 1];
}

HRESULT CQorVersion::QueryInterface(REFIID riid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) || IsEqualIID(riid, IID_IQorVersion))
        *out = static_cast<IQorVersion*>(this);
    else
        return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

ULONG CQorVersion::Release()
{
    ULONG refs = --m_refs;
    if (refs == 0)
        delete this;
    return refs;
}

HRESULT CQorVersion::GetUser(IQorUser** user)
{
    ResetOut(user);
    return m_host->Run(L"IQorVersion::GetUser", Args(), [&] {
        RequireOut(user);
        long userId = Version().userId;
        if (!m_host->model.FindUser(userId))
            Fail(E_FAIL, L"The version's user no longer exists.");
        *user = NewUser(m_host, userId);
        return S_OK;
    });
}

HRESULT CQorVersion::GetDate(VARIANT* date)
{
    ResetOut(date);
    return m_host->Run(L"IQorVersion::GetDate", Args(), [&] {
        RequireOut(date);
        date->vt = VT_DATE;
        date->date = Version().date;
        return S_OK;
    });
}

} // namespace

IQorVersion* NewVersion(std::shared_ptr<HostState> host, long fileId, long versionNumber)
{
    return new CQorVersion(std::move(host), fileId, versionNumber);
}

} // namespace testhost
