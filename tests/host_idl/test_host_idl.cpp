// The host's type library: identity, interfaces and their slots, as the generated header declares them.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include "QorHost.h"

namespace {

// The type library is copied beside the test program.
std::wstring TypeLibPath()
{
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring s(path);
    return s.substr(0, s.find_last_of(L"\\/") + 1) + L"QorHost.tlb";
}

struct TypeLib {
    ITypeLib* lib = nullptr;
    TypeLib() { LoadTypeLibEx(TypeLibPath().c_str(), REGKIND_NONE, &lib); }
    ~TypeLib() { if (lib) lib->Release(); }
    TypeLib(const TypeLib&) = delete;
    TypeLib& operator=(const TypeLib&) = delete;
};

TEST(HostTypeLib, IsVersion5_21Locale9ForThisArchitecture)
{
    TypeLib tl;
    ASSERT_NE(tl.lib, nullptr);
    TLIBATTR* attr = nullptr;
    ASSERT_EQ(tl.lib->GetLibAttr(&attr), S_OK);
    EXPECT_TRUE(IsEqualGUID(attr->guid, LIBID_QorHostLib));
    EXPECT_EQ(attr->wMajorVerNum, 5);
    EXPECT_EQ(attr->wMinorVerNum, 21);
    EXPECT_EQ(attr->lcid, 9u);
    EXPECT_EQ(attr->syskind, sizeof(void*) == 8 ? SYS_WIN64 : SYS_WIN32);
    tl.lib->ReleaseTLibAttr(attr);
}

struct InterfaceCase {
    const IID* iid;
    const wchar_t* name;
    int ownMethods;   // methods after the base interface's
    int baseSlots;    // slots of the base: 7 for IDispatch (and its dual descendants' chain), 3 for IUnknown
};

// Every interface the add-ins call or implement, with the slot its methods start at.
const InterfaceCase kInterfaces[] = {
    {&IID_IQorPosition, L"IQorPosition", 1, 7},
    {&IID_IQorStringList, L"IQorStringList", 2, 7},
    {&IID_IQorVault, L"IQorVault", 12, 7},
    {&IID_IQorVaultExtended, L"IQorVaultExtended", 0, 19},
    {&IID_IQorVaultNewer, L"IQorVaultNewer", 0, 19},
    {&IID_IQorFolder, L"IQorFolder", 12, 7},
    {&IID_IQorFile, L"IQorFile", 17, 7},
    {&IID_IQorFileMover, L"IQorFileMover", 0, 24},
    {&IID_IQorFileCheckOutInfo, L"IQorFileCheckOutInfo", 0, 24},
    {&IID_IQorFileVersions, L"IQorFileVersions", 4, 7},
    {&IID_IQorVersion, L"IQorVersion", 2, 7},
    {&IID_IQorCardVariables, L"IQorCardVariables", 1, 7},
    {&IID_IQorCardVariablesExtended, L"IQorCardVariablesExtended", 1, 8},
    {&IID_IQorVersionValues, L"IQorVersionValues", 1, 7},
    {&IID_IQorTaskProperties, L"IQorTaskProperties", 9, 7},
    {&IID_IQorTaskInstance, L"IQorTaskInstance", 9, 7},
    {&IID_IQorCommandRegistrar, L"IQorCommandRegistrar", 2, 7},
    {&IID_IQorAddIn5, L"IQorAddIn5", 2, 3},
    {&IID_IQorDictionary, L"IQorDictionary", 4, 7},
    {&IID_IQorUserMgr, L"IQorUserMgr", 7, 7},
    {&IID_IQorUserMgrExtended, L"IQorUserMgrExtended", 0, 14},
    {&IID_IQorUser, L"IQorUser", 3, 7},
    {&IID_IQorUserGroup, L"IQorUserGroup", 2, 7},
    {&IID_IQorVariableMgr, L"IQorVariableMgr", 3, 7},
    {&IID_IQorVariable, L"IQorVariable", 4, 7},
    {&IID_IQorWorkflowMgr, L"IQorWorkflowMgr", 2, 7},
    {&IID_IQorWorkflow, L"IQorWorkflow", 3, 7},
    {&IID_IQorWorkflowState, L"IQorWorkflowState", 2, 7},
    {&IID_IQorBatchGet, L"IQorBatchGet", 3, 7},
    {&IID_IQorBatchListing, L"IQorBatchListing", 3, 7},
    {&IID_IQorBatchListingColumns, L"IQorBatchListingColumns", 4, 7},
    {&IID_IQorBatchAdd, L"IQorBatchAdd", 2, 7},
    {&IID_IQorBatchCheckIn, L"IQorBatchCheckIn", 4, 7},
    {&IID_IQorBatchCardUpdate, L"IQorBatchCardUpdate", 2, 7},
    {&IID_IQorBatchCardUpdateFolders, L"IQorBatchCardUpdateFolders", 1, 9},
    {&IID_IQorBatchReferences, L"IQorBatchReferences", 3, 7},
    {&IID_IQorStringTable, L"IQorStringTable", 2, 7},
};

// The vtable interface of each IID: its name, its own methods and the slot of its first method.
TEST(HostTypeLib, EveryInterfaceHasItsMethodsAtTheirSlots)
{
    TypeLib tl;
    ASSERT_NE(tl.lib, nullptr);
    for (const InterfaceCase& c : kInterfaces) {
        SCOPED_TRACE(c.name);
        ITypeInfo* info = nullptr;
        ASSERT_EQ(tl.lib->GetTypeInfoOfGuid(*c.iid, &info), S_OK);
        TYPEATTR* attr = nullptr;
        info->GetTypeAttr(&attr);
        if (attr->typekind == TKIND_DISPATCH) {
            // A dual interface: the vtable half carries the slots.
            EXPECT_TRUE(attr->wTypeFlags & TYPEFLAG_FDUAL);
            info->ReleaseTypeAttr(attr);
            HREFTYPE ref = 0;
            ITypeInfo* vtbl = nullptr;
            ASSERT_EQ(info->GetRefTypeOfImplType(-1, &ref), S_OK);
            ASSERT_EQ(info->GetRefTypeInfo(ref, &vtbl), S_OK);
            info->Release();
            info = vtbl;
            info->GetTypeAttr(&attr);
        } else {
            EXPECT_EQ(c.baseSlots, 3);
        }
        EXPECT_EQ(attr->typekind, TKIND_INTERFACE);
        EXPECT_EQ(attr->cFuncs, c.ownMethods);
        EXPECT_EQ(attr->cbSizeVft, (c.baseSlots + c.ownMethods) * sizeof(void*));
        BSTR name = nullptr;
        info->GetDocumentation(MEMBERID_NIL, &name, nullptr, nullptr, nullptr);
        EXPECT_STREQ(name, c.name);
        SysFreeString(name);
        for (int i = 0; i < attr->cFuncs; ++i) {
            FUNCDESC* fd = nullptr;
            info->GetFuncDesc(i, &fd);
            EXPECT_EQ(fd->oVft, (c.baseSlots + i) * sizeof(void*)) << "method " << i;
            info->ReleaseFuncDesc(fd);
        }
        info->ReleaseTypeAttr(attr);
        info->Release();
    }
}

// The three methods whose names are <windows.h> macros keep their own names in the type library.
TEST(HostTypeLib, MacroNamedMethodsKeepTheirNames)
{
    TypeLib tl;
    ASSERT_NE(tl.lib, nullptr);
    const struct { const IID* iid; const wchar_t* method; } cases[] = {
        {&IID_IQorVault, L"GetObject"},
        {&IID_IQorFolder, L"DeleteFile"},
        {&IID_IQorUser, L"SendMessage"},
        {&IID_IQorUserGroup, L"SendMessage"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        ITypeInfo* info = nullptr;
        ASSERT_EQ(tl.lib->GetTypeInfoOfGuid(*c.iid, &info), S_OK);
        LPOLESTR names[] = {const_cast<LPOLESTR>(c.method)};
        MEMBERID id = MEMBERID_NIL;
        EXPECT_EQ(info->GetIDsOfNames(names, 1, &id), S_OK);
        info->Release();
    }
}

TEST(HostTypeLib, StringTableClassIsDeclared)
{
    TypeLib tl;
    ASSERT_NE(tl.lib, nullptr);
    ITypeInfo* info = nullptr;
    ASSERT_EQ(tl.lib->GetTypeInfoOfGuid(CLSID_QorStringTable, &info), S_OK);
    TYPEATTR* attr = nullptr;
    info->GetTypeAttr(&attr);
    EXPECT_EQ(attr->typekind, TKIND_COCLASS);
    info->ReleaseTypeAttr(attr);
    info->Release();
}

}  // namespace
