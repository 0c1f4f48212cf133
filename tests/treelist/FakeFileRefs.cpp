// FakeCmd, its positions and items.
#include "FakeFileRefs.h"
#include <gtest/gtest.h>

// Plays the caller of the tree-list control from a tree of rows that the test owns. FakeCmd hands
// out a position over the root rows, a position creates one item for each step, and an item makes
// new positions over its two child lists, so every level is walked in the same way and only when
// asked. Items and positions keep references to the rows and to the one FakeLog, so both must
// outlive them and the row vectors must not be resized meanwhile. Positions and items raise
// g_fakeObjects when created and lower it when destroyed, so zero means that the control has
// released them all.
LONG g_fakeObjects = 0;

namespace {

// One object behind four interfaces, made for a single row with a count of 1 that belongs to
// whoever receives it. Nothing is cached here: ticks are read from and written to the row itself,
// so two items made for the same row agree.
class FakeItem final : public IFileRefItem, public IFileRefItem2, public IFileRefItem3, public IFileRefItemIcon {
public:
    FakeItem(FakeRow& row, FakeLog& log) : m_row(row), m_log(log) { ++g_fakeObjects; }
    ~FakeItem() { --g_fakeObjects; }

    STDMETHODIMP QueryInterface(REFIID riid, void** out) override
    {
        *out = nullptr;
        // Each interface is a separate base with its own address, so the casts choose the right
        // one. IUnknown is ambiguous among the four and is answered through IFileRefItem each
        // time, because COM compares IUnknown pointers to tell whether two objects are the same.
        if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IFileRefItem))
            *out = static_cast<IFileRefItem*>(this);
        else if (IsEqualIID(riid, IID_IFileRefItem2))
            *out = static_cast<IFileRefItem2*>(this);
        else if (IsEqualIID(riid, IID_IFileRefItem3))
            *out = static_cast<IFileRefItem3*>(this);
        else if (IsEqualIID(riid, IID_IFileRefItemIcon))
            *out = static_cast<IFileRefItemIcon*>(this);
        else
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++m_refs; }
    STDMETHODIMP_(ULONG) Release() override
    {
        // The count is copied first, since the member can't be read once the object is deleted.
        ULONG refs = --m_refs;
        if (refs == 0)
            delete this;
        return refs;
    }

    STDMETHODIMP GetChildren(LONG, LONG, IUnknown** position) override { return Children(m_row.children, position); }
    STDMETHODIMP GetNextChild(LONG, LONG, IUnknown* position, IUnknown** item) override
    {
        Called();
        return NextFakeItem(position, item);
    }
    STDMETHODIMP GetChildrenEx(LONG, LONG, IUnknown** position) override { return Children(m_row.children, position); }
    STDMETHODIMP GetNextChildEx(LONG, LONG, IUnknown* position, LONG* flag, IUnknown** item) override
    {
        Called();
        *flag = 1;
        return NextFakeItem(position, item);
    }
    STDMETHODIMP GetStatus(LONG, LONG* kind, LONG* value, BSTR* text) override
    {
        Called();
        // The text is read on entry, so the control must pass an initialised BSTR. One that is not
        // null is counted here and checked by a test.
        if (*text)
            ++m_log.statusTextNotNull;
        // A row without a status answers kind 1 and leaves the text as it came in.
        if (m_row.status.empty()) {
            *kind = 1;
            *value = 0;
            return S_OK;
        }
        *kind = 36;
        *value = 2;
        *text = SysAllocString(m_row.status.c_str());
        return S_OK;
    }
    STDMETHODIMP Reserved6() override { return E_NOTIMPL; }
    STDMETHODIMP GetName(LONG, BSTR* name) override
    {
        Called();
        *name = SysAllocString(m_row.name.c_str());
        return S_OK;
    }
    STDMETHODIMP Reserved8() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved9() override { return E_NOTIMPL; }
    STDMETHODIMP GetFolderPath(LONG, BSTR* path) override
    {
        Called();
        *path = SysAllocString(L"C:\\Vault\\Parts");
        return S_OK;
    }
    STDMETHODIMP GetCheckState(LONG, LONG, LONG column, LONG* state, LONG* enabled) override
    {
        Called();
        // Only column 27 of a row without a status has a tick. A row with a status reports 0 and
        // 0, whatever its ticked and enabled fields hold.
        const bool tick = column == 27 && m_row.status.empty();
        *state = tick ? m_row.ticked : 0;
        *enabled = tick ? m_row.enabled : 0;
        return S_OK;
    }
    STDMETHODIMP SetCheckState(LONG, LONG, LONG, LONG column, LONG flag) override
    {
        Called();
        ++m_log.setChecks;
        m_log.lastFlag = flag;
        // The call is counted for each column, but only column 27 changes the row, where a later
        // GetCheckState reads it back.
        if (column == 27)
            m_row.ticked = flag != 0;
        // A success code other than S_OK, as the high bit is clear. A control that compared the
        // result with S_OK would take it for a failure.
        return 0x40201;
    }
    STDMETHODIMP GetVersionNumber(LONG column, LONG* version) override
    {
        Called();
        *version = column == 8 ? 3 : 7;
        return S_OK;
    }
    STDMETHODIMP Reserved14() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved15() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved16() override { return E_NOTIMPL; }
    STDMETHODIMP GetKey(BSTR* key) override
    {
        *key = SysAllocString(m_row.name.c_str());
        return S_OK;
    }
    STDMETHODIMP GetOtherChildren(LONG, LONG, IUnknown** position) override { return Children(m_row.others, position); }
    STDMETHODIMP GetNextOtherChild(LONG, LONG, IUnknown* position, IUnknown** item) override
    {
        Called();
        return NextFakeItem(position, item);
    }
    STDMETHODIMP GetProperty(LONG kind, LONG, VARIANT* value) override
    {
        Called();
        if (kind != 0)
            return E_NOTIMPL;
        value->vt = VT_BSTR;
        value->bstrVal = SysAllocString(L"Default");
        return S_OK;
    }
    STDMETHODIMP Reserved2() override { return E_NOTIMPL; }
    STDMETHODIMP GetIcon(VARIANT*) override { return E_NOTIMPL; }

private:
    // The first and the second child list differ only in the vector passed here. An empty vector
    // still gives a position, whose first step reports the end.
    HRESULT Children(std::vector<FakeRow>& rows, IUnknown** position)
    {
        Called();
        *position = MakeFakePosition(rows, m_log);
        return S_OK;
    }
    void Called()
    {
        if (m_log.windowGone)
            ++m_log.callsAfterGone;
    }
    ULONG m_refs = 1;
    FakeRow& m_row;
    FakeLog& m_log;
};

// A cursor that only moves forward. Starting again needs a new position, and items already handed
// out don't depend on the position staying alive.
class FakePosition final : public IUnknown {
public:
    FakePosition(std::vector<FakeRow>& rows, FakeLog& log) : m_rows(rows), m_log(log) { ++g_fakeObjects; }
    ~FakePosition() { --g_fakeObjects; }
    STDMETHODIMP QueryInterface(REFIID riid, void** out) override
    {
        *out = nullptr;
        if (!IsEqualIID(riid, IID_IUnknown))
            return E_NOINTERFACE;
        *out = this;
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++m_refs; }
    STDMETHODIMP_(ULONG) Release() override
    {
        ULONG refs = --m_refs;
        if (refs == 0)
            delete this;
        return refs;
    }
    HRESULT Next(IUnknown** item)
    {
        *item = nullptr;
        // With two rows, the first two calls return items 0 and 1 and the third returns S_FALSE
        // with a null item. S_FALSE passes SUCCEEDED, so a loop must look for S_OK or for the null
        // pointer.
        if (m_next >= m_rows.size())
            return S_FALSE;
        *item = static_cast<IFileRefItem*>(new FakeItem(m_rows[m_next++], m_log));
        return S_OK;
    }

private:
    ULONG m_refs = 1;
    size_t m_next = 0;
    std::vector<FakeRow>& m_rows;
    FakeLog& m_log;
};

} // namespace

IUnknown* MakeFakePosition(std::vector<FakeRow>& rows, FakeLog& log)
{
    return new FakePosition(rows, log);
}

HRESULT NextFakeItem(IUnknown* position, IUnknown** item)
{
    // The cast is not checked, so the position must come from MakeFakePosition; another object's
    // IUnknown would be read as a FakePosition.
    return static_cast<FakePosition*>(position)->Next(item);
}

STDMETHODIMP FakeCmd::QueryInterface(REFIID riid, void** out)
{
    *out = nullptr;
    if (!IsEqualIID(riid, IID_IUnknown) && !IsEqualIID(riid, IID_IFileRefCmd))
        return E_NOINTERFACE;
    *out = static_cast<IFileRefCmd*>(this);
    // No AddRef is needed, because the count of this object is a constant 1 and the test fixture
    // owns it.
    return S_OK;
}

void FakeCmd::Called()
{
    if (m_log.windowGone)
        ++m_log.callsAfterGone;
}

STDMETHODIMP FakeCmd::GetColumns(SAFEARRAY** shown, SAFEARRAY** asked, LONG* options)
{
    Called();
    // The order decides where the test finds its cells: column 27 has index 3, column 29 index 4
    // and column 4 index 6.
    const LONG columns[] = {0, 1, 2, 27, 29, 19, 4};
    // Each out parameter gets an array of its own, so that the receiver can destroy the two
    // separately.
    for (SAFEARRAY** out : {shown, asked}) {
        *out = SafeArrayCreateVector(VT_I4, 0, 7);
        LONG* values = nullptr;
        SafeArrayAccessData(*out, reinterpret_cast<void**>(&values));
        std::copy(std::begin(columns), std::end(columns), values);
        SafeArrayUnaccessData(*out);
    }
    *options = m_log.options;
    return S_OK;
}

STDMETHODIMP FakeCmd::Acknowledge()
{
    Called();
    ++m_log.acknowledged;
    return S_OK;
}

STDMETHODIMP FakeCmd::GetRootItems(LONG, IUnknown** position)
{
    Called();
    *position = MakeFakePosition(m_roots, m_log);
    return S_OK;
}

STDMETHODIMP FakeCmd::GetNextItem(LONG, IUnknown* position, IUnknown** item)
{
    Called();
    return NextFakeItem(position, item);
}

STDMETHODIMP FakeCmd::GetText(LONG number, BSTR* text)
{
    Called();
    ++m_log.textsAsked;
    // Text 6 is delivered together with E_NOTIMPL, so a control that trusted the result alone
    // would lose the heading. For other numbers the text is left untouched.
    if (number == 6)
        *text = SysAllocString(L"Print");
    return E_NOTIMPL;
}
