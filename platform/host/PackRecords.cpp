// Build tool: rewrites the record layouts of a widl type library to 4-byte packing, as QorHost.h declares them.
//
// widl lays type-library records out with natural alignment whatever #pragma pack says, so a BSTR after an
// int32 sits at offset 8 in the type library but at 4 in the C++ struct. IRecordInfo copies and frees records
// at the type library's offsets, so those must be the struct's. This tool loads the library through OLE
// Automation (for the field types), computes each record's 4-byte-packed layout, and patches the record
// entries of the MSFT file in place: each field's offset, the size and the alignment. It checks every value
// it replaces against what OLE Automation read, and the result after writing; any mismatch fails the build.
//   QorHostPackRecords <in.tlb> <out.tlb>
#include <windows.h>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr ULONG kPack = 4;

struct Layout {
    std::vector<ULONG> offsets;
    ULONG size = 0;
    WORD alignment = 1;
};

std::string Narrow(const wchar_t* text)
{
    std::string s;
    for (; text && *text; ++text)
        s += static_cast<char>(*text < 128 ? *text : '?');
    return s;
}

void Check(bool ok, const std::string& what)
{
    if (!ok)
        throw std::runtime_error(what);
}

// Size and natural alignment of a record field's type on this architecture.
void FieldSize(VARTYPE vt, ULONG& size, ULONG& alignment)
{
    switch (vt) {
    case VT_I1: case VT_UI1:
        size = alignment = 1; return;
    case VT_I2: case VT_UI2: case VT_BOOL:
        size = alignment = 2; return;
    case VT_I4: case VT_UI4: case VT_INT: case VT_UINT: case VT_R4: case VT_ERROR: case VT_HRESULT:
        size = alignment = 4; return;
    case VT_I8: case VT_UI8: case VT_R8: case VT_DATE: case VT_CY:
        size = alignment = 8; return;
    case VT_BSTR: case VT_DISPATCH: case VT_UNKNOWN: case VT_PTR: case VT_SAFEARRAY: case VT_LPWSTR:
    case VT_INT_PTR: case VT_UINT_PTR:
        size = alignment = sizeof(void*); return;
    case VT_VARIANT:
        size = sizeof(VARIANT); alignment = 8; return;
    default:
        throw std::runtime_error("unsupported field type " + std::to_string(vt));
    }
}

// The fields of one record laid out under 4-byte packing, in declaration order.
Layout PackedLayout(ITypeInfo* info, const TYPEATTR& attr, const std::string& name)
{
    Layout layout;
    ULONG end = 0;
    ULONG maxAlignment = 1;
    for (WORD i = 0; i < attr.cVars; ++i) {
        VARDESC* var = nullptr;
        Check(SUCCEEDED(info->GetVarDesc(i, &var)), name + ": GetVarDesc");
        Check(var->varkind == VAR_PERINSTANCE, name + ": a field that is not per instance");
        ULONG size = 0, alignment = 0;
        FieldSize(var->elemdescVar.tdesc.vt, size, alignment);
        info->ReleaseVarDesc(var);
        alignment = alignment < kPack ? alignment : kPack;
        maxAlignment = alignment > maxAlignment ? alignment : maxAlignment;
        end = (end + alignment - 1) / alignment * alignment;
        layout.offsets.push_back(end);
        end += size;
    }
    layout.size = (end + maxAlignment - 1) / maxAlignment * maxAlignment;
    layout.alignment = static_cast<WORD>(maxAlignment);
    return layout;
}

// The layout OLE Automation reads from a loaded type info.
Layout LoadedLayout(ITypeInfo* info, const TYPEATTR& attr)
{
    Layout layout;
    for (WORD i = 0; i < attr.cVars; ++i) {
        VARDESC* var = nullptr;
        info->GetVarDesc(i, &var);
        layout.offsets.push_back(var->oInst);
        info->ReleaseVarDesc(var);
    }
    layout.size = attr.cbSizeInstance;
    layout.alignment = attr.cbAlignment;
    return layout;
}

struct LoadedLib {
    ITypeLib* lib = nullptr;
    explicit LoadedLib(const wchar_t* path)
    {
        Check(SUCCEEDED(LoadTypeLibEx(path, REGKIND_NONE, &lib)), "cannot load " + Narrow(path));
    }
    ~LoadedLib() { lib->Release(); }
    LoadedLib(const LoadedLib&) = delete;
    LoadedLib& operator=(const LoadedLib&) = delete;
};

// Calls fn(index, info, attr, name) for every record of the library.
template <class Fn>
void ForEachRecord(ITypeLib* lib, Fn fn)
{
    for (UINT i = 0; i < lib->GetTypeInfoCount(); ++i) {
        TYPEKIND kind;
        if (FAILED(lib->GetTypeInfoType(i, &kind)) || kind != TKIND_RECORD)
            continue;
        ITypeInfo* info = nullptr;
        Check(SUCCEEDED(lib->GetTypeInfo(i, &info)), "GetTypeInfo");
        TYPEATTR* attr = nullptr;
        info->GetTypeAttr(&attr);
        BSTR name = nullptr;
        info->GetDocumentation(MEMBERID_NIL, &name, nullptr, nullptr, nullptr);
        const std::string recordName = Narrow(name);
        SysFreeString(name);
        try {
            fn(i, info, *attr, recordName);
        } catch (...) {
            info->ReleaseTypeAttr(attr);
            info->Release();
            throw;
        }
        info->ReleaseTypeAttr(attr);
        info->Release();
    }
}

// The MSFT file: header, segment directory, type info entries and their member records.
class MsftFile {
public:
    explicit MsftFile(std::vector<char> bytes) : m_bytes(std::move(bytes))
    {
        Check(Read(0) == 0x5446534D, "not an MSFT type library");
        const LONG typeInfos = Read(0x20);
        const LONG helpDll = (Read(0x14) & 0x100) ? 4 : 0;
        const size_t segments = 0x54 + helpDll + typeInfos * 4;
        m_typeInfoTable = Read(segments);   // the first segment holds the type info entries
    }

    const std::vector<char>& Bytes() const { return m_bytes; }

    // Patches record `index` from `loaded` (what OLE Automation read; checked) to `packed`.
    void PatchRecord(UINT index, const Layout& loaded, const Layout& packed, const std::string& name)
    {
        const size_t base = m_typeInfoTable + index * 0x64;
        const LONG typeKind = Read(base);
        Check((typeKind & 0xF) == TKIND_RECORD, name + ": entry is not a record");
        Check(static_cast<ULONG>((typeKind >> 11) & 0x1F) == loaded.alignment, name + ": alignment differs");
        const LONG elements = Read(base + 0x18);
        Check((elements & 0xFFFF) == 0 && static_cast<size_t>(elements >> 16) == loaded.offsets.size(),
              name + ": field count differs");
        Check(static_cast<ULONG>(Read(base + 0x50)) == loaded.size, name + ": size differs");

        // Member block: its length, the records, then ids, names and record offsets of every member.
        const size_t members = Read(base + 0x04);
        const LONG infoLength = Read(members);
        const size_t count = loaded.offsets.size();
        for (size_t i = 0; i < count; ++i) {
            const size_t record = members + 4 + Read(members + 4 + infoLength + (2 * count + i) * 4);
            Check(static_cast<ULONG>(Read(record + 16)) == loaded.offsets[i],
                  name + ": field " + std::to_string(i) + " offset differs");
            Write(record + 16, packed.offsets[i]);
        }
        Write(base + 0x50, packed.size);
        Write(base, (typeKind & ~(0x1F << 11)) | (packed.alignment << 11));
    }

private:
    LONG Read(size_t at) const
    {
        Check(at + 4 <= m_bytes.size(), "read past the end of the file");
        LONG value;
        std::memcpy(&value, &m_bytes[at], 4);
        return value;
    }
    void Write(size_t at, LONG value) { std::memcpy(&m_bytes[at], &value, 4); }

    std::vector<char> m_bytes;
    size_t m_typeInfoTable = 0;
};

bool Same(const Layout& a, const Layout& b)
{
    return a.offsets == b.offsets && a.size == b.size && a.alignment == b.alignment;
}

void Run(const wchar_t* in, const wchar_t* out)
{
    std::ifstream input(in, std::ios::binary);
    Check(input.good(), "cannot read " + Narrow(in));
    MsftFile file(std::vector<char>((std::istreambuf_iterator<char>(input)), std::istreambuf_iterator<char>()));
    input.close();

    std::vector<std::pair<std::string, Layout>> expected;
    {
        LoadedLib lib(in);
        ForEachRecord(lib.lib, [&](UINT index, ITypeInfo* info, const TYPEATTR& attr, const std::string& name) {
            const Layout packed = PackedLayout(info, attr, name);
            file.PatchRecord(index, LoadedLayout(info, attr), packed, name);
            expected.emplace_back(name, packed);
        });
    }

    {
        std::ofstream output(out, std::ios::binary | std::ios::trunc);
        output.write(file.Bytes().data(), static_cast<std::streamsize>(file.Bytes().size()));
        Check(output.good(), "cannot write " + Narrow(out));
    }

    LoadedLib result(out);
    size_t next = 0;
    ForEachRecord(result.lib, [&](UINT, ITypeInfo* info, const TYPEATTR& attr, const std::string& name) {
        Check(next < expected.size() && expected[next].first == name, name + ": record order changed");
        Check(Same(LoadedLayout(info, attr), expected[next].second), name + ": layout not taken");
        ++next;
    });
    Check(next == expected.size(), "records lost");
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: QorHostPackRecords <in.tlb> <out.tlb>\n");
        return 2;
    }
    try {
        Run(argv[1], argv[2]);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "QorHostPackRecords: %s\n", e.what());
        DeleteFileW(argv[2]);
        return 1;
    }
}
