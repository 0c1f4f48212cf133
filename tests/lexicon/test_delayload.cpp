// A program linked with Lexicon's delay-import library loads Lexicon.dll at its first call, not before.
#include <gtest/gtest.h>
#include "Lexicon.h"
#include "StrWnd.h"

namespace {

TEST(LexiconDelayLoad, LoadedAtTheFirstCall)
{
    EXPECT_EQ(GetModuleHandleW(L"Lexicon.dll"), nullptr);
    StrWnd unbound;
    EXPECT_FALSE(unbound.mbIsStrWndInitialized()) << "inline members need no library";
    EXPECT_EQ(GetModuleHandleW(L"Lexicon.dll"), nullptr);
    EXPECT_STREQ(TSS_internal(9, L"TS", L"Vell", L"Administrate Actions"), L"Administrate Actions");
    EXPECT_NE(GetModuleHandleW(L"Lexicon.dll"), nullptr);
}

}  // namespace
