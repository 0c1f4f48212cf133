// The test host's string table, created in process by its class identifier as the add-ins create it.
#include "HostTestFixture.h"
#include "TestStringTable.h"

using Microsoft::WRL::ComPtr;

namespace {

// Checks that the string table class can be created through COM just as long as a
// StringTableRegistration object lives, and that the table answers from the texts given to that
// object. The fixture adds nothing of its own.
class StringTableTest : public HostTestFixture {};

TEST_F(StringTableTest, CreatedByClassIdWithTheTestsTexts)
{
    // One text: module, section, id and the text itself. The object has to live until the table
    // has been created.
    testhost::StringTableRegistration registration({{L"QorInterface", L"ErrorCodes", 5, L"Keine Berechtigung."}});
    ComPtr<IQorStringTable> table;
    ASSERT_EQ(CoCreateInstance(CLSID_QorStringTable, nullptr, CLSCTX_INPROC_SERVER, IID_IQorStringTable,
                               reinterpret_cast<void**>(table.GetAddressOf())),
              S_OK);
    Text product(L"DRAVEX CORRIN");
    Text wrongModule(L"Database");
    Text module(L"QorInterface");
    Text section(L"ErrorCodes");
    // Tried first on the same object, so the successful Open below also shows that a refused
    // module does not block a later one.
    EXPECT_EQ(table->Open(product, wrongModule), E_FAIL) << "a module without texts does not open";
    ASSERT_EQ(table->Open(product, module), S_OK);
    BSTR text = nullptr;
    EXPECT_EQ(table->GetText(5, section, &text), S_OK);
    EXPECT_EQ(Take(text), L"Keine Berechtigung.");
    // S_FALSE passes a SUCCEEDED test, so a caller has to compare with S_OK or look for the null
    // text.
    EXPECT_EQ(table->GetText(6, section, &text), S_FALSE);
    EXPECT_EQ(text, nullptr);
    EXPECT_EQ(registration.Data().openedModules, std::vector<std::wstring>{L"QorInterface"});
}

TEST_F(StringTableTest, UnregisteredWhenTheRegistrationEnds)
{
    { testhost::StringTableRegistration registration({}); }
    // The block above has already ended the registration here. The check accepts whatever code is
    // not S_OK and does not fix which failure COM reports.
    ComPtr<IQorStringTable> table;
    EXPECT_NE(CoCreateInstance(CLSID_QorStringTable, nullptr, CLSCTX_INPROC_SERVER, IID_IQorStringTable,
                               reinterpret_cast<void**>(table.GetAddressOf())),
              S_OK);
}

} // namespace
