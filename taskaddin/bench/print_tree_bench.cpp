// print_tree_bench: builds the print dialog's items from a listing of 100 and of 1,000 files with three
// references each, loads them into the tree-list control and walks every item's children as the control does
// on expansion; the time per item at 1,000 files must stay within 1.2 times of that at 100. Exit code 1 when
// the bound is missed.
#include <windows.h>
#include <commctrl.h>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>
#include "BenchClock.h"
#include "XRefTreeList.h"
#include "print/FileRefItemImp.h"
#include "print/PrintUIItems.h"
#include "print/PrintUIPos.h"

namespace {

// The fastest of these runs counts, so a run slowed by other work on the machine does not decide
// the result.
constexpr int kRepeats = 5;
constexpr int kReferences = 3;
constexpr double kBound = 1.2;
// The order is that of the seven texts AddRow writes: the kind at index i describes element i of
// each row's array, so the two lists must change together.
const LONG kKinds[] = {1, 5, 21, 28, 29, 30, 10000};

// A listing of `files` assemblies, each followed by its three parts.
class BenchListing {
public:
    explicit BenchListing(int files)
    {
        for (LONG kind : kKinds) {
            ListingColumnRecord column{};
            column.columnKind = kind;
            columns.push_back(column);
        }
        for (int f = 0; f < files; ++f) {
            // Ids run in blocks of four, the assembly first: file 0 has id 1 and parts 2 to 4,
            // file 1 has id 5 and parts 6 to 8. No id is 0, which stands for "no parent" in the
            // assembly's row.
            const LONG top = 1 + f * (kReferences + 1);
            AddRow(top, 0, L"Top" + std::to_wstring(f) + L".dvxasm");
            for (int r = 1; r <= kReferences; ++r)
                AddRow(top + r, top, L"Part" + std::to_wstring(f) + L"_" + std::to_wstring(r) + L".dvxprt");
        }
    }
    ~BenchListing()
    {
        // The rows own their arrays; clearing the variant destroys the array together with the
        // strings in it.
        for (ListingRowRecord& row : rows)
            VariantClear(&row.columns);
    }
    std::vector<ListingColumnRecord> columns;
    std::vector<ListingRowRecord> rows;

private:
    void AddRow(LONG fileId, LONG parentId, const std::wstring& name)
    {
        // One text per entry of kKinds, in the same order; the parent's id goes in as decimal
        // text.
        const std::wstring texts[] = {name, L"C:\\Vault\\Bench\\" + name, L"Default", std::to_wstring(parentId),
                                      L"Default", L"0", L"1"};
        ListingRowRecord row{};
        row.fileId = fileId;
        row.folderId = 1;
        row.version = 1;
        SAFEARRAY* array = SafeArrayCreateVector(VT_BSTR, 0, 7);
        for (LONG i = 0; i < 7; ++i) {
            // SafeArrayPutElement stores its own copy of the string, so this one is freed right
            // after.
            BSTR text = SysAllocString(texts[i].c_str());
            SafeArrayPutElement(array, &i, text);
            SysFreeString(text);
        }
        row.columns.vt = VT_ARRAY | VT_BSTR;
        // The array passes to the row here and is not destroyed in this method; the listing's
        // destructor frees it.
        row.columns.parray = array;
        rows.push_back(row);
    }
};

// The dialog's side of the control for the benchmark: the items' roots, the columns and the tick header.
class BenchCmd final : public IFileRefCmd, public FileRefOwner {
public:
    explicit BenchCmd(PrintUIItems& items) : m_items(items) {}
    STDMETHODIMP QueryInterface(REFIID riid, void** out) override
    {
        *out = nullptr;
        if (!IsEqualIID(riid, IID_IUnknown) && !IsEqualIID(riid, IID_IFileRefCmd))
            return E_NOINTERFACE;
        *out = static_cast<IFileRefCmd*>(this);
        // No AddRef is needed: AddRef and Release keep no count, and no Release can delete the
        // object.
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return 1; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP GetColumns(SAFEARRAY** shown, SAFEARRAY** asked, LONG* options) override
    {
        const LONG columns[] = {0, 1, 2, 27, 29, 19, 4};
        // Both answers are separate arrays with the same seven columns.
        for (SAFEARRAY** out : {shown, asked}) {
            *out = SafeArrayCreateVector(VT_I4, 0, 7);
            for (LONG i = 0; i < 7; ++i)
                SafeArrayPutElement(*out, &i, const_cast<LONG*>(&columns[i]));
        }
        *options = 1024;
        return S_OK;
    }
    STDMETHODIMP Acknowledge() override { return S_OK; }
    STDMETHODIMP GetRootItems(LONG, IUnknown** position) override
    {
        *position = PrintUIPos::Create(m_items.Roots());
        return S_OK;
    }
    STDMETHODIMP GetNextItem(LONG, IUnknown* position, IUnknown** item) override
    {
        // Passes this object on as the owner of the items, the same role it has in WalkChildren.
        return FileRefItemImp::NextOf(position, *this, item);
    }
    STDMETHODIMP Reserved5() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved6() override { return E_NOTIMPL; }
    STDMETHODIMP GetText(LONG, BSTR* text) override
    {
        *text = SysAllocString(L"Print");
        return E_NOTIMPL;
    }
    STDMETHODIMP Reserved8() override { return E_NOTIMPL; }
    void UpdateCopiesTotal() override {}

private:
    PrintUIItems& m_items;
};

// Takes the class factory straight from the DLL's export, so the control need not be registered.
// Returns null when the DLL, its export or the class is not available; otherwise the caller owns
// the reference.
IXRefTreeListCtrl* NewControl()
{
    HMODULE library = LoadLibraryW(L"XRefTreeList.dll");
    using GetClassObject = HRESULT(WINAPI*)(REFCLSID, REFIID, void**);
    auto get = library ? reinterpret_cast<GetClassObject>(
                             reinterpret_cast<void*>(GetProcAddress(library, "DllGetClassObject")))
                       : nullptr;
    IClassFactory* factory = nullptr;
    IXRefTreeListCtrl* control = nullptr;
    if (get && SUCCEEDED(get(CLSID_XRefTreeListCtrl, IID_IClassFactory, reinterpret_cast<void**>(&factory)))) {
        factory->CreateInstance(nullptr, IID_IXRefTreeListCtrl, reinterpret_cast<void**>(&control));
        factory->Release();
    }
    return control;
}

// Walks the children of every root through the items' own interfaces, as the control does when each is expanded.
int WalkChildren(const PrintUIItems& items, FileRefOwner& owner)
{
    int children = 0;
    for (auto* node = items.Roots().GetHead(); node; node = node->next) {
        IUnknown* unknown = FileRefItemImp::Create(node->element.Get(), owner);
        IFileRefItem* item = nullptr;
        unknown->QueryInterface(IID_IFileRefItem, reinterpret_cast<void**>(&item));
        // The queried interface holds its own reference, so the one from Create can go.
        unknown->Release();
        IUnknown* position = nullptr;
        item->GetChildrenEx(0, 0, &position);
        LONG flag = 0;
        IUnknown* child = nullptr;
        // Any result but S_OK ends the walk; a walk cut short shows up as a wrong count in
        // SecondsPerItem.
        while (item->GetNextChildEx(0, 0, position, &flag, &child) == S_OK) {
            BSTR name = nullptr;
            IFileRefItem* childItem = nullptr;
            child->QueryInterface(IID_IFileRefItem, reinterpret_cast<void**>(&childItem));
            // Fetching the name makes its cost part of the measured time.
            childItem->GetName(0, &name);
            SysFreeString(name);
            childItem->Release();
            child->Release();
            ++children;
        }
        position->Release();
        item->Release();
    }
    return children;
}

// Seconds per item (file or reference) of the best of the repeats.
double SecondsPerItem(int files, HWND parent)
{
    // Built once, outside the timed part, and shared by the repeats.
    const BenchListing listing(files);
    double best = 1e30;
    for (int repeat = 0; repeat < kRepeats; ++repeat) {
        PrintUIItems items;
        BenchCmd cmd(items);
        // Made before the clock starts, so loading the DLL is not timed.
        IXRefTreeListCtrl* control = NewControl();
        if (!control)
            return -1;
        const double start = Now();
        items.Build(listing.columns.data(), static_cast<ULONG>(listing.columns.size()), listing.rows.data(),
                    static_cast<ULONG>(listing.rows.size()), 1);
        BSTR name = SysAllocString(L"PrintUIDlg");
        control->CreateInWindow(static_cast<LONG>(reinterpret_cast<LONG_PTR>(parent)), 0, 0, 600, 400, &cmd, name);
        SysFreeString(name);
        control->Reload();
        const int children = WalkChildren(items, cmd);
        // Taken before the window is destroyed and the control released, which leaves the teardown
        // out of the time.
        const double seconds = Now() - start;
        LONG window = 0;
        control->GetWindowHandle(&window);
        DestroyWindow(reinterpret_cast<HWND>(static_cast<LONG_PTR>(window)));
        control->Release();
        // 100 files must give 300 children and 1,000 files 3,000; any other count makes the time
        // meaningless, and main takes the negative result as a failure.
        if (children != files * kReferences)
            return -1;
        best = std::min(best, seconds);
    }
    // The divisor counts assemblies and parts: 400 items at 100 files, 4,000 at 1,000.
    return best / (files * (kReferences + 1));
}

} // namespace

int main()
{
    OleInitialize(nullptr);
    INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&classes);
    // Never shown; it only serves as the parent of the controls' windows.
    HWND parent = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW, 0, 0, 640, 480, nullptr, nullptr,
                                  nullptr, nullptr);
    const double small = SecondsPerItem(100, parent);
    const double large = SecondsPerItem(1000, parent);
    DestroyWindow(parent);
    OleUninitialize();
    // A failed measurement ends with the same exit code as a missed bound; only the printed line
    // tells them apart.
    if (small <= 0 || large <= 0) {
        std::printf("print_tree_bench: the items or the control could not be made\n");
        return 1;
    }
    // Comparing two sizes on one machine cancels its speed: 2.0 us and 2.3 us give 1.15 and pass,
    // 2.0 us and 2.5 us give 1.25 and fail. A ratio below 1 passes too.
    const double ratio = large / small;
    std::printf("print items and tree, per item: %.2f us at 100 files, %.2f us at 1,000 files, ratio %.2f (bound %.1f)\n",
                small * 1e6, large * 1e6, ratio, kBound);
    return ratio <= kBound ? 0 : 1;
}
