// Lst, RefObj and RefPtr: linking, stable sort, ownership and reference counts.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Lst.h"
#include "RefObj.h"
#include "Str.h"

namespace {

template <class T, class F>
std::vector<std::wstring> Walk(const Lst<T>& list, F text)
{
    // Checks both directions of every link and the count on the way.
    std::vector<std::wstring> forward;
    const typename Lst<T>::Node* prev = nullptr;
    for (auto* node = list.head; node; node = node->next) {
        EXPECT_EQ(node->prev, prev);
        forward.push_back(text(node->element));
        prev = node;
    }
    EXPECT_EQ(list.tail, prev);
    EXPECT_EQ(list.count, static_cast<int>(forward.size()));
    return forward;
}

std::vector<std::wstring> Walk(const Lst<Str>& list)
{
    return Walk(list, [](const Str& s) { return std::wstring(s.c_str()); });
}

using V = std::vector<std::wstring>;

TEST(Lst, AddInsertRemove)
{
    Lst<Str> list;
    EXPECT_EQ(Walk(list), V{});
    auto* b = list.AddTail(Str(L"b"));
    list.AddTail(Str(L"d"));
    list.InsertBefore(b, Str(L"a"));
    list.InsertBefore(b->next, Str(L"c"));
    EXPECT_EQ(Walk(list), (V{L"a", L"b", L"c", L"d"}));
    Str first;
    list.RemoveHead(first);
    EXPECT_STREQ(first.c_str(), L"a");
    EXPECT_EQ(Walk(list), (V{L"b", L"c", L"d"}));
    list.RemoveAll();
    EXPECT_EQ(Walk(list), V{});
    EXPECT_EQ(list.head, nullptr);
}

TEST(Lst, RemoveHeadOfOnlyElement)
{
    Lst<Str> list;
    list.AddTail(Str(L"x"));
    Str out;
    list.RemoveHead(out);
    EXPECT_EQ(list.head, nullptr);
    EXPECT_EQ(list.tail, nullptr);
    EXPECT_EQ(list.count, 0);
}

TEST(Lst, SortIsStable)
{
    struct Case {
        const char* why;
        V input;
        V sorted;
    } cases[] = {
        {"equal elements keep their order", V{L"b", L"A", L"a", L"c"}, V{L"A", L"a", L"b", L"c"}},
        {"empty", V{}, V{}},
        {"one element", V{L"z"}, V{L"z"}},
        {"reversed", V{L"c", L"B", L"a"}, V{L"a", L"B", L"c"}},
    };
    for (const Case& c : cases) {
        Lst<Str> list;
        for (const auto& s : c.input)
            list.AddTail(Str(s.c_str()));
        list.Sort([](const Str& x, const Str& y) { return x.CompareNoCase(y); });
        EXPECT_EQ(Walk(list), c.sorted) << c.why;
    }
}

class Counted : public RefObj {
public:
    explicit Counted(int* alive) : m_alive(alive) { ++*m_alive; }
    ~Counted() override { --*m_alive; }
    LONG Count() const { return m_count; }

private:
    int* m_alive;
};

TEST(RefObj, ReleaseDeletesAtZero)
{
    int alive = 0;
    auto* object = new Counted(&alive);
    EXPECT_EQ(object->Count(), 0);
    object->AddRef();
    object->AddRef();
    object->AddRef();
    EXPECT_EQ(object->Release(), 2);
    object->Release();
    EXPECT_EQ(object->Release(), 0);
    EXPECT_EQ(alive, 0);
}

TEST(RefPtr, HoldsOneReferencePerHolder)
{
    int alive = 0;
    auto* object = new Counted(&alive);
    {
        RefPtr<Counted> a(object);
        EXPECT_EQ(object->Count(), 1);
        RefPtr<Counted> b(a);
        EXPECT_EQ(object->Count(), 2);
        b = a;
        EXPECT_EQ(object->Count(), 2) << "assigning the same pointer changes nothing";
        a = a;
        EXPECT_EQ(object->Count(), 2);
        RefPtr<Counted> none;
        b = none;
        EXPECT_EQ(object->Count(), 1);
        EXPECT_FALSE(b);
    }
    EXPECT_EQ(alive, 0);
}

TEST(RefPtr, ListOfRefPtrReleasesOnRemoveAll)
{
    int alive = 0;
    Lst<RefPtr<Counted>> list;
    list.AddTail(RefPtr<Counted>(new Counted(&alive)));
    list.AddTail(RefPtr<Counted>(new Counted(&alive)));
    EXPECT_EQ(list.head->element->Count(), 1);
    EXPECT_EQ(alive, 2);
    list.RemoveAll();
    EXPECT_EQ(alive, 0);
}

TEST(Lst, ListOfPointersDoesNotOwnThem)
{
    int alive = 0;
    Counted row(&alive);
    {
        Lst<Counted*> list;
        list.AddTail(&row);
        list.AddTail(&row);
    }
    EXPECT_EQ(alive, 1);
}

} // namespace
