// SetupFixture: a test of the task add-in's setup pages through the test host's setup frame, over an add-in
// object of this program.
#pragma once
#include <memory>
#include "CComObject.h"
#include "HostTestFixture.h"
#include "QorHostTypeLib.h"
#include "TaskSetupFrame.h"
#include "addin/CDVTaskAddIn.h"

class SetupFixture : public HostTestFixture {
protected:
    void SetUp() override
    {
        ASSERT_EQ(RegisterQorHostTypeLib(), S_OK);
        CComObject<CDVTaskAddIn>* object = nullptr;
        ASSERT_EQ(CComObject<CDVTaskAddIn>::CreateInstance(&object), S_OK);
        object->QueryInterface(IID_PPV_ARGS(&addInInterface));
        hosted = std::make_unique<testhost::HostedAddIn>(host, addInInterface);
    }

    // A task of the kind ("__type").
    testhost::TaskRecord& Task(long kind)
    {
        testhost::TaskRecord& task = host.AddTask(L"Task");
        task.values[L"__type"] = testhost::HostVariant::Int(kind);
        return task;
    }
    std::unique_ptr<testhost::TaskSetupFrame> Frame(testhost::TaskRecord& task)
    {
        return std::make_unique<testhost::TaskSetupFrame>(host, *hosted, task);
    }

    Microsoft::WRL::ComPtr<IQorAddIn5> addInInterface;
    std::unique_ptr<testhost::HostedAddIn> hosted;
};
