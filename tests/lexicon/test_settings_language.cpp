// Without gvInitStrDll (the task add-in never calls it) Lexicon reads string files in the language and
// from the language-file folder of the product's settings.
#include <gtest/gtest.h>
#include "Lexicon.h"
#include "SavedRegistryValue.h"
#include "TempFolder.h"

namespace {

const std::wstring kProductKey = L"Software\\Dravex\\Applications\\Quorra Ambrin";

TEST(LexiconWithoutInit, TheProductSettingsGiveLanguageAndFolder)
{
    TempFolder folder;
    folder.Write(L"NL\\DVTaskAddIn.lex", "[TS]\n9=Taak vertaald\n");
    SavedRegistryValue languageFiles(HKEY_LOCAL_MACHINE, kProductKey, L"LanFileDir");
    SavedRegistryValue userLanguage(HKEY_CURRENT_USER, kProductKey + L"\\Vaults\\_-Global\\Settings", L"0");
    languageFiles.Set(folder.Path().wstring());
    userLanguage.Set(L"NL");
    EXPECT_STREQ(TSS_internal(9, L"TS", L"DVTaskAddIn", L"Task translated"), L"Taak vertaald");
}

}  // namespace
