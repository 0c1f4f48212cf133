// Path texts: the split at either separator, the extension as the shell finds it, and the full path.
#include <gtest/gtest.h>
#include <string>
#include "PathText.h"

TEST(PathText, SplitAndExtension)
{
    const struct {
        const wchar_t* path;
        const wchar_t* folder;
        const wchar_t* name;
        const wchar_t* extension;
        const char* reason;
    } cases[] = {
        {L"C:\\a\\part.dvxprt", L"C:\\a", L"part.dvxprt", L"dvxprt", "a plain path"},
        {L"C:\\a/b.x_t", L"C:\\a", L"b.x_t", L"x_t", "a forward slash separates too"},
        {L"C:\\dir.v1\\param", L"C:\\dir.v1", L"param", L"", "a dot in a folder is no extension"},
        {L"param", L"", L"param", L"", "no separator and no dot"},
        {L"a.b.c", L"", L"a.b.c", L"c", "the last dot counts"},
        {L"C:\\a\\part.v2 final", L"C:\\a", L"part.v2 final", L"", "a space after the last dot ends the extension"},
        {L"C:\\a\\", L"C:\\a", L"", L"", "a trailing separator leaves an empty name"},
        {L"", L"", L"", L"", "the empty path"},
    };
    for (const auto& c : cases) {
        const PathParts parts = SplitPath(c.path);
        EXPECT_EQ(parts.folder, c.folder) << c.reason;
        EXPECT_EQ(parts.name, c.name) << c.reason;
        EXPECT_EQ(FolderOfPath(c.path), c.folder) << c.reason;
        EXPECT_EQ(NameOfPath(c.path), c.name) << c.reason;
        EXPECT_EQ(ExtensionOfPath(c.path), c.extension) << c.reason;
        EXPECT_EQ(HasExtension(c.path), *c.extension != L'\0') << c.reason;
    }
}

TEST(PathText, ComparisonIgnoresCase)
{
    EXPECT_TRUE(EqualsNoCase(L"C:\\Vault\\A.TXT", L"c:\\vault\\a.txt"));
    EXPECT_FALSE(EqualsNoCase(L"C:\\Vault\\a", L"C:\\Vault\\ab"));
    EXPECT_TRUE(StartsWithNoCase(L"C:\\Vault\\a", L"c:\\VAULT"));
    EXPECT_TRUE(StartsWithNoCase(L"x", L"")) << "an empty prefix always matches";
    EXPECT_FALSE(StartsWithNoCase(L"C:", L"C:\\Vault"));
}

TEST(PathText, FullPathResolvesDotsAndKeepsTheEmptyPath)
{
    EXPECT_TRUE(EqualsNoCase(FullPath(L"C:\\a\\b\\..\\.\\c.txt"), L"C:\\a\\c.txt"));
    EXPECT_EQ(FullPath(L""), L"");
}
