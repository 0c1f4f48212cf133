// After Wine's regsvr32 /u: every key of DVTaskAddIn's registration is gone.
#include <gtest/gtest.h>
#include "AddInRegistryKeys.h"

namespace {

TEST(UnregisteredAddIn, EveryKeyOfTheScriptIsRemoved)
{
    for (const AddInRegistryValue& value : AddInRegistryValues)
        EXPECT_FALSE(ClassesKeyExists(value.key)) << testing::PrintToString(std::wstring(value.key));
    EXPECT_FALSE(ClassesKeyExists(AddInProgrammableKey));
    EXPECT_TRUE(ClassesKeyExists(L"CLSID")) << "the shared CLSID key stays";
    CLSID clsid;
    EXPECT_EQ(CLSIDFromProgID(L"DVTaskAddIn.DVTaskAddIn", &clsid), CO_E_CLASSSTRING);
}

}
