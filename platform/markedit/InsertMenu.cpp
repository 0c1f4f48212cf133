// BuildInsertMenu: the insert menu's sub-menus and items from the patterns' menu paths.
#include "InsertMenu.h"
#include <memory>
#include <string>

namespace {

// One level of the menu: its entries in the order first added, each a sub-menu or an item.
struct MenuLevel {
    struct Entry {
        std::wstring caption;
        UINT command = 0;                  // an item's command; 0 for a sub-menu
        std::unique_ptr<MenuLevel> sub;    // a sub-menu's entries
    };
    std::vector<Entry> entries;

    MenuLevel& SubMenu(const std::wstring& caption)
    {
        for (Entry& entry : entries) {
            if (entry.sub && entry.caption == caption)
                return *entry.sub;
        }
        entries.push_back({caption, 0, std::make_unique<MenuLevel>()});
        return *entries.back().sub;
    }
};

std::vector<std::wstring> SplitPath(const std::wstring& path)
{
    std::vector<std::wstring> parts;
    size_t start = 0;
    for (size_t slash; (slash = path.find(L'\\', start)) != std::wstring::npos; start = slash + 1)
        parts.push_back(path.substr(start, slash - start));
    parts.push_back(path.substr(start));
    return parts;
}

void Fill(CMenu& menu, const MenuLevel& level)
{
    for (const MenuLevel::Entry& entry : level.entries) {
        if (entry.sub) {
            CMenu sub;
            sub.CreatePopupMenu();
            Fill(sub, *entry.sub);
            menu.AppendPopup(sub, entry.caption.c_str());
        } else {
            menu.AppendMenu(MF_STRING, entry.command, entry.caption.c_str());
        }
    }
}

}  // namespace

int BuildInsertMenu(CMenu& menu, const std::vector<Pattern>& patterns)
{
    MenuLevel root;
    int items = 0;
    for (size_t i = 0; i < patterns.size(); ++i) {
        if (patterns[i].menuPath.empty())
            continue;
        const std::vector<std::wstring> parts = SplitPath(patterns[i].menuPath);
        MenuLevel* level = &root;
        for (size_t part = 0; part + 1 < parts.size(); ++part)
            level = &level->SubMenu(parts[part]);
        level->entries.push_back({parts.back(), static_cast<UINT>(i + 1), nullptr});
        ++items;
    }
    Fill(menu, root);
    return items;
}
