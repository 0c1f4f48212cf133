// The owners of common: handles are closed once, put() closes the old value first, and moves hand over.
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include "ComOwners.h"
#include "UniqueHandle.h"

namespace {

// True while the handle is open: an event can still be set.
bool IsOpen(HANDLE event)
{
    return SetEvent(event) != FALSE;
}

}  // namespace

TEST(UniqueHandle, ClosesOnceAndPutClosesTheOldHandleFirst)
{
    HANDLE first = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE second = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    {
        KernelHandle owner(first);
        EXPECT_TRUE(owner);
        *owner.put() = second;  // as an out-parameter would fill it
        EXPECT_FALSE(IsOpen(first)) << "put() closed the old handle";
        EXPECT_EQ(owner.get(), second);
        KernelHandle moved(std::move(owner));
        EXPECT_FALSE(owner) << "the moved-from owner is empty";
        EXPECT_EQ(moved.get(), second);
    }
    EXPECT_FALSE(IsOpen(second)) << "the owner closed the handle it held last";
}

TEST(UniqueHandle, ValuesThatAreNoHandleLeaveTheOwnerEmpty)
{
    EXPECT_FALSE(KernelHandle(INVALID_HANDLE_VALUE)) << "CreateFile's failure";
    EXPECT_FALSE(KernelHandle(nullptr));
    WIN32_FIND_DATAW found;
    EXPECT_FALSE(FindHandle(FindFirstFileW(L"C:\\no-such-folder-here\\*", &found)));
    RegistryKey key;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software", 0, KEY_READ, key.put()), ERROR_SUCCESS);
    EXPECT_TRUE(key);
    key.reset();
    EXPECT_FALSE(key);
}

TEST(ComOwners, BstrPutFreesTheOldTextAndMovesHandOver)
{
    ScopedBstr text(L"first");
    EXPECT_EQ(text.Text(), L"first");
    *text.put() = SysAllocString(L"second");
    EXPECT_EQ(text.Text(), L"second");
    ScopedBstr moved(std::move(text));
    EXPECT_EQ(text.get(), nullptr);
    EXPECT_EQ(moved.Text(), L"second");
    EXPECT_EQ(ScopedBstr().Text(), L"") << "no text is the empty text";
}
