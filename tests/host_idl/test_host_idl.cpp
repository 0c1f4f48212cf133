// The host's type library: identity, interfaces and their slots, and record layouts, as QorHost.h declares them.
#include <gtest/gtest.h>
#include <windows.h>
#include <cstddef>
#include <string>
#include <vector>
#include "QorHost.h"
#include "QorHostTypeLib.h"

namespace {

// Owns one reference to the loaded type library for the length of a test. The tests compare that
// library with the C++ header from two sides, interfaces against the table kInterfaces and records
// against Records(), so a change to either has to be made in both. A failed load leaves lib null,
// which is why each test checks it before anything else.
struct TypeLib {
    ITypeLib* lib = nullptr;
    // Registers the library too, so that GetRecordInfoFromGuids finds it. The registration stays: other tests
    // of this prefix may rely on it meanwhile.
    TypeLib() { RegisterQorHostTypeLib(&lib); }
    ~TypeLib() { if (lib) lib->Release(); }
    // A copy would release the same reference a second time.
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
    // The library is built for one pointer size, because slot offsets and record layouts depend on
    // it. It has to be the one of this process.
    EXPECT_EQ(attr->syskind, sizeof(void*) == 8 ? SYS_WIN64 : SYS_WIN32);
    tl.lib->ReleaseTLibAttr(attr);
}

// One row of the vtable check. The sum of ownMethods and baseSlots is the slot at which a derived
// interface starts: IQorVault has 12 methods after 7 base slots, so IQorVaultExtended starts at
// 19.
struct InterfaceCase {
    const IID* iid;
    const wchar_t* name;
    int ownMethods;   // methods after the base interface's
    // The 7 are the three methods of IUnknown and the four of IDispatch.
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
        // For a dual interface the library hands out the dispatch view first, whose function list
        // is not limited to the interface's own methods. The checks below need the other view.
        if (attr->typekind == TKIND_DISPATCH) {
            // A dual interface: the vtable half carries the slots.
            EXPECT_TRUE(attr->wTypeFlags & TYPEFLAG_FDUAL);
            // The attributes belong to the type info they came from, so they go back before info
            // is replaced.
            info->ReleaseTypeAttr(attr);
            HREFTYPE ref = 0;
            ITypeInfo* vtbl = nullptr;
            // Index -1 is a special request: it asks a dual dispatch interface for the matching
            // vtable interface instead of for one it inherits from.
            ASSERT_EQ(info->GetRefTypeOfImplType(-1, &ref), S_OK);
            ASSERT_EQ(info->GetRefTypeInfo(ref, &vtbl), S_OK);
            // The dispatch view is finished with. From here on info is the vtable view, and the
            // shared release at the end of the loop covers it.
            info->Release();
            info = vtbl;
            info->GetTypeAttr(&attr);
        } else {
            // An interface that is not dual is expected to derive from IUnknown directly.
            // IQorAddIn5 is the row with 3 base slots.
            EXPECT_EQ(c.baseSlots, 3);
        }
        EXPECT_EQ(attr->typekind, TKIND_INTERFACE);
        EXPECT_EQ(attr->cFuncs, c.ownMethods);
        // The size of the vtable in bytes, base included. IQorCardVariablesExtended has 8 + 1
        // slots, which is 72 bytes with 8-byte pointers and 36 with 4-byte ones.
        EXPECT_EQ(attr->cbSizeVft, (c.baseSlots + c.ownMethods) * sizeof(void*));
        BSTR name = nullptr;
        info->GetDocumentation(MEMBERID_NIL, &name, nullptr, nullptr, nullptr);
        EXPECT_STREQ(name, c.name);
        SysFreeString(name);
        for (int i = 0; i < attr->cFuncs; ++i) {
            FUNCDESC* fd = nullptr;
            info->GetFuncDesc(i, &fd);
            // Offsets are in bytes too: the first method of IQorFolder is in slot 7, at 56 in a
            // 64-bit process. A method added in the middle shifts the ones after it, which the
            // total size alone would not show for a swap.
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
    // The Windows headers define these names as macros that append A or W, so a name that passed
    // through them would read GetObjectW, for instance. Callers that bind by name would then not
    // find it.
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
        // GetIDsOfNames takes non-const strings but only reads them, so the cast is enough.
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
    // Looks the class up by the identifier that callers pass to CoCreateInstance, so this also
    // checks that the library declares it under the same one.
    ASSERT_EQ(tl.lib->GetTypeInfoOfGuid(CLSID_QorStringTable, &info), S_OK);
    TYPEATTR* attr = nullptr;
    info->GetTypeAttr(&attr);
    EXPECT_EQ(attr->typekind, TKIND_COCLASS);
    info->ReleaseTypeAttr(attr);
    info->Release();
}

// ---- Records ----

struct Field {
    const wchar_t* name;
    size_t offset;
};

// The expected layout of one record. Size and offsets come from the C++ struct, so the tests
// measure the type library against what compiled code really reads and writes.
struct RecordCase {
    const wchar_t* name;
    GUID guid;
    size_t size;
    std::vector<Field> fields;   // in declaration order
};

// Turns the field name into a wide string and pairs it with its offset: FIELD(QorCmd, type)
// becomes Field{L"type", offsetof(QorCmd, type)}.
#define FIELD(R, f) Field{L## #f, offsetof(R, f)}
// The struct needs a GUID attached for __uuidof. The remaining arguments become the field list in
// the order written.
#define RECORD(R, ...) RecordCase{L## #R, __uuidof(R), sizeof(R), {__VA_ARGS__}}

// Built on the first call and shared by the tests after that. The reference stays valid for the
// rest of the run.
const std::vector<RecordCase>& Records()
{
    // The order of the fields counts: the tests compare entry i with variable i of the type
    // library, so a new field has to go at its declared place and not at the end.
    static const std::vector<RecordCase> records = {
        RECORD(QorAddInInfo, FIELD(QorAddInInfo, name), FIELD(QorAddInInfo, company),
               FIELD(QorAddInInfo, description), FIELD(QorAddInInfo, version), FIELD(QorAddInInfo, hostMajor),
               FIELD(QorAddInInfo, hostMinor)),
        RECORD(QorCmd, FIELD(QorCmd, type), FIELD(QorCmd, window), FIELD(QorCmd, folderId), FIELD(QorCmd, menuId),
               FIELD(QorCmd, vault), FIELD(QorCmd, text), FIELD(QorCmd, refreshFlags), FIELD(QorCmd, taskObject),
               FIELD(QorCmd, reserved), FIELD(QorCmd, cancel)),
        RECORD(CommandFileRecord, FIELD(CommandFileRecord, objectId), FIELD(CommandFileRecord, folderId),
               FIELD(CommandFileRecord, thirdId), FIELD(CommandFileRecord, reserved1), FIELD(CommandFileRecord, path),
               FIELD(CommandFileRecord, secondText), FIELD(CommandFileRecord, reserved2),
               FIELD(CommandFileRecord, objectKind), FIELD(CommandFileRecord, extraValue),
               FIELD(CommandFileRecord, reserved3), FIELD(CommandFileRecord, reserved4)),
        RECORD(TaskPageRecord, FIELD(TaskPageRecord, caption), FIELD(TaskPageRecord, window),
               FIELD(TaskPageRecord, callback)),
        RECORD(TaskMenuCommandRecord, FIELD(TaskMenuCommandRecord, commandId), FIELD(TaskMenuCommandRecord, caption),
               FIELD(TaskMenuCommandRecord, flags), FIELD(TaskMenuCommandRecord, statusText)),
        RECORD(TaskResultFileRecord, FIELD(TaskResultFileRecord, fileId), FIELD(TaskResultFileRecord, constantOne),
               FIELD(TaskResultFileRecord, folderId), FIELD(TaskResultFileRecord, version)),
        RECORD(QorIdPairRecord, FIELD(QorIdPairRecord, fileId), FIELD(QorIdPairRecord, folderId)),
        RECORD(ListingColumnRecord, FIELD(ListingColumnRecord, reserved1), FIELD(ListingColumnRecord, reserved2),
               FIELD(ListingColumnRecord, reserved3), FIELD(ListingColumnRecord, columnKind),
               FIELD(ListingColumnRecord, columnName), FIELD(ListingColumnRecord, reserved4)),
        RECORD(ListingRowRecord, FIELD(ListingRowRecord, fileId), FIELD(ListingRowRecord, folderId),
               FIELD(ListingRowRecord, reserved08), FIELD(ListingRowRecord, version),
               FIELD(ListingRowRecord, reserved16), FIELD(ListingRowRecord, reserved20),
               FIELD(ListingRowRecord, reserved24), FIELD(ListingRowRecord, reserved28),
               FIELD(ListingRowRecord, reserved32), FIELD(ListingRowRecord, reserved36),
               FIELD(ListingRowRecord, reserved40), FIELD(ListingRowRecord, reserved44),
               FIELD(ListingRowRecord, reserved48), FIELD(ListingRowRecord, reserved52),
               FIELD(ListingRowRecord, reserved56), FIELD(ListingRowRecord, reserved60),
               FIELD(ListingRowRecord, reserved64), FIELD(ListingRowRecord, reserved68),
               FIELD(ListingRowRecord, reserved72), FIELD(ListingRowRecord, reserved76),
               FIELD(ListingRowRecord, columns)),
        RECORD(BatchAddResultRecord, FIELD(BatchAddResultRecord, result), FIELD(BatchAddResultRecord, path),
               FIELD(BatchAddResultRecord, fileId), FIELD(BatchAddResultRecord, folderId)),
        RECORD(CardUpdateErrorRecord, FIELD(CardUpdateErrorRecord, fileId), FIELD(CardUpdateErrorRecord, folderId),
               FIELD(CardUpdateErrorRecord, variableId), FIELD(CardUpdateErrorRecord, result)),
        RECORD(VersionValueRecord, FIELD(VersionValueRecord, variableId), FIELD(VersionValueRecord, configuration),
               FIELD(VersionValueRecord, value)),
        RECORD(VersionInfoRecord, FIELD(VersionInfoRecord, version), FIELD(VersionInfoRecord, revision),
               FIELD(VersionInfoRecord, workflowState)),
    };
    return records;
}

// Every record of the type library is in the table above.
TEST(HostRecords, TableCoversEveryRecordOfTheTypeLibrary)
{
    TypeLib tl;
    ASSERT_NE(tl.lib, nullptr);
    size_t count = 0;
    for (UINT i = 0; i < tl.lib->GetTypeInfoCount(); ++i) {
        TYPEKIND kind;
        tl.lib->GetTypeInfoType(i, &kind);
        // The comparison gives 0 or 1, so this adds up the records.
        count += kind == TKIND_RECORD;
    }
    // Compares numbers only. A record added to the library without a row here fails at this point,
    // while a wrong row fails in the tests that look each record up by its GUID.
    EXPECT_EQ(count, Records().size());
}

// The record info (from the registered library, as the add-ins get it) has the C++ struct's size, and each
// field of the type library has its name and offset.
TEST(HostRecords, RecordInfoSizeAndFieldOffsetsMatchTheStructs)
{
    TypeLib tl;
    ASSERT_NE(tl.lib, nullptr);
    for (const RecordCase& r : Records()) {
        SCOPED_TRACE(r.name);
        IRecordInfo* info = nullptr;
        ASSERT_EQ(GetRecordInfoFromGuids(LIBID_QorHostLib, 5, 21, 9, r.guid, &info), S_OK);
        ULONG size = 0;
        // The size is checked twice, here from the record info that SAFEARRAYs work with and below
        // from the type description.
        EXPECT_EQ(info->GetSize(&size), S_OK);
        EXPECT_EQ(size, r.size);
        info->Release();

        ITypeInfo* type = nullptr;
        ASSERT_EQ(tl.lib->GetTypeInfoOfGuid(r.guid, &type), S_OK);
        TYPEATTR* attr = nullptr;
        type->GetTypeAttr(&attr);
        EXPECT_EQ(attr->cbSizeInstance, r.size);
        // Records are packed to 4 bytes in a 64-bit process as well, so a pointer field may lie at
        // an offset that is a multiple of 4 but not of 8. Default packing of a struct would move
        // such fields.
        EXPECT_EQ(attr->cbAlignment, 4);
        // Has to be an ASSERT: the loop uses its index in r.fields too and would run past the end
        // if the library had more fields.
        ASSERT_EQ(attr->cVars, r.fields.size());
        for (WORD i = 0; i < attr->cVars; ++i) {
            VARDESC* var = nullptr;
            type->GetVarDesc(i, &var);
            BSTR name = nullptr;
            UINT names = 0;
            type->GetNames(var->memid, &name, 1, &names);
            // Ignores case because a type library stores one spelling for a name wherever it
            // occurs, so a field can come back in the case of another use of the same name.
            EXPECT_EQ(_wcsicmp(name, r.fields[i].name), 0) << "field " << i;
            EXPECT_EQ(var->oInst, r.fields[i].offset) << "field " << i;
            SysFreeString(name);
            type->ReleaseVarDesc(var);
        }
        type->ReleaseTypeAttr(attr);
        type->Release();
    }
}

// Compares size, field count and offsets without reporting anything, so that the caller can decide
// whether raw memory may be written through the table. Names and types are not compared.
bool LayoutMatches(ITypeInfo* type, const RecordCase& r)
{
    TYPEATTR* attr = nullptr;
    type->GetTypeAttr(&attr);
    // The field count is settled before the loop, which keeps the index inside r.fields. The loop
    // then stops at the first offset that differs.
    bool same = attr->cbSizeInstance == r.size && attr->cVars == r.fields.size();
    for (WORD i = 0; same && i < attr->cVars; ++i) {
        VARDESC* var = nullptr;
        type->GetVarDesc(i, &var);
        same = var->oInst == r.fields[i].offset;
        type->ReleaseVarDesc(var);
    }
    type->ReleaseTypeAttr(attr);
    return same;
}

// An IUnknown that counts its references, to see the record info add and release interface fields.
class CountedUnknown : public IUnknown {
public:
    STDMETHODIMP QueryInterface(REFIID iid, void** out) override
    {
        *out = nullptr;
        if (!IsEqualIID(iid, IID_IUnknown) && !IsEqualIID(iid, IID_IDispatch))
            return E_NOINTERFACE;
        *out = this;
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++m_count; }
    // Only counts. The object lives on the stack of the round that uses it, and the count is read
    // after both arrays are gone.
    STDMETHODIMP_(ULONG) Release() override { return --m_count; }
    ULONG Count() const { return m_count; }

private:
    // The test's own reference, so a balanced run ends at 1 and not at 0.
    ULONG m_count = 1;
};

// Writes a distinct value into every field of element `index`, at the C++ struct's offsets.
void FillRecord(ITypeInfo* type, const RecordCase& r, BYTE* element, int index, IUnknown* unknown)
{
    for (size_t i = 0; i < r.fields.size(); ++i) {
        VARDESC* var = nullptr;
        type->GetVarDesc(static_cast<UINT>(i), &var);
        BYTE* at = element + r.fields[i].offset;
        // Element 2, field 3 gets 2 * 100 + 3 + 1 = 204. The values differ between elements as
        // long as a record has at most 100 fields, they are never 0, and for the three elements
        // used they fit into a SHORT.
        const LONG value = index * 100 + static_cast<LONG>(i) + 1;
        // The type comes from the library and the address from the C++ struct, so the value is
        // written as the library describes the field.
        switch (var->elemdescVar.tdesc.vt) {
        case VT_I2:
            *reinterpret_cast<SHORT*>(at) = static_cast<SHORT>(value);
            break;
        // An HRESULT is a 32-bit integer and is written like one.
        case VT_I4: case VT_HRESULT:
            *reinterpret_cast<LONG*>(at) = value;
            break;
        // A new text for each field, owned by the record. Destroying the array frees it.
        case VT_BSTR:
            *reinterpret_cast<BSTR*>(at) = SysAllocString(std::to_wstring(value).c_str());
            break;
        case VT_UNKNOWN: case VT_DISPATCH:
            // The record stores a raw pointer but releases it when it is cleared, so each field
            // needs a reference of its own.
            unknown->AddRef();
            *reinterpret_cast<IUnknown**>(at) = unknown;
            break;
        case VT_VARIANT: {
            // A plain number: Wine copies a record's VARIANT fields bitwise and does not clear them when the
            // record is cleared (Windows uses VariantCopy and VariantClear), so a text or an interface would
            // be shared or leaked there.
            VARIANT* v = reinterpret_cast<VARIANT*>(at);
            V_VT(v) = VT_I4;
            V_I4(v) = value;
            break;
        }
        default:
            // Makes the test fail when the library gains a field type this switch does not write,
            // so the type has to be added here and in ExpectCopied.
            ADD_FAILURE() << "field " << i << " has type " << var->elemdescVar.tdesc.vt;
        }
        type->ReleaseVarDesc(var);
    }
}

// Compares element `index` of a copy with the original, field by field at the C++ offsets: values equal,
// texts equal but copied, interfaces the same pointer.
void ExpectCopied(ITypeInfo* type, const RecordCase& r, const BYTE* original, const BYTE* copy)
{
    for (size_t i = 0; i < r.fields.size(); ++i) {
        VARDESC* var = nullptr;
        type->GetVarDesc(static_cast<UINT>(i), &var);
        const BYTE* a = original + r.fields[i].offset;
        const BYTE* b = copy + r.fields[i].offset;
        switch (var->elemdescVar.tdesc.vt) {
        case VT_I2:
            EXPECT_EQ(*reinterpret_cast<const SHORT*>(a), *reinterpret_cast<const SHORT*>(b)) << "field " << i;
            break;
        case VT_I4: case VT_HRESULT:
            EXPECT_EQ(*reinterpret_cast<const LONG*>(a), *reinterpret_cast<const LONG*>(b)) << "field " << i;
            break;
        case VT_BSTR: {
            const BSTR sa = *reinterpret_cast<const BSTR*>(a);
            const BSTR sb = *reinterpret_cast<const BSTR*>(b);
            // The pointers must differ: a text shared by both arrays would be freed twice when
            // they are destroyed.
            EXPECT_NE(sa, sb) << "field " << i;
            EXPECT_STREQ(sa, sb) << "field " << i;
            break;
        }
        case VT_UNKNOWN: case VT_DISPATCH:
            // An interface is shared and not duplicated. That the copy holds its own reference is
            // seen from the count in the caller.
            EXPECT_EQ(*reinterpret_cast<IUnknown* const*>(a), *reinterpret_cast<IUnknown* const*>(b)) << "field " << i;
            break;
        case VT_VARIANT:
            // The type is checked before the values, since V_I4 reads the same bytes whatever the
            // type says.
            EXPECT_EQ(V_VT(reinterpret_cast<const VARIANT*>(b)), VT_I4) << "field " << i;
            EXPECT_EQ(V_I4(reinterpret_cast<const VARIANT*>(a)), V_I4(reinterpret_cast<const VARIANT*>(b))) << "field " << i;
            break;
        // Silent, because FillRecord has already reported the unknown type.
        default:
            break;
        }
        type->ReleaseVarDesc(var);
    }
}

// A SAFEARRAY of each record, made as the add-ins make them, has the struct's element size; a copy made by
// OLE Automation (which copies each field at the type library's offset) reads back field for field, and
// destroying both arrays releases every interface field the records held.
TEST(HostRecords, SafeArrayOfEachRecordRoundTrips)
{
    TypeLib tl;
    ASSERT_NE(tl.lib, nullptr);
    for (const RecordCase& r : Records()) {
        SCOPED_TRACE(r.name);
        IRecordInfo* info = nullptr;
        ASSERT_EQ(GetRecordInfoFromGuids(LIBID_QorHostLib, 5, 21, 9, r.guid, &info), S_OK);
        ITypeInfo* type = nullptr;
        ASSERT_EQ(tl.lib->GetTypeInfoOfGuid(r.guid, &type), S_OK);
        // Compares the library with the struct first, because the writes below use the struct's
        // offsets while the copy and the destroy use the library's.
        if (!LayoutMatches(type, r)) {
            // Copying at other offsets than the struct's would crash: the test above reports the fault.
            ADD_FAILURE() << "layout differs from the struct";
            type->Release();
            info->Release();
            continue;
        }
        // New for each record, so its count starts at 1 and an imbalance in one record does not
        // spill into the next.
        CountedUnknown unknown;

        // More than one element, so that a wrong element size would show as shifted values in the
        // later ones.
        const int count = 3;
        SAFEARRAY* array = SafeArrayCreateVectorEx(VT_RECORD, 0, count, info);
        ASSERT_NE(array, nullptr);
        // The element size is the stride of the array, and the loops below rely on it when they
        // step by r.size.
        EXPECT_EQ(array->cbElements, r.size);
        BYTE* data = nullptr;
        ASSERT_EQ(SafeArrayAccessData(array, reinterpret_cast<void**>(&data)), S_OK);
        for (int i = 0; i < count; ++i)
            FillRecord(type, r, data + i * r.size, i, &unknown);
        // The lock is given back once the elements are filled, since an array that stays locked
        // cannot be destroyed.
        SafeArrayUnaccessData(array);
        // One reference for the test plus one per interface field: a record with one such field
        // gives 1 + 3 = 4, a record without any stays at 1.
        const ULONG held = unknown.Count();

        SAFEARRAY* copy = nullptr;
        ASSERT_EQ(SafeArrayCopy(array, &copy), S_OK);
        // Without the test's own reference, held - 1 belongs to the fields, and the copy adds as
        // many again. For one interface field that is 4 + 3 = 7.
        EXPECT_EQ(unknown.Count(), held + (held - 1)) << "every interface field is added once more";
        BYTE* copied = nullptr;
        // Fetched again because the earlier pointer was valid only until the unlock.
        ASSERT_EQ(SafeArrayAccessData(array, reinterpret_cast<void**>(&data)), S_OK);
        ASSERT_EQ(SafeArrayAccessData(copy, reinterpret_cast<void**>(&copied)), S_OK);
        for (int i = 0; i < count; ++i)
            ExpectCopied(type, r, data + i * r.size, copied + i * r.size);
        SafeArrayUnaccessData(copy);
        SafeArrayUnaccessData(array);

        // Each destroy clears its own records, taking the count in the example from 7 to 4 and
        // then to 1.
        EXPECT_EQ(SafeArrayDestroy(copy), S_OK);
        EXPECT_EQ(SafeArrayDestroy(array), S_OK);
        EXPECT_EQ(unknown.Count(), 1u) << "every interface field is released";
        type->Release();
        // The arrays held their own references to the record info, so this one only had to last
        // for creating them.
        info->Release();
    }
}

}  // namespace
