// The test host's task objects: named values, the instance's copy of them, and the state report.
#include "HostTestFixture.h"
#include "QorHostTypeLib.h"

using Microsoft::WRL::ComPtr;
using testhost::HostVariant;

namespace {

// Holds one task setup with a text and a boolean value. The tests reach it through the COM objects
// the host makes for it, or for an instance derived from it, and then compare with the TaskRecord
// behind the object to see what really arrived.
class TasksTest : public HostTestFixture {
protected:
    TasksTest()
    {
        setup.values[L"FileFormat"] = HostVariant::Text(L"PDF");
        setup.values[L"ReplaceOutput"] = HostVariant::Bool(true);
    }

    // A reference to the host's own record, bound before the constructor body runs, which is why
    // the body can already fill in values.
    testhost::TaskRecord& setup = host.AddTask(L"Convert to PDF");
};

TEST_F(TasksTest, ValuesRoundTripAndAbsentIsSFalse)
{
    ComPtr<IQorTaskProperties> properties;
    ASSERT_EQ(host.TaskSetupObject(setup).As(&properties), S_OK);
    const HostVariant written[] = {HostVariant::Text(L"x"), HostVariant::Int(-7), HostVariant::Bool(false),
                                   HostVariant::Real4(0.5f)};
    // All four values go under the same name, so each round after the first also replaces a value
    // of another type: the text gives way to an integer, then to a boolean, then to a float.
    for (const HostVariant& value : written) {
        Text name(L"Value");
        ASSERT_EQ(properties->SetValue(name, value.get()), S_OK);
        VARIANT read;
        VariantInit(&read);
        ASSERT_EQ(properties->GetValue(name, &read), S_OK);
        EXPECT_EQ(HostVariant::Describe(read), value.Describe()) << "type and value kept";
        // Frees the text that the first round reads. For the number types it only resets the type.
        VariantClear(&read);
    }
    struct Case {
        const char* why;
        const wchar_t* name;
        HRESULT expected;
    } cases[] = {
        {"present", L"FileFormat", S_OK},
        {"names compare exactly", L"fileformat", S_FALSE},
        {"absent", L"OutputPath", S_FALSE},
    };
    for (const Case& c : cases) {
        Text name(c.name);
        VARIANT read;
        VariantInit(&read);
        EXPECT_EQ(properties->GetValue(name, &read), c.expected) << c.why;
        // S_FALSE is a success code, so a caller that only tests SUCCEEDED goes on with the
        // variant. It must then find VT_EMPTY there and not an old value.
        if (c.expected == S_FALSE) {
            EXPECT_EQ(read.vt, VT_EMPTY) << c.why;
        }
        VariantClear(&read);
    }
}

TEST_F(TasksTest, InstanceStartsWithTheSetupValuesAndKeepsItsOwn)
{
    testhost::TaskRecord& instance = host.AddTaskInstance(setup);
    ComPtr<IQorTaskInstance> object;
    ASSERT_EQ(host.TaskInstanceObject(instance).As(&object), S_OK);
    ComPtr<IQorTaskProperties> notSetup;
    // The object of an instance does not answer the interface of a setup, so a caller can tell the
    // two apart by asking for it.
    EXPECT_EQ(host.TaskInstanceObject(instance).As(&notSetup), E_NOINTERFACE);
    Text name(L"FileFormat");
    VARIANT read;
    VariantInit(&read);
    ASSERT_EQ(object->GetValue(name, &read), S_OK);
    EXPECT_STREQ(read.bstrVal, L"PDF");
    VariantClear(&read);
    Text selection(L"__selection_list");
    ASSERT_EQ(object->SetValue(selection, HostVariant::Text(L"<list/>").get()), S_OK);
    // Value gives a null pointer for an absent name. The new value is found in the instance but
    // not in the setup, so the two do not share their values.
    EXPECT_NE(instance.Value(L"__selection_list"), nullptr);
    EXPECT_EQ(setup.Value(L"__selection_list"), nullptr);
}

TEST_F(TasksTest, SetStateTakesOverTheResultArray)
{
    // GetRecordInfoFromGuids loads the record from the registered type library, so the
    // registration has to come first.
    ASSERT_EQ(RegisterQorHostTypeLib(), S_OK);
    IRecordInfo* info = nullptr;
    ASSERT_EQ(GetRecordInfoFromGuids(LIBID_QorHostLib, 5, 21, 9, __uuidof(TaskResultFileRecord), &info), S_OK);
    SAFEARRAYBOUND bound = {2, 0};
    SAFEARRAY* array = SafeArrayCreateEx(VT_RECORD, 1, &bound, info);
    // The array holds its own reference to the record info and uses it when it is cleared, so this
    // one can go now.
    info->Release();
    ASSERT_NE(array, nullptr);
    auto* records = static_cast<TaskResultFileRecord*>(array->pvData);
    // The fields are file id, a constant, folder id and version: file 1001 in folder 2 at version
    // 3. The second record differs in file id and version, the two fields checked below.
    records[0] = TaskResultFileRecord{1001, 1, 2, 3};
    records[1] = TaskResultFileRecord{1002, 1, 2, 1};

    testhost::TaskRecord& instance = host.AddTaskInstance(setup);
    ComPtr<IQorTaskInstance> object;
    ASSERT_EQ(host.TaskInstanceObject(instance).As(&object), S_OK);
    VARIANT results;
    results.vt = VT_ARRAY;  // no element type, as the run reports it
    results.parray = array;
    // On success the array belongs to the host, so the test neither destroys it nor clears the
    // variant that points to it.
    ASSERT_EQ(object->SetState(TaskState_Finished, S_OK, nullptr, results, 0), S_OK);

    ASSERT_EQ(instance.stateReports.size(), 1u);
    const testhost::TaskStateReport& report = instance.stateReports[0];
    EXPECT_EQ(report.state, TaskState_Finished);
    EXPECT_FALSE(report.hasMessage);
    ASSERT_EQ(report.results.size(), 2u);
    EXPECT_EQ(report.results[1].fileId, 1002);
    EXPECT_EQ(report.results[0].version, 3);
    EXPECT_EQ(instance.state, TaskState_Finished);
}

TEST_F(TasksTest, SetStateRefusesAnArrayStillLocked)
{
    ASSERT_EQ(RegisterQorHostTypeLib(), S_OK);
    IRecordInfo* info = nullptr;
    ASSERT_EQ(GetRecordInfoFromGuids(LIBID_QorHostLib, 5, 21, 9, __uuidof(TaskResultFileRecord), &info), S_OK);
    SAFEARRAYBOUND bound = {1, 0};
    SAFEARRAY* array = SafeArrayCreateEx(VT_RECORD, 1, &bound, info);
    info->Release();
    void* data = nullptr;
    // Access raises the array's lock count, and SafeArrayDestroy refuses a locked array. A host
    // that took this one over could not free it.
    ASSERT_EQ(SafeArrayAccessData(array, &data), S_OK);

    testhost::TaskRecord& instance = host.AddTaskInstance(setup);
    ComPtr<IQorTaskInstance> object;
    ASSERT_EQ(host.TaskInstanceObject(instance).As(&object), S_OK);
    VARIANT results;
    results.vt = VT_ARRAY;
    results.parray = array;
    EXPECT_EQ(object->SetState(TaskState_Finished, S_OK, nullptr, results, 0), E_INVALIDARG);
    EXPECT_TRUE(instance.stateReports.empty());
    // The lock has to go before the array can be destroyed. That the destroy then succeeds shows
    // that the host left no lock of its own behind.
    SafeArrayUnaccessData(array);
    EXPECT_EQ(SafeArrayDestroy(array), S_OK) << "a refused array stays the caller's";
}

// An object that counts its references, standing for an add-in's page callback.
class CountedObject final : public IUnknown {
public:
    STDMETHODIMP QueryInterface(REFIID riid, void** out) override
    {
        *out = nullptr;
        if (!IsEqualIID(riid, IID_IUnknown))
            return E_NOINTERFACE;
        *out = this;
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++refs; }
    // Only counts and deletes nothing, because the object lives on the test's stack and refs is
    // read after the host has let go.
    STDMETHODIMP_(ULONG) Release() override { return --refs; }
    ULONG refs = 1;
};

TEST_F(TasksTest, SetupPagesAreTakenOverWithTheirCallbacks)
{
    ASSERT_EQ(RegisterQorHostTypeLib(), S_OK);
    // heldByHost is the number of references left with the host right after the call. Two pages
    // share one callback, so success gives 1 + 2 = 3 references and failure 1 + 0 = 1, the first
    // being the test's own.
    struct Case {
        const char* why;
        bool fail;
        ULONG heldByHost;
    } cases[] = {
        {"kept while the task lives", false, 2},
        {"released by a call that fails: the host took the array over all the same", true, 0},
    };
    for (const Case& c : cases) {
        CountedObject callback;
        setup.pages.clear();
        // Set before the call, so that the next SetSetupPages returns E_FAIL.
        if (c.fail)
            host.FailNext(L"SetSetupPages", E_FAIL);
        ComPtr<IQorTaskProperties> properties;
        ASSERT_EQ(host.TaskSetupObject(setup).As(&properties), S_OK);
        IRecordInfo* info = nullptr;
        ASSERT_EQ(GetRecordInfoFromGuids(LIBID_QorHostLib, 5, 21, 9, __uuidof(TaskPageRecord), &info), S_OK);
        SAFEARRAY* pages = SafeArrayCreateVectorEx(VT_RECORD, 0, 2, info);
        info->Release();
        auto* records = static_cast<TaskPageRecord*>(pages->pvData);
        for (int i = 0; i < 2; ++i) {
            // The text belongs to the array's record from here on and goes to the host with it, so
            // the test does not free it.
            records[i].caption = SysAllocString(i == 0 ? L"Menu Command" : L"Script");
            records[i].window = 0x100 + i;
            records[i].callback = &callback;
            callback.AddRef();  // one reference per page, for the host
        }
        // The array is not touched after this call in either case, because its ownership passes
        // even when the call fails.
        EXPECT_EQ(properties->SetSetupPages(pages), c.fail ? E_FAIL : S_OK) << c.why;
        EXPECT_EQ(callback.refs, 1 + c.heldByHost) << c.why;
        if (!c.fail) {
            ASSERT_EQ(setup.pages.size(), 2u);
            EXPECT_EQ(setup.pages[1].caption, L"Script");
            EXPECT_EQ(setup.pages[1].window, 0x101);
        }
        // Has to happen inside the loop body: callback is destroyed at the end of the round, and
        // pages that still held it would release an object that is gone.
        setup.pages.clear();
        EXPECT_EQ(callback.refs, 1u) << c.why;
    }
}

} // namespace
