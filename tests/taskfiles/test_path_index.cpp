// Tests of the path index: it finds a path exactly when EqualsNoCase would, with the numbers given.
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>
#include "run/PathIndex.h"
#include "run/TaskPaths.h"

TEST(PathIndex, FindsWhatEqualsNoCaseFinds)
{
    const wchar_t* const paths[] = {
        L"C:\\Vault\\Out\\part1.pdf", L"c:\\vault\\out\\PART1.PDF", L"C:\\Vault\\Out\\part1.pdf ", L"C:\\Vault\\Out\\part2.pdf",
        L"C:\\Vault\\Teile\\\u00e9.pdf", L"C:\\VAULT\\TEILE\\\u00c9.PDF", L"C:\\Vault\\\u0131s.pdf", L"C:\\Vault\\IS.pdf",
        L"C:\\Vault\\i\u017f.pdf",       L"C:\\Vault\\\u212a.pdf",        L"C:\\Vault\\k.pdf",      L"",
    };
    for (const wchar_t* added : paths) {
        PathIndex index;
        index.Add(added);
        for (const wchar_t* asked : paths)
            EXPECT_EQ(index.Contains(asked), EqualsNoCase(added, asked)) << "added " << added << ", asked " << asked;
    }
    PathIndex index;
    EXPECT_FALSE(index.Contains(L"")) << "an empty index holds nothing";
    index.Add(paths[0]);
    index.Add(paths[3]);
    index.Clear();
    EXPECT_FALSE(index.Contains(paths[0]));
}

TEST(PathIndex, FindGivesTheNumberOfEveryMatchingPath)
{
    PathIndex index;
    index.Add(L"C:\\Vault\\Out\\part1.pdf", 4);
    index.Add(L"C:\\Vault\\Out\\part2.pdf", 5);
    index.Add(L"c:\\vault\\out\\PART1.PDF", 7);
    index.Add(L"C:\\Vault\\Out\\part1.pd", 8);
    std::vector<size_t> found = index.Find(L"C:\\VAULT\\OUT\\Part1.Pdf");
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<size_t>{4, 7}));
    EXPECT_TRUE(index.Find(L"C:\\Vault\\Out\\part3.pdf").empty());
}
