// CQorPosition: a place in one of the test host's lists (IQorPosition), advanced by the GetNext...
// method of the list's owner.
#include <atomic>
#include "DispatchStub.h"
#include "HostObjects.h"

namespace testhost {

namespace {

// Answered only by positions of this host, so that a GetNext... can find the list behind one.
const IID IID_TestHostPosition = {0x5f4c2a1e, 0x8b3d, 0x4e6f, {0x9a, 0x21, 0x7c, 0x0e, 0x3b, 0x44, 0xd1, 0x58}};

class CQorPosition final : public DispatchStub<IQorPosition> {
public:
    CQorPosition(std::shared_ptr<HostState> host, std::wstring kind, std::vector<long> items, IsNullAnswer answer)
        : m_host(std::move(host)), m_kind(std::move(kind)), m_items(std::move(items)), m_answer(answer)
    {
    }

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID riid, void** out) override;
    STDMETHODIMP_(ULONG) AddRef() override { return ++m_refs; }
    STDMETHODIMP_(ULONG) Release() override;

    // IQorPosition
    STDMETHODIMP IsNull(VARIANT_BOOL* atEnd) override;

    bool Next(const wchar_t* kind, long& item);

private:
    ~CQorPosition() = default;

    std::atomic<ULONG> m_refs{1};
    std::shared_ptr<HostState> m_host;
    std::wstring m_kind;
    std::vector<long> m_items;
    size_t m_next = 0;
    IsNullAnswer m_answer;
};

HRESULT CQorPosition::QueryInterface(REFIID riid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) || IsEqualIID(riid, IID_IQorPosition) ||
        IsEqualIID(riid, IID_TestHostPosition))
        *out = static_cast<IQorPosition*>(this);
    else
        return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

ULONG CQorPosition::Release()
{
    ULONG refs = --m_refs;
    if (refs == 0)
        delete this;
    return refs;
}

HRESULT CQorPosition::IsNull(VARIANT_BOOL* atEnd)
{
    ResetOut(atEnd);
    return m_host->Run(L"IQorPosition::IsNull", Args(), [&] {
        RequireOut(atEnd);
        bool end = m_next >= m_items.size();
        *atEnd = end ? VARIANT_TRUE : VARIANT_FALSE;
        if (m_answer == IsNullAnswer::FalseWhileItems)
            return end ? S_OK : S_FALSE;
        return end ? S_FALSE : S_OK;
    });
}

bool CQorPosition::Next(const wchar_t* kind, long& item)
{
    if (m_kind != kind)
        Fail(E_INVALIDARG, L"A position over " + m_kind + L" was given where one over " + kind + L" belongs.");
    if (m_next >= m_items.size())
        return false;
    item = m_items[m_next++];
    return true;
}

} // namespace

IQorPosition* NewPosition(std::shared_ptr<HostState> host, std::wstring kind, std::vector<long> items,
                          IsNullAnswer answer)
{
    return new CQorPosition(std::move(host), std::move(kind), std::move(items), answer);
}

bool NextPositionItem(IQorPosition* position, const wchar_t* kind, long& item)
{
    IQorPosition* own = nullptr;
    if (!position || FAILED(position->QueryInterface(IID_TestHostPosition, reinterpret_cast<void**>(&own))))
        Fail(E_INVALIDARG, L"The position was not made by this host.");
    bool found = false;
    try {
        found = static_cast<CQorPosition*>(own)->Next(kind, item);
    } catch (...) {
        own->Release();
        throw;
    }
    own->Release();
    return found;
}

} // namespace testhost
