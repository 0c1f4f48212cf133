// vlist_bench: fills the virtual list control with 10,000 and 100,000 rows, sorts them and pages through
// them, and checks that the time per row to fill and to page stays within 1.2 times from the small list to
// the large one, and the sort's time within 1.2 times per n log n. Exit code 1 when a bound is missed.
#include <windows.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>
#include "CDialog.h"
#include "VListCtrl.h"

namespace {

constexpr UINT kTemplate = 100;
constexpr UINT kList = 1000;
constexpr int kRuns = 3;
constexpr double kBound = 1.2;

class BenchRow : public VListCtrlItem {
public:
    BenchRow(std::wstring name, int size) : m_name(std::move(name)), m_size(std::to_wstring(size)) {}
    void GetText(int column, wchar_t* buffer, int size) override
    {
        lstrcpynW(buffer, column == 0 ? m_name.c_str() : m_size.c_str(), size);
    }

private:
    std::wstring m_name;
    std::wstring m_size;
};

class CBenchDialog : public CDialog {
public:
    CBenchDialog() : CDialog(kTemplate) {}
    VListCtrl list;

protected:
    BOOL OnInitDialog() override
    {
        list.SubclassDlgItem(kList, this);
        list.InsertColumn(0, L"Name", LVCFMT_LEFT, 200);
        list.InsertColumn(1, L"Size", LVCFMT_LEFT, 80);
        return TRUE;
    }
};

struct Timings {
    double fill = 0, sort = 0, page = 0;  // seconds
};

double Seconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Reads both cells of every row, one page after the other, as the list view does when it paints.
void PageThrough(VListCtrl& list)
{
    wchar_t buffer[64];
    LVITEMW item = {};
    item.pszText = buffer;
    item.cchTextMax = 64;
    const int count = list.GetItemCount();
    const int perPage = std::max(1, list.GetCountPerPage());
    for (int top = 0; top < count; top += perPage) {
        list.SendMessage(LVM_ENSUREVISIBLE, std::min(count - 1, top + perPage - 1), FALSE);
        for (int row = top; row < std::min(count, top + perPage); ++row)
            for (int column = 0; column < 2; ++column) {
                item.iSubItem = column;
                list.SendMessage(LVM_GETITEMTEXTW, row, reinterpret_cast<LPARAM>(&item));
            }
    }
}

Timings Measure(int rows)
{
    Timings best{1e9, 1e9, 1e9};
    for (int run = 0; run < kRuns; ++run) {
        CBenchDialog dialog;
        if (!dialog.Create(kTemplate))
            throw std::runtime_error("no dialog");
        std::mt19937 random(7 + run);
        std::uniform_int_distribution<int> letter(L'a', L'z');
        std::vector<std::wstring> names(rows);
        for (auto& name : names)
            for (int i = 0; i < 12; ++i)
                name += static_cast<wchar_t>(letter(random));
        Timings now;
        now.fill = Seconds([&] {
            for (int i = 0; i < rows; ++i)
                dialog.list.InsertItem(new BenchRow(names[i], i), i);
        });
        now.sort = Seconds([&] { dialog.list.Sort(1); });
        now.page = Seconds([&] { PageThrough(dialog.list); });
        best.fill = std::min(best.fill, now.fill);
        best.sort = std::min(best.sort, now.sort);
        best.page = std::min(best.page, now.page);
    }
    return best;
}

bool Check(const char* what, double small, double large)
{
    const double ratio = large / small;
    const bool within = ratio <= kBound;
    std::printf("%-28s ratio %.2f %s\n", what, ratio, within ? "ok" : "OVER 1.2");
    return within;
}

}  // namespace

int main()
{
    const int small = 10000, large = 100000;
    const Timings a = Measure(small), b = Measure(large);
    for (const auto& [rows, t] : {std::pair<int, Timings>{small, a}, {large, b}})
        std::printf("%6d rows: fill %.3f s, sort %.3f s, page %.3f s\n", rows, t.fill, t.sort, t.page);
    auto nlogn = [](double n) { return n * std::log2(n); };
    bool ok = Check("fill per row", a.fill / small, b.fill / large);
    ok = Check("sort per n log n", a.sort / nlogn(small), b.sort / nlogn(large)) && ok;
    ok = Check("page per row", a.page / small, b.page / large) && ok;
    return ok ? 0 : 1;
}
