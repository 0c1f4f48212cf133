// The order of the actions' menu commands: submenus first, submenus descending, items of one submenu ascending.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "addin/CVellAddIn.h"
#include "addin/MenuOrder.h"

namespace {
std::vector<std::wstring> SortedCaptions(const std::vector<const wchar_t*>& captions)
{
    ActionList actions;
    for (const wchar_t* caption : captions) {
        std::unique_ptr<Action> action(new Action);
        action->SetMenuText(caption);
        action->SetName((std::wstring(caption) + L"#" + std::to_wstring(actions.GetCount())).c_str());
        actions.AddTail(std::move(action));
    }
    SortActions(actions);
    std::vector<std::wstring> sorted;
    for (POSITION position = actions.GetHeadPosition(); position;)
        sorted.push_back(actions.GetNext(position)->GetName().GetString());
    return sorted;
}
}

TEST(MenuOrder, SortsSubmenusFirstAndKeepsEqualCaptionsInOrder)
{
    EXPECT_EQ(SortedCaptions({L"B", L"a\\x", L"A", L"a\\y", L"c\\z"}),
              (std::vector<std::wstring>{L"c\\z#4", L"a\\x#1", L"a\\y#3", L"B#0", L"A#2"}));
    EXPECT_EQ(SortedCaptions({L"Same", L"same", L"SAME"}), (std::vector<std::wstring>{L"Same#0", L"same#1", L"SAME#2"}))
        << "captions equal but for case keep their order";
}

TEST(MenuOrder, CompareMenuOrder)
{
    struct Case {
        const char* reason;
        const wchar_t* a;
        const wchar_t* b;
        bool aFirst;
    };
    const Case cases[] = {
        {"a submenu caption before a plain one", L"z\\item", L"a", true},
        {"a plain caption after a submenu one", L"a", L"z\\item", false},
        {"plain captions descending", L"b", L"A", true},
        {"different submenus descending", L"b\\1", L"A\\2", true},
        {"one submenu ascending", L"s\\a", L"S\\B", true},
        {"only the first backslash separates", L"s\\b\\c", L"s\\a", false},
        {"equal captions", L"x", L"X", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompareMenuOrder(c.a, c.b), c.aFirst) << c.reason;
    EXPECT_EQ(FormatAddInVersion(), L"Version 2018, SP1, Build 65");
}
