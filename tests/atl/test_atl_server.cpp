// The ATL test server: registration from its script, creation by ProgID, dispatch from the embedded type
// library, aggregation, module locks and the module state of its entry points.
#include <gtest/gtest.h>
#include <windows.h>
#include <optional>
#include <string>
#include "AtlTestServer.h"

namespace {

// Written out as text so that the registry is checked against a fixed class id, which must match
// the one in the server's script.
const wchar_t ClassKey[] = L"CLSID\\{10731E83-0E03-4AB4-879A-76D3FFA9FF73}";

// A null name reads the key's default value. A missing key, a missing value, another value type
// and a text too long for the buffer all give nullopt.
std::optional<std::wstring> ClassesText(const std::wstring& key, const wchar_t* name = nullptr)
{
    wchar_t buffer[1024];
    // The size is in bytes, not characters. RegGetValueW makes sure the text is terminated, so the
    // buffer can be read as a string afterwards.
    DWORD size = sizeof(buffer);
    if (RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), name, RRF_RT_REG_SZ, nullptr, buffer, &size) != ERROR_SUCCESS)
        return std::nullopt;
    return std::wstring(buffer);
}

std::wstring ModulePath(HMODULE module)
{
    wchar_t path[MAX_PATH];
    // The returned length sets the string's size, so a failed call, which returns 0, gives an
    // empty path.
    return std::wstring(path, GetModuleFileNameW(module, path, MAX_PATH));
}

using ServerFunction = HRESULT(WINAPI*)();

class AtlServer : public ::testing::Test {
protected:
    // Runs once for the suite, so the tests share one loaded and registered server. Registration
    // writes below HKEY_CLASSES_ROOT, which the test process must be allowed to do.
    static void SetUpTestSuite()
    {
        // The server registers as "Both", so objects are created directly in this apartment and
        // called without a proxy, on the test's own thread. The module state checks depend on
        // that.
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        s_module = LoadLibraryW(L"atltestsrv.dll");
        ASSERT_NE(s_module, nullptr);
        ASSERT_EQ(Call("DllRegisterServer"), S_OK);
    }
    static void TearDownTestSuite()
    {
        // Unregistering calls into the library, so it has to come before FreeLibrary.
        Call("DllUnregisterServer");
        FreeLibrary(s_module);
        CoUninitialize();
    }
    static HRESULT Call(const char* name)
    {
        // A missing export gives E_NOTIMPL, which no test expects, so it shows up as a failed
        // comparison and not as a call through null.
        auto function = reinterpret_cast<ServerFunction>(reinterpret_cast<void*>(GetProcAddress(s_module, name)));
        return function ? function() : E_NOTIMPL;
    }
    // Finds the class by ProgID, so it also depends on the registration. The caller releases the
    // object; on failure the result is null, which callers check with ASSERT_NE. EXPECT is used
    // because ASSERT cannot leave a function that returns a value.
    static IAtlTestObject* Create()
    {
        CLSID clsid;
        IAtlTestObject* object = nullptr;
        EXPECT_EQ(CLSIDFromProgID(L"AtlTest.AtlTestObject", &clsid), S_OK);
        EXPECT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IAtlTestObject,
                                   reinterpret_cast<void**>(&object)),
                  S_OK);
        return object;
    }

    static HMODULE s_module;
};
HMODULE AtlServer::s_module = nullptr;

TEST_F(AtlServer, ScriptRegistersWithModuleAndAppIdAndIsRemovedAgain)
{
    EXPECT_EQ(ClassesText(L"AtlTest.AtlTestObject"), L"AtlTestObject Class");
    EXPECT_EQ(ClassesText(L"AtlTest.AtlTestObject\\CurVer"), L"AtlTest.AtlTestObject.1");
    // The registered path must be that of the loaded library, which shows the script's module
    // placeholder was filled in at run time.
    EXPECT_EQ(ClassesText(std::wstring(ClassKey) + L"\\InprocServer32"), ModulePath(s_module));
    EXPECT_EQ(ClassesText(std::wstring(ClassKey) + L"\\InprocServer32", L"ThreadingModel"), L"Both");
    EXPECT_EQ(ClassesText(ClassKey, L"AppID"), L"{F07816A6-4813-40BF-8146-89AA6F9E2DA8}");

    // Removal is tested in the middle of the suite, on the registration made by SetUpTestSuite.
    ASSERT_EQ(Call("DllUnregisterServer"), S_OK);
    EXPECT_EQ(ClassesText(ClassKey), std::nullopt);
    EXPECT_EQ(ClassesText(L"AtlTest.AtlTestObject"), std::nullopt);
    EXPECT_EQ(ClassesText(L"AtlTest.AtlTestObject.1"), std::nullopt);
    // The other tests create objects through the registry, so the registration has to be put back.
    ASSERT_EQ(Call("DllRegisterServer"), S_OK);
}

TEST_F(AtlServer, DispatchComesFromTheEmbeddedTypeLibrary)
{
    IAtlTestObject* object = Create();
    ASSERT_NE(object, nullptr);
    LONG sum = 0;
    EXPECT_EQ(object->Add(2, 3, &sum), S_OK);
    EXPECT_EQ(sum, 5);

    IDispatch* dispatch = nullptr;
    ASSERT_EQ(object->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch)), S_OK);
    UINT count = 0;
    EXPECT_EQ(dispatch->GetTypeInfoCount(&count), S_OK);
    EXPECT_EQ(count, 1u);
    // GetIDsOfNames takes non-const strings, hence a writable array and not a literal.
    wchar_t name[] = L"Add";
    LPOLESTR names[] = {name};
    DISPID id = 0;
    ASSERT_EQ(dispatch->GetIDsOfNames(IID_NULL, names, 1, 0, &id), S_OK);
    EXPECT_EQ(id, 1);
    // args[1] is a = 2 and args[0] is b = 40, so the call is Add(2, 40). The sum parameter is not
    // passed: it comes back as the result, 42.
    VARIANT args[2];
    V_VT(&args[0]) = VT_I4;   // arguments go in reverse order
    V_I4(&args[0]) = 40;
    V_VT(&args[1]) = VT_I4;
    V_I4(&args[1]) = 2;
    DISPPARAMS params{args, nullptr, 2, 0};
    VARIANT result;
    VariantInit(&result);
    ASSERT_EQ(dispatch->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &params, &result, nullptr, nullptr), S_OK);
    EXPECT_EQ(V_VT(&result), VT_I4);
    EXPECT_EQ(V_I4(&result), 42);
    // The interface id parameter of Invoke is reserved and must be IID_NULL; another id has to be
    // refused.
    EXPECT_EQ(dispatch->Invoke(id, IID_IUnknown, 0, DISPATCH_METHOD, &params, &result, nullptr, nullptr),
              DISP_E_UNKNOWNINTERFACE);
    ITypeInfo* info = nullptr;
    // The count of 1 above leaves 0 as the one valid index.
    EXPECT_EQ(dispatch->GetTypeInfo(1, 0, &info), DISP_E_BADINDEX);
    ASSERT_EQ(dispatch->GetTypeInfo(0, 0, &info), S_OK);
    TYPEATTR* attributes = nullptr;
    ASSERT_EQ(info->GetTypeAttr(&attributes), S_OK);
    // The description must be that of the server's own interface, which ties the dispatch calls to
    // its type library.
    EXPECT_TRUE(IsEqualGUID(attributes->guid, IID_IAtlTestObject));
    // The attributes belong to the type info, so they are given back before it is released.
    info->ReleaseTypeAttr(attributes);
    info->Release();
    dispatch->Release();
    object->Release();
}

TEST_F(AtlServer, ObjectsAnswerTheirMapAndHoldTheModule)
{
    // Holds only if earlier tests released all their objects, since the lock count belongs to the
    // whole module.
    EXPECT_EQ(Call("DllCanUnloadNow"), S_OK);
    IAtlTestObject* object = Create();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(Call("DllCanUnloadNow"), S_FALSE) << "a live object locks the module";
    VARIANT_BOOL constructed = VARIANT_FALSE;
    EXPECT_EQ(object->Constructed(&constructed), S_OK);
    EXPECT_EQ(constructed, VARIANT_TRUE) << "FinalConstruct ran after the critical section was set up";

    IUnknown* unknown = nullptr;
    IUnknown* again = nullptr;
    ASSERT_EQ(object->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&unknown)), S_OK);
    ASSERT_EQ(unknown->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&again)), S_OK);
    EXPECT_EQ(unknown, again) << "one identity";
    // A non-null start value shows that the failing call itself clears the pointer.
    void* none = reinterpret_cast<void*>(1);
    EXPECT_EQ(object->QueryInterface(IID_IClassFactory, &none), E_NOINTERFACE);
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(object->QueryInterface(IID_IUnknown, nullptr), E_POINTER);
    again->Release();
    unknown->Release();
    object->Release();
    EXPECT_EQ(Call("DllCanUnloadNow"), S_OK) << "the last release unlocks the module";

    IClassFactory* factory = nullptr;
    ASSERT_EQ(CoGetClassObject(CLSID_AtlTestObject, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory,
                               reinterpret_cast<void**>(&factory)),
              S_OK);
    EXPECT_EQ(factory->LockServer(TRUE), S_OK);
    // The factory is released first, so that the lock alone can be what holds the module.
    factory->Release();
    EXPECT_EQ(Call("DllCanUnloadNow"), S_FALSE) << "LockServer holds the module";
    // A second request for the factory undoes the lock, as the count is kept by the module and not
    // by one factory reference.
    ASSERT_EQ(CoGetClassObject(CLSID_AtlTestObject, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory,
                               reinterpret_cast<void**>(&factory)),
              S_OK);
    EXPECT_EQ(factory->LockServer(FALSE), S_OK);
    factory->Release();
    EXPECT_EQ(Call("DllCanUnloadNow"), S_OK);

    // The export is called directly, because COM would look the class up in the registry and not
    // reach the library with an unregistered id.
    auto getClassObject = reinterpret_cast<HRESULT(WINAPI*)(REFCLSID, REFIID, void**)>(
        reinterpret_cast<void*>(GetProcAddress(s_module, "DllGetClassObject")));
    ASSERT_NE(getClassObject, nullptr);
    void* object2 = reinterpret_cast<void*>(1);
    // An interface id serves as a class id that the object map does not contain.
    EXPECT_EQ(getClassObject(IID_IAtlTestObject, IID_IClassFactory, &object2), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(object2, nullptr);
}

// An outer object that counts the references its inner object passes on to it.
class Outer final : public IUnknown {
public:
    STDMETHOD(QueryInterface)(REFIID riid, void** out) override
    {
        // IUnknown is answered by the outer object itself, which gives the aggregate one identity;
        // other interfaces are asked of the inner object.
        if (IsEqualIID(riid, IID_IUnknown)) {
            *out = this;
            AddRef();
            return S_OK;
        }
        return inner ? inner->QueryInterface(riid, out) : E_NOINTERFACE;
    }
    STDMETHOD_(ULONG, AddRef)() override { return ++refs; }
    // Nothing is deleted at zero, because the object lives on the test's stack.
    STDMETHOD_(ULONG, Release)() override { return --refs; }
    // Starts at 1 for the test's own reference, so each further count comes from a handed-out
    // interface.
    ULONG refs = 1;
    IUnknown* inner = nullptr;
};

TEST_F(AtlServer, AggregatedObjectDelegatesToItsOuterUnknown)
{
    Outer outer;
    void* refused = reinterpret_cast<void*>(1);
    EXPECT_EQ(CoCreateInstance(CLSID_AtlTestObject, &outer, CLSCTX_INPROC_SERVER, IID_IAtlTestObject, &refused),
              CLASS_E_NOAGGREGATION)
        << "an aggregated object can only be asked for IUnknown";
    EXPECT_EQ(refused, nullptr);

    // The pointer received is the inner object's own IUnknown, which keeps its own count and
    // controls its lifetime.
    ASSERT_EQ(CoCreateInstance(CLSID_AtlTestObject, &outer, CLSCTX_INPROC_SERVER, IID_IUnknown,
                               reinterpret_cast<void**>(&outer.inner)),
              S_OK);
    EXPECT_EQ(outer.refs, 1u) << "creating the inner object takes no reference on the outer one";

    IAtlTestObject* object = nullptr;
    ASSERT_EQ(outer.QueryInterface(IID_IAtlTestObject, reinterpret_cast<void**>(&object)), S_OK);
    EXPECT_EQ(outer.refs, 2u) << "the inner object's interfaces count on the outer object";
    IUnknown* identity = nullptr;
    // This reference also goes to the outer object: refs rises from 2 to 3, and falls back to 2
    // with identity->Release().
    ASSERT_EQ(object->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&identity)), S_OK);
    EXPECT_EQ(identity, static_cast<IUnknown*>(&outer)) << "IUnknown of an inner interface is the outer one";
    identity->Release();
    LONG sum = 0;
    EXPECT_EQ(object->Add(1, 1, &sum), S_OK);
    EXPECT_EQ(sum, 2);
    object->Release();
    EXPECT_EQ(outer.refs, 1u);

    EXPECT_EQ(Call("DllCanUnloadNow"), S_FALSE);
    // Releases the inner object's own count. Reaching 0 destroys it, which lifts its lock on the
    // module.
    EXPECT_EQ(outer.inner->Release(), 0u);
    EXPECT_EQ(Call("DllCanUnloadNow"), S_OK);
}

TEST_F(AtlServer, EntryPointsRunInTheServersModuleStateAndRestoreIt)
{
    IAtlTestObject* object = Create();
    ASSERT_NE(object, nullptr);
    VARIANT_BOOL own = VARIANT_FALSE;
    EXPECT_EQ(object->RunsInOwnState(&own), S_OK);
    EXPECT_EQ(own, VARIANT_TRUE) << "own instance, resources and started application object";
    // Called after RunsInOwnState switched the state, so false means the caller's state is back.
    EXPECT_EQ(object->LeftInOwnState(&own), S_OK);
    EXPECT_EQ(own, VARIANT_FALSE);

    const struct {
        LONG code;
        HRESULT expected;
        const char* reason;
    } failures[] = {
        {E_ACCESSDENIED, E_ACCESSDENIED, "a COM failure becomes its code"},
        {0, E_UNEXPECTED, "any other exception becomes E_UNEXPECTED"},
    };
    for (const auto& f : failures) {
        EXPECT_EQ(object->Fail(f.code), f.expected) << f.reason;
        // Preset to true, so that the false expected below must come from the call.
        own = VARIANT_TRUE;
        EXPECT_EQ(object->LeftInOwnState(&own), S_OK);
        EXPECT_EQ(own, VARIANT_FALSE) << "the state is restored when an exception passes: " << f.reason;
    }
    object->Release();
}

}
