// Task values on the test host's task objects: reading and writing through the setup object and the
// instance, absent values, faults, the conversion rules for every stored type, and the task kind.
#include <gtest/gtest.h>
#include <comdef.h>
#include <functional>
#include <string>
#include "CAtlDllModule.h"
#include "CComObject.h"
#include "addin/CDVTaskAddIn.h"
#include "HostTestFixture.h"
#include "TaskValues.h"

using testhost::HostVariant;

namespace {

CAtlDllModule testModule(nullptr, LIBID_DVTaskAddInLib);

// The code of the COM failure `action` raises, S_OK when it raises none.
HRESULT Raised(const std::function<void()>& action)
{
    try {
        action();
    } catch (const _com_error& e) {
        return e.Error();
    }
    return S_OK;
}

class TaskValues : public HostTestFixture {
protected:
    testhost::TaskRecord& task = host.AddTask(L"Convert to PDF");
    testhost::TaskRecord& instance = host.AddTaskInstance(task);
};

TEST_F(TaskValues, ReadFromTheSetupObjectAndFromTheInstance)
{
    task.values[L"FileFormat"] = HostVariant::Text(L"PDF");
    instance.values[L"FileFormat"] = HostVariant::Text(L"DXF");
    VARIANT value;
    VariantInit(&value);
    ASSERT_TRUE(GetTaskValue(host.TaskSetupObject(task).Get(), L"FileFormat", &value));
    EXPECT_EQ(TaskValueText(value), L"PDF");
    ASSERT_TRUE(GetTaskValue(host.TaskInstanceObject(instance).Get(), L"FileFormat", &value));
    EXPECT_EQ(TaskValueText(value), L"DXF");

    // Absent is no failure: false, and the out value is cleared.
    EXPECT_FALSE(GetTaskValue(host.TaskSetupObject(task).Get(), L"fileformat", &value)) << "names are exact";
    EXPECT_EQ(V_VT(&value), VT_EMPTY);
    EXPECT_FALSE(GetTaskValue(host.TaskInstanceObject(instance).Get(), L"__script", &value));
    EXPECT_EQ(V_VT(&value), VT_EMPTY);
}

TEST_F(TaskValues, WrittenToTheObjectTheyAreGiven)
{
    VARIANT text;
    V_VT(&text) = VT_BSTR;
    V_BSTR(&text) = SysAllocString(L"C:\\Logs");
    SetTaskValue(host.TaskSetupObject(task).Get(), L"ErrorLogPath", text);
    VariantClear(&text);
    VARIANT flag;
    V_VT(&flag) = VT_BOOL;
    V_BOOL(&flag) = VARIANT_TRUE;
    SetTaskValue(host.TaskInstanceObject(instance).Get(), L"ReplaceOutput", flag);

    ASSERT_NE(task.Value(L"ErrorLogPath"), nullptr);
    EXPECT_EQ(task.Value(L"ErrorLogPath")->Describe(), L"VT_BSTR:C:\\Logs");
    EXPECT_EQ(instance.Value(L"ErrorLogPath"), nullptr);
    ASSERT_NE(instance.Value(L"ReplaceOutput"), nullptr);
    EXPECT_EQ(instance.Value(L"ReplaceOutput")->Describe(), L"VT_BOOL:-1");
    EXPECT_EQ(task.Value(L"ReplaceOutput"), nullptr);
}

TEST_F(TaskValues, FaultsAreRaised)
{
    Microsoft::WRL::ComPtr<IDispatch> vault;
    ASSERT_EQ(host.Vault().As(&vault), S_OK);
    VARIANT value;
    VariantInit(&value);
    VARIANT number;
    V_VT(&number) = VT_I4;
    V_I4(&number) = 1;
    const struct {
        const char* reason;
        std::function<void()> action;
        HRESULT expected;
    } cases[] = {
        {"an object with neither task interface", [&] { GetTaskValue(vault.Get(), L"__type", &value); }, E_POINTER},
        {"no object", [&] { GetTaskValue(nullptr, L"__type", &value); }, E_POINTER},
        {"writing to neither", [&] { SetTaskValue(vault.Get(), L"__type", number); }, E_POINTER},
        {"a failed read of the setup object",
         [&] {
             host.FailNext(L"IQorTaskProperties::GetValue", E_ACCESSDENIED);
             GetTaskValue(host.TaskSetupObject(task).Get(), L"__type", &value);
         },
         E_ACCESSDENIED},
        {"a failed read of the instance",
         [&] {
             host.FailNext(L"IQorTaskInstance::GetValue", E_FAIL);
             GetTaskValue(host.TaskInstanceObject(instance).Get(), L"__type", &value);
         },
         E_FAIL},
        {"a failed write",
         [&] {
             host.FailNext(L"IQorTaskProperties::SetValue", E_ACCESSDENIED);
             SetTaskValue(host.TaskSetupObject(task).Get(), L"__type", number);
         },
         E_ACCESSDENIED},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Raised(c.action), c.expected) << c.reason;
    EXPECT_EQ(task.Value(L"__type"), nullptr) << "the failed write wrote nothing";
}

TEST_F(TaskValues, ConversionOnRead)
{
    const HRESULT mismatch = DISP_E_TYPEMISMATCH;
    const struct {
        const char* reason;
        HostVariant stored;
        std::wstring text;   // "!" when the change to a text fails
        LONG integer;
        HRESULT integerFault;
        bool boolean;
        HRESULT booleanFault;
        bool booleanWord;
    } cases[] = {
        {"text used directly", HostVariant::Text(L"12"), L"12", 12, S_OK, true, S_OK, true},
        {"text that is no number", HostVariant::Text(L"PDF"), L"PDF", 0, mismatch, false, mismatch, true},
        {"integer", HostVariant::Int(2), L"2", 2, S_OK, true, S_OK, true},
        {"integer 1 reads true: the change to VT_BOOL gives -1", HostVariant::Int(1), L"1", 1, S_OK, true, S_OK,
         true},
        {"integer 0 reads false", HostVariant::Int(0), L"0", 0, S_OK, false, S_OK, false},
        {"integer whose boolean word is 0", HostVariant::Int(0x10000), L"65536", 0x10000, S_OK, true, S_OK, false},
        {"boolean true", HostVariant::Bool(true), L"!", -1, S_OK, true, S_OK, true},
        {"boolean false", HostVariant::Bool(false), L"!", 0, S_OK, false, S_OK, false},
        {"single-precision number rounds to the even integer", HostVariant::Real4(2.5f), L"2.5", 2, S_OK, true,
         S_OK, false},
    };
    int n = 0;
    for (const auto& c : cases) {
        const std::wstring name = L"Value" + std::to_wstring(++n);
        task.values[name] = c.stored;
        VARIANT value;
        VariantInit(&value);
        ASSERT_TRUE(GetTaskValue(host.TaskSetupObject(task).Get(), name.c_str(), &value)) << c.reason;
        if (c.text != L"!") {
            EXPECT_EQ(TaskValueText(value), c.text) << c.reason;
        }
        LONG integer = 0;
        EXPECT_EQ(Raised([&] { integer = TaskValueInteger(value); }), c.integerFault) << c.reason;
        if (c.integerFault == S_OK) {
            EXPECT_EQ(integer, c.integer) << c.reason;
        }
        bool boolean = false;
        EXPECT_EQ(Raised([&] { boolean = TaskValueBoolean(value); }), c.booleanFault) << c.reason;
        if (c.booleanFault == S_OK) {
            EXPECT_EQ(boolean, c.boolean) << c.reason;
        }
        EXPECT_EQ(TaskValueBooleanWord(value), c.booleanWord) << c.reason;
        VariantClear(&value);
    }

    // A boolean whose word is neither 0 nor -1 is still true when stored as VT_BOOL.
    VARIANT odd;
    V_VT(&odd) = VT_BOOL;
    V_BOOL(&odd) = 1;
    EXPECT_TRUE(TaskValueBoolean(odd));
}

class TaskKinds : public TaskValues {
protected:
    void SetUp() override { ASSERT_EQ(CComObject<CDVTaskAddIn>::CreateInstance(&addIn), S_OK); }
    void TearDown() override { delete addIn; }
    CComObject<CDVTaskAddIn>* addIn = nullptr;
};

TEST_F(TaskKinds, ReadFromTheTypeValue)
{
    const struct {
        const char* reason;
        bool present;
        HostVariant stored;
        TaskKind expected;
    } cases[] = {
        {"absent reads as a script task", false, HostVariant(), ScriptTaskKind},
        {"convert", true, HostVariant::Int(1), ConvertTaskKind},
        {"stored as the text \"2\"", true, HostVariant::Text(L"2"), PrintTaskKind},
        {"any other number stays the kind", true, HostVariant::Int(7), TaskKind(7)},
    };
    for (const auto& c : cases) {
        for (bool fromInstance : {false, true}) {
            testhost::TaskRecord& record = fromInstance ? instance : task;
            record.values.erase(L"__type");
            if (c.present)
                record.values[L"__type"] = c.stored;
            const Microsoft::WRL::ComPtr<IDispatch> object =
                fromInstance ? host.TaskInstanceObject(record) : host.TaskSetupObject(record);
            TaskKind kind = TaskKind(0);
            EXPECT_EQ(addIn->ReadTaskKind(object.Get(), fromInstance, kind), S_OK) << c.reason;
            EXPECT_EQ(kind, c.expected) << c.reason << (fromInstance ? " (instance)" : " (setup)");
        }
    }
}

TEST_F(TaskKinds, FailedReadIsReturnedAndAWrongObjectRaised)
{
    task.values[L"__type"] = HostVariant::Int(2);
    TaskKind kind = ConvertTaskKind;
    host.FailNext(L"IQorTaskProperties::GetValue", E_ACCESSDENIED);
    EXPECT_EQ(addIn->ReadTaskKind(host.TaskSetupObject(task).Get(), false, kind), E_ACCESSDENIED);
    EXPECT_EQ(kind, ConvertTaskKind) << "the kind is left as it was";

    EXPECT_EQ(Raised([&] { addIn->ReadTaskKind(host.TaskSetupObject(task).Get(), true, kind); }), E_POINTER)
        << "a setup object read as an instance";
    EXPECT_EQ(Raised([&] { addIn->ReadTaskKind(host.TaskInstanceObject(instance).Get(), false, kind); }), E_POINTER)
        << "an instance read as a setup object";
    task.values[L"__type"] = HostVariant::Text(L"print");
    EXPECT_EQ(Raised([&] { addIn->ReadTaskKind(host.TaskSetupObject(task).Get(), false, kind); }),
              DISP_E_TYPEMISMATCH)
        << "a value that is no number";
    EXPECT_EQ(kind, ConvertTaskKind);
}

}
