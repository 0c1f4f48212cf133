// The themed dialog background through uxtheme looked up by name.
#include <gtest/gtest.h>
#include <windows.h>
#include <uxtheme.h>
#include "OwnerWindow.h"
#include "ThemeDialogTexture.h"

TEST(ThemeDialogTexture, TheFlagsReachUxtheme)
{
    OwnerWindow window;
    ASSERT_TRUE(EnableThemeDialogTextureIfPresent(window.Get(), ETDT_ENABLETAB));
    EXPECT_TRUE(IsThemeDialogTextureEnabled(window.Get()));
    ASSERT_TRUE(EnableThemeDialogTextureIfPresent(window.Get(), ETDT_DISABLE));
    EXPECT_FALSE(IsThemeDialogTextureEnabled(window.Get())) << "the flags are passed as given";
}
