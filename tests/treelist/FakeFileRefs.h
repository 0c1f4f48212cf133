// A caller of the tree-list control for tests: a small tree of items behind IFileRefCmd, which counts what
// the control asks and fails the test on any call after the control's window is gone.
#pragma once
#include <windows.h>
#include <memory>
#include <string>
#include <vector>
#include "XRefTreeList.h"

struct FakeRow {
    std::wstring name;
    LONG ticked = 0;
    LONG enabled = 1;
    std::wstring status;                 // shown with kind 36 when not empty
    std::vector<FakeRow> children;       // the first list
    std::vector<FakeRow> others;         // the second list
};

struct FakeLog {
    int acknowledged = 0;
    int textsAsked = 0;
    int setChecks = 0;
    LONG lastFlag = -1;
    int statusTextNotNull = 0;           // GetStatus entered with a text already set
    bool windowGone = false;             // set by the test once the window is destroyed
    int callsAfterGone = 0;
    LONG options = 1024;
};

// Objects of the fake still alive (items and positions), to check that the control released them all.
extern LONG g_fakeObjects;

class FakeCmd final : public IFileRefCmd {
public:
    FakeCmd(std::vector<FakeRow>& roots, FakeLog& log) : m_roots(roots), m_log(log) {}
    STDMETHODIMP QueryInterface(REFIID riid, void** out) override;
    STDMETHODIMP_(ULONG) AddRef() override { return 1; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP GetColumns(SAFEARRAY** shown, SAFEARRAY** asked, LONG* options) override;
    STDMETHODIMP Acknowledge() override;
    STDMETHODIMP GetRootItems(LONG, IUnknown** position) override;
    STDMETHODIMP GetNextItem(LONG, IUnknown* position, IUnknown** item) override;
    STDMETHODIMP Reserved5() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved6() override { return E_NOTIMPL; }
    STDMETHODIMP GetText(LONG number, BSTR* text) override;
    STDMETHODIMP Reserved8() override { return E_NOTIMPL; }

private:
    void Called();
    std::vector<FakeRow>& m_roots;
    FakeLog& m_log;
};

// A new position over the rows (count 1), as the control receives it.
IUnknown* MakeFakePosition(std::vector<FakeRow>& rows, FakeLog& log);
// The next item of a position made by MakeFakePosition: S_FALSE at the end.
HRESULT NextFakeItem(IUnknown* position, IUnknown** item);
