// LoadLocalizedText through the host's string-table object, made and released for each lookup.
#include "LocalizedText.h"
#include "QorHost.h"

const wchar_t StringTableProduct[] = L"DRAVEX CORRIN";

namespace {

// Owns one reference to the string-table object.
class StringTable {
public:
    StringTable()
    {
        if (FAILED(CoCreateInstance(CLSID_QorStringTable, nullptr, CLSCTX_INPROC_SERVER, IID_IQorStringTable,
                                    reinterpret_cast<void**>(&m_table))))
            m_table = nullptr;
    }
    StringTable(const StringTable&) = delete;
    StringTable& operator=(const StringTable&) = delete;
    ~StringTable()
    {
        if (m_table)
            m_table->Release();
    }
    IQorStringTable* operator->() const { return m_table; }
    explicit operator bool() const { return m_table != nullptr; }

private:
    IQorStringTable* m_table = nullptr;
};

} // namespace

_bstr_t LoadLocalizedText(short textId, const wchar_t* defaultText, const wchar_t* moduleKey, const wchar_t* section)
{
    BSTR text = nullptr;
    {
        StringTable table;
        if (!table || table->Open(_bstr_t(StringTableProduct), _bstr_t(moduleKey)) != S_OK)
            return _bstr_t(defaultText);
        // Only the text counts: a host may answer a missing id with success and no text.
        table->GetText(textId, _bstr_t(section), &text);
    }
    if (!text)
        return _bstr_t(defaultText);
    return _bstr_t(text, false);
}
