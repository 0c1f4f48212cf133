// The test host's vault dictionaries: opening by name, test-and-set, reading absent keys, removal.
#include "HostTestFixture.h"

using Microsoft::WRL::ComPtr;

namespace {

class DictionaryTest : public HostTestFixture {
protected:
    ComPtr<IQorDictionary> Open(long create, HRESULT* result = nullptr)
    {
        Text name(L"VellAddInDict");
        ComPtr<IQorDictionary> dictionary;
        HRESULT hr = host.Vault()->GetDictionary(name, create, &dictionary);
        if (result)
            *result = hr;
        return dictionary;
    }
};

TEST_F(DictionaryTest, AbsentDictionaryIsMadeOnlyOnRequest)
{
    HRESULT hr = E_FAIL;
    EXPECT_EQ(Open(0, &hr), nullptr);
    EXPECT_EQ(hr, S_FALSE);
    EXPECT_NE(Open(1, &hr), nullptr);
    EXPECT_EQ(hr, S_OK);
    EXPECT_NE(Open(0, &hr), nullptr) << "it exists now";
    EXPECT_EQ(hr, S_OK);
    EXPECT_NE(host.Model().FindDictionary(L"velladdindict"), nullptr) << "names ignore case";
}

TEST_F(DictionaryTest, TestAndSetSetsOnlyAnAbsentKey)
{
    ComPtr<IQorDictionary> first = Open(1);
    ComPtr<IQorDictionary> second = Open(0);
    Text busy(L"Busy");
    Text other(L"Other");
    EXPECT_EQ(first->TestAndSetString(BusyKey, busy), S_OK) << "set by this call";
    EXPECT_EQ(second->TestAndSetString(BusyKey, other), S_FALSE) << "another client sees the lock";
    BSTR text = nullptr;
    EXPECT_EQ(second->GetString(BusyKey, &text), S_OK);
    EXPECT_EQ(Take(text), L"Busy") << "the text stays unchanged";
    EXPECT_EQ(second->Remove(BusyKey), S_OK);
    EXPECT_EQ(second->Remove(BusyKey), S_FALSE) << "already gone";
    EXPECT_EQ(first->TestAndSetString(BusyKey, other), S_OK) << "free again";
}

TEST_F(DictionaryTest, GetStringOfAnAbsentKeyIsSFalseWithNull)
{
    ComPtr<IQorDictionary> dictionary = Open(1);
    BSTR text = reinterpret_cast<BSTR>(1);
    EXPECT_EQ(dictionary->GetString(SaveCounterKey, &text), S_FALSE);
    EXPECT_EQ(text, nullptr);
    Text counter(L"7");
    EXPECT_EQ(dictionary->SetString(SaveCounterKey, counter), S_OK);
    EXPECT_EQ(dictionary->GetString(SaveCounterKey, &text), S_OK);
    EXPECT_EQ(Take(text), L"7");
    EXPECT_EQ((*host.Model().FindDictionary(L"VellAddInDict"))[SaveCounterKey], L"7");
}

TEST_F(DictionaryTest, InjectedTestAndSetFailureLeavesTheKeyAbsent)
{
    ComPtr<IQorDictionary> dictionary = Open(1);
    host.FailNext(L"TestAndSetString", E_FAIL);
    Text busy(L"Busy");
    EXPECT_EQ(dictionary->TestAndSetString(BusyKey, busy), E_FAIL);
    EXPECT_EQ(host.Model().FindDictionary(L"VellAddInDict")->count(BusyKey), 0u);
}

} // namespace
