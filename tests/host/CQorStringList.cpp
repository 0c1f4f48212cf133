// CQorStringList: a list of texts of the test host (IQorStringList), walked by position.
#include <atomic>
#include "DispatchStub.h"
#include "HostObjects.h"

namespace testhost {

namespace {

class CQorStringList final : public DispatchStub<IQorStringList> {
public:
    CQorStringList(std::shared_ptr<HostState> host, std::vector<std::wstring> texts)
        : m_host(std::move(host)), m_texts(std::move(texts))
    {
    }

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID riid, void** out) override;
    STDMETHODIMP_(ULONG) AddRef() override { return ++m_refs; }
    STDMETHODIMP_(ULONG) Release() override;

    // IQorStringList
    STDMETHODIMP GetHeadPosition(IQorPosition** position) override;
    STDMETHODIMP GetNext(IQorPosition* position, BSTR* text) override;

private:
    ~CQorStringList() = default;

    std::atomic<ULONG> m_refs{1};
    std::shared_ptr<HostState> m_host;
    std::vector<std::wstring> m_texts;
};

HRESULT CQorStringList::QueryInterface(REFIID riid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) || IsEqualIID(riid, IID_IQorStringList))
        *out = static_cast<IQorStringList*>(this);
    else
        return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

ULONG CQorStringList::Release()
{
    ULONG refs = --m_refs;
    if (refs == 0)
        delete this;
    return refs;
}

HRESULT CQorStringList::GetHeadPosition(IQorPosition** position)
{
    ResetOut(position);
    return m_host->Run(L"IQorStringList::GetHeadPosition", Args(), [&] {
        RequireOut(position);
        std::vector<long> indexes;
        for (size_t i = 0; i < m_texts.size(); ++i)
            indexes.push_back(static_cast<long>(i));
        *position = NewPosition(m_host, L"texts", indexes);
        return S_OK;
    });
}

// Advances the position before anything else, so that a walk moves on even when the call fails
// (an injected failure included).
HRESULT CQorStringList::GetNext(IQorPosition* position, BSTR* text)
{
    ResetOut(text);
    long index = 0;
    bool hasItem = false;
    HRESULT advanceCode = S_OK;
    try {
        hasItem = NextPositionItem(position, L"texts", index);
    } catch (const HostFault& fault) {
        advanceCode = fault.code();
    } catch (...) {
        advanceCode = E_UNEXPECTED;
    }
    return m_host->Run(L"IQorStringList::GetNext", Args(), [&] {
        if (FAILED(advanceCode))
            Fail(advanceCode, L"The position is not one of this list's.");
        if (!hasItem)
            return S_FALSE;
        RequireOut(text);
        if (index < 0 || static_cast<size_t>(index) >= m_texts.size())
            Fail(E_INVALIDARG, L"The position belongs to another list.");
        *text = AllocText(m_texts[index]);
        return S_OK;
    });
}

} // namespace

IQorStringList* NewStringList(std::shared_ptr<HostState> host, std::vector<std::wstring> texts)
{
    return new CQorStringList(std::move(host), std::move(texts));
}

} // namespace testhost
