// Tests of the path index: it finds a path exactly when EqualsNoCase would.
#include <gtest/gtest.h>
#include <string>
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
