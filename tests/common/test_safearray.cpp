// TypedSafeArray, SafeArrayOutParam and CreateRecordSafeArray against OLE Automation's arrays and records.
#include <gtest/gtest.h>
#include <windows.h>
#include <functional>
#include "QorHostTypeLib.h"
#include "TypedSafeArray.h"

namespace {

class SafeArrayTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(RegisterQorHostTypeLib(), S_OK); }
};

// The locks held on an array.
ULONG Locks(SAFEARRAY* array) { return array->cLocks; }

// Takes every lock an array can have, so that the next access fails (E_UNEXPECTED).
void SaturateLocks(SAFEARRAY* array)
{
    while (SUCCEEDED(SafeArrayLock(array))) {
    }
}

// Gives back every lock and destroys the array.
void UnlockAndDestroy(SAFEARRAY* array)
{
    while (SUCCEEDED(SafeArrayUnlock(array))) {
    }
    EXPECT_EQ(SafeArrayDestroy(array), S_OK);
}

// The description of a raised failure.
std::wstring Description(const _com_error& e)
{
    const _bstr_t text = e.Description();
    return text.length() ? static_cast<const wchar_t*>(text) : L"";
}

SAFEARRAY* NewIdPairs(ULONG count)
{
    return CreateRecordSafeArray(__uuidof(QorIdPairRecord), count, LIBID_QorHostLib, 5, 21);
}

TEST_F(SafeArrayTest, RecordArrayIsCreatedAccessedAndSizedAsTheStruct)
{
    TypedSafeArray<CommandFileRecord> items(3);
    ASSERT_NE(items.Array(), nullptr);
    EXPECT_TRUE(items.Owned());
    EXPECT_EQ(items.Count(), 3u);
    EXPECT_EQ(items.Array()->cbElements, sizeof(CommandFileRecord));
    EXPECT_EQ(SafeArrayGetDim(items.Array()), 1u);
    EXPECT_EQ(Locks(items.Array()), 1u) << "one access while held";
    ASSERT_NE(items.Data(), nullptr);
    items[2].objectKind = QorObject_Folder;
    items[2].path = SysAllocString(L"C:\\Vault\\Folder");   // freed with the array, by its record info
    EXPECT_EQ(items.Data()[2].objectKind, QorObject_Folder);
}

TEST_F(SafeArrayTest, EmptyRecordArrayIsHeldWithCountZero)
{
    TypedSafeArray<TaskMenuCommandRecord> commands(0);
    EXPECT_NE(commands.Array(), nullptr);
    EXPECT_EQ(commands.Count(), 0u);
}

TEST_F(SafeArrayTest, CreationFailuresAreRaisedWithTheirTexts)
{
    const GUID unknownRecord = {0x1c2d3e4f, 0x1111, 0x2222, {1, 2, 3, 4, 5, 6, 7, 8}};
    const struct {
        const char* reason;
        std::function<void()> create;
        bool lookupCode;   // the lookup's own code rather than E_OUTOFMEMORY
        const wchar_t* text;
    } cases[] = {
        {"record type not in the library", [&] { CreateRecordSafeArray(unknownRecord, 1, LIBID_QorHostLib, 5, 21); },
         true, L"Couldn't get record info from guids."},
        {"library version not registered", [] { TypedSafeArray<QorIdPairRecord>(1, LIBID_QorHostLib, 4, 0); },
         true, L"Couldn't get record info from guids."},
        {"element type arrays cannot hold", [] { TypedSafeArray<int>(VT_EMPTY, 2); },
         false, L"SafeArrayCreateVectorEx failed."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        try {
            c.create();
            ADD_FAILURE() << "nothing raised";
        } catch (const _com_error& e) {
            if (c.lookupCode)
                EXPECT_LT(e.Error(), 0);
            else
                EXPECT_EQ(e.Error(), E_OUTOFMEMORY);
            EXPECT_EQ(Description(e), c.text);
        }
    }
}

TEST_F(SafeArrayTest, ValueArrayHoldsItsType)
{
    TypedSafeArray<BSTR> texts(VT_BSTR, 2);
    EXPECT_EQ(texts.Count(), 2u);
    VARTYPE vt = VT_EMPTY;
    SafeArrayGetVartype(texts.Array(), &vt);
    EXPECT_EQ(vt, VT_BSTR);
    texts[1] = SysAllocString(L"second");
    EXPECT_EQ(texts[0], nullptr);
}

TEST_F(SafeArrayTest, AttachAccessesOwnedAndBorrowedArrays)
{
    SAFEARRAY* borrowed = NewIdPairs(2);
    {
        HRESULT result = E_FAIL;
        TypedSafeArray<QorIdPairRecord> view(TypedSafeArray<QorIdPairRecord>::Attach{}, borrowed, false, &result);
        EXPECT_EQ(result, S_OK);
        EXPECT_EQ(view.Count(), 2u);
        EXPECT_EQ(Locks(borrowed), 1u);
        view[1].fileId = 7;
    }
    EXPECT_EQ(Locks(borrowed), 0u) << "access released, borrowed array kept";
    QorIdPairRecord* data = nullptr;
    ASSERT_EQ(SafeArrayAccessData(borrowed, reinterpret_cast<void**>(&data)), S_OK);
    EXPECT_EQ(data[1].fileId, 7);
    SafeArrayUnaccessData(borrowed);
    EXPECT_EQ(SafeArrayDestroy(borrowed), S_OK);

    HRESULT result = E_FAIL;
    TypedSafeArray<QorIdPairRecord> none(TypedSafeArray<QorIdPairRecord>::Attach{}, nullptr, true, &result);
    EXPECT_EQ(result, S_OK);
    EXPECT_EQ(none.Array(), nullptr);
    EXPECT_EQ(none.Count(), 0u);
}

TEST_F(SafeArrayTest, AttachWhoseAccessFails)
{
    // Owned, with a result pointer: never raises; the array is kept without access.
    SAFEARRAY* kept = NewIdPairs(1);
    SaturateLocks(kept);
    {
        HRESULT result = S_OK;
        TypedSafeArray<QorIdPairRecord> owner(TypedSafeArray<QorIdPairRecord>::Attach{}, kept, true, &result);
        EXPECT_EQ(result, E_UNEXPECTED);
        EXPECT_EQ(owner.Array(), kept);
        EXPECT_EQ(owner.Data(), nullptr);
        owner.Detach();   // the fixture still has to give back its locks
    }
    UnlockAndDestroy(kept);

    // Owned without a result pointer, and borrowed: raised.
    for (bool owned : {true, false}) {
        SCOPED_TRACE(owned ? "owned" : "borrowed");
        SAFEARRAY* array = NewIdPairs(1);
        SaturateLocks(array);
        try {
            TypedSafeArray<QorIdPairRecord> owner(TypedSafeArray<QorIdPairRecord>::Attach{}, array, owned);
            ADD_FAILURE() << "nothing raised";
        } catch (const _com_error& e) {
            EXPECT_EQ(e.Error(), E_UNEXPECTED);
            EXPECT_EQ(Description(e), L"Could not lock safe array.");
        }
        UnlockAndDestroy(array);   // a locked array refuses destruction, so the owned one is still here
    }
}

// A host method with an in-out array argument.
using HostCall = std::function<HRESULT(SAFEARRAY**)>;

TEST_F(SafeArrayTest, OutParamGivesTheCalleeAnUnlockedArray)
{
    TypedSafeArray<QorIdPairRecord> pairs(2);
    SAFEARRAY* given = pairs.Array();
    ULONG locksSeen = 99;
    SAFEARRAY* seen = nullptr;
    HostCall call = [&](SAFEARRAY** slot) {
        seen = *slot;
        locksSeen = Locks(*slot);
        return S_OK;
    };
    call(pairs.GetOutParam());
    EXPECT_EQ(seen, given);
    EXPECT_EQ(locksSeen, 0u) << "the callee may destroy or resize it";
}

TEST_F(SafeArrayTest, OutParamTakesBackWhatTheCalleeLeft)
{
    const struct {
        const char* reason;
        bool startEmpty;
        std::function<void(SAFEARRAY**)> callee;
        ULONG count;   // held afterwards; 0 with no array
        bool held;
    } cases[] = {
        {"same array back: held, owned and accessed", false, [](SAFEARRAY**) {}, 2, true},
        {"null back: the owner is empty", false, [](SAFEARRAY** slot) { SafeArrayDestroy(*slot); *slot = nullptr; }, 0,
         false},
        {"replaced: the new array is held", false,
         [](SAFEARRAY** slot) { SafeArrayDestroy(*slot); *slot = NewIdPairs(5); }, 5, true},
        {"filled from nothing: held", true, [](SAFEARRAY** slot) { *slot = NewIdPairs(1); }, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        TypedSafeArray<QorIdPairRecord> pairs =
            c.startEmpty ? TypedSafeArray<QorIdPairRecord>(TypedSafeArray<QorIdPairRecord>::Attach{}, nullptr, true)
                         : TypedSafeArray<QorIdPairRecord>(2);
        HostCall call = [&](SAFEARRAY** slot) {
            c.callee(slot);
            return S_OK;
        };
        call(pairs.GetOutParam());
        EXPECT_EQ(pairs.Array() != nullptr, c.held);
        EXPECT_EQ(pairs.Count(), c.count);
        if (c.held) {
            EXPECT_TRUE(pairs.Owned());
            EXPECT_NE(pairs.Data(), nullptr);
            EXPECT_EQ(Locks(pairs.Array()), 1u);
        }
    }
}

TEST_F(SafeArrayTest, OutParamOwnsABorrowedArrayThatComesBack)
{
    SAFEARRAY* array = NewIdPairs(1);
    TypedSafeArray<QorIdPairRecord> pairs(TypedSafeArray<QorIdPairRecord>::Attach{}, array, false);
    HostCall call = [](SAFEARRAY**) { return S_OK; };
    call(pairs.GetOutParam());
    EXPECT_EQ(pairs.Array(), array);
    EXPECT_TRUE(pairs.Owned());
}

// An IUnknown that counts its references: a record array releases its records' interfaces when destroyed.
class CountedUnknown : public IUnknown {
public:
    STDMETHODIMP QueryInterface(REFIID iid, void** out) override
    {
        *out = nullptr;
        if (!IsEqualIID(iid, IID_IUnknown))
            return E_NOINTERFACE;
        *out = this;
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++m_count; }
    STDMETHODIMP_(ULONG) Release() override { return --m_count; }
    ULONG Count() const { return m_count; }

private:
    ULONG m_count = 1;
};

// A callee that replaced the array answers for the old one: when the new one cannot be accessed, the owner
// lets go of both, without destroying the old array (again).
TEST_F(SafeArrayTest, OutParamWhoseNewArrayCannotBeAccessedLeavesTheOldOneAlone)
{
    CountedUnknown callback;
    TypedSafeArray<TaskPageRecord> pages(1);
    callback.AddRef();
    pages[0].callback = &callback;
    SAFEARRAY* old = pages.Array();
    SAFEARRAY* replacement = CreateRecordSafeArray(__uuidof(TaskPageRecord), 3, LIBID_QorHostLib, 5, 21);
    SaturateLocks(replacement);
    HostCall call = [&](SAFEARRAY** slot) {
        *slot = replacement;   // keeps `old` alive, so that its destruction shows in the callback's count
        return S_OK;
    };
    call(pages.GetOutParam());
    EXPECT_EQ(pages.Array(), nullptr);
    EXPECT_EQ(pages.Count(), 0u);
    EXPECT_EQ(callback.Count(), 2u) << "old array not destroyed";
    EXPECT_EQ(SafeArrayDestroy(old), S_OK);
    EXPECT_EQ(callback.Count(), 1u);
    UnlockAndDestroy(replacement);   // locked, so its destruction was refused
}

TEST_F(SafeArrayTest, DetachHandsOverAnUnlockedArray)
{
    TypedSafeArray<TaskResultFileRecord> results(2);
    SAFEARRAY* array = results.Detach();
    EXPECT_EQ(results.Array(), nullptr);
    EXPECT_EQ(results.Data(), nullptr);
    EXPECT_EQ(Locks(array), 0u) << "a receiver can destroy it";
    EXPECT_EQ(SafeArrayDestroy(array), S_OK);
}

TEST_F(SafeArrayTest, MoveAssignmentReleasesThePreviousArrayAfterTakingTheNew)
{
    SAFEARRAY* borrowed = NewIdPairs(1);
    TypedSafeArray<QorIdPairRecord> pairs(TypedSafeArray<QorIdPairRecord>::Attach{}, borrowed, false);
    EXPECT_EQ(Locks(borrowed), 1u);
    pairs = TypedSafeArray<QorIdPairRecord>(4);
    EXPECT_EQ(pairs.Count(), 4u);
    EXPECT_EQ(Locks(borrowed), 0u) << "previous access released, borrowed array left alive";
    EXPECT_EQ(SafeArrayDestroy(borrowed), S_OK);
}

}  // namespace
