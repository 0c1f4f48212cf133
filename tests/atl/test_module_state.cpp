// The module state: switched for a scope and restored on every way out, also when an exception passes.
#include <gtest/gtest.h>
#include <stdexcept>
#include "AfxModuleState.h"
#include "CWinApp.h"

namespace {

HINSTANCE Fake(int n)
{
    // These handles are only compared, never used to load anything. Each n gives a distinct
    // non-null value, such as 0x30000 for 3.
    return reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(0x10000 * n));
}

// Instance and resource handle differ here, so a mix-up of the two getters would show.
AFX_MODULE_STATE library{Fake(1), Fake(2), nullptr};
AFX_MODULE_STATE other{Fake(3), Fake(3), nullptr};

void Throws(AFX_MODULE_STATE* state)
{
    // The guard made by the macro restores the state when the stack unwinds, not just on a normal
    // return.
    AFX_MANAGE_STATE(state);
    throw std::runtime_error("passes through the entry point");
}

TEST(ModuleState, OutsideAnyEntryPointTheProcessStateHolds)
{
    EXPECT_NE(AfxGetModuleState(), AfxGetStaticModuleState());
    // Test code runs without an entry point's switch, so both handles are those of the test
    // program.
    EXPECT_EQ(AfxGetInstanceHandle(), GetModuleHandleW(nullptr));
    EXPECT_EQ(AfxGetResourceHandle(), GetModuleHandleW(nullptr));
    EXPECT_EQ(AfxGetApp(), nullptr);
}

TEST(ModuleState, SwitchedForTheScopeAndRestoredAfterIt)
{
    AFX_MODULE_STATE* before = AfxGetModuleState();
    {
        AFX_MANAGE_STATE(&library);
        EXPECT_EQ(AfxGetInstanceHandle(), Fake(1));
        EXPECT_EQ(AfxGetResourceHandle(), Fake(2));
        {
            AFX_MANAGE_STATE(&other);   // an entry point called from inside another
            EXPECT_EQ(AfxGetInstanceHandle(), Fake(3));
        }
        // Leaving the inner scope goes back to the state it found, not to the process's state.
        EXPECT_EQ(AfxGetModuleState(), &library);
    }
    EXPECT_EQ(AfxGetModuleState(), before);
}

TEST(ModuleState, RestoredWhenAnExceptionPasses)
{
    AFX_MODULE_STATE* before = AfxGetModuleState();
    {
        AFX_MANAGE_STATE(&other);
        EXPECT_THROW(Throws(&library), std::runtime_error);
        // The exception left a nested scope, so the state of the still open outer scope must be
        // current again.
        EXPECT_EQ(AfxGetModuleState(), &other);
    }
    EXPECT_THROW(Throws(&library), std::runtime_error);
    EXPECT_EQ(AfxGetModuleState(), before);
}

// Runs on a new thread and stores the state current there through the pointer it is given.
DWORD WINAPI SeeState(void* out)
{
    *static_cast<AFX_MODULE_STATE**>(out) = AfxGetModuleState();
    return 0;
}

TEST(ModuleState, EachThreadHasItsOwnCurrentState)
{
    AFX_MANAGE_STATE(&library);
    AFX_MODULE_STATE* seen = nullptr;
    HANDLE thread = CreateThread(nullptr, 0, SeeState, &seen, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    // The thread writes into a local variable of this test, so the wait must come before the
    // variable is read or goes out of scope.
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    EXPECT_NE(seen, &library);
    EXPECT_EQ(AfxGetModuleState(), &library);
}

// Counts its starts and ends, and can be told to refuse the start or to throw at the end.
class CountingApp : public CWinApp {
public:
    BOOL InitInstance() override
    {
        ++starts;
        return result;
    }
    int ExitInstance() override
    {
        ++ends;
        if (throwOnEnd)
            throw std::runtime_error("end failed");
        return 0;
    }
    int starts = 0, ends = 0;
    BOOL result = TRUE;
    bool throwOnEnd = false;
};

TEST(ModuleState, DllMainStartsAndEndsTheApplicationOfTheModule)
{
    // Constructing the object is what enters it in the module's static state, so it must exist
    // before AfxDllMain looks for an application.
    CountingApp app;
    const HINSTANCE module = Fake(5);
    EXPECT_EQ(AfxGetStaticModuleState()->m_pCurrentWinApp, &app);
    EXPECT_TRUE(AfxDllMain(module, DLL_PROCESS_ATTACH));
    EXPECT_EQ(app.starts, 1);
    // The attach also passes the module handle on to the application and, as checked below, to the
    // static state.
    EXPECT_EQ(app.m_hInstance, module);
    {
        AFX_MANAGE_STATE(AfxGetStaticModuleState());
        EXPECT_EQ(AfxGetInstanceHandle(), module);
        EXPECT_EQ(AfxGetResourceHandle(), module);
        EXPECT_EQ(AfxGetApp(), &app);
    }
    EXPECT_TRUE(AfxDllMain(module, DLL_PROCESS_DETACH));
    EXPECT_EQ(app.ends, 1);

    // The same object is attached a second time, now with InitInstance returning FALSE.
    app.result = FALSE;
    EXPECT_FALSE(AfxDllMain(module, DLL_PROCESS_ATTACH)) << "a failed start fails the load";
    // ExitInstance now throws; AfxDllMain must catch that and report FALSE.
    app.throwOnEnd = true;
    EXPECT_FALSE(AfxDllMain(module, DLL_PROCESS_DETACH)) << "an exception stops in DllMain";
}

}
