// The XML form of the task's file lists, built and read with MSXML 6.
#include "run/TaskListXml.h"
#include <comdef.h>
#include <cstdlib>
#include "ComOwners.h"
#include "Str.h"

using Microsoft::WRL::ComPtr;

namespace {

// MSXML 6's DOM document; Wine and Windows both register it under this class id.
const CLSID CLSID_DOMDocument60 = {0x88d96a05, 0xf192, 0x11d4, {0xa6, 0x5f, 0x00, 0x40, 0x96, 0x32, 0x51, 0xe5}};

void Check(HRESULT hr)
{
    if (FAILED(hr))
        throw _com_error(hr);
}

ComPtr<IXMLDOMElement> AppendElement(IXMLDOMDocument* document, IXMLDOMNode* parent, const wchar_t* name)
{
    ComPtr<IXMLDOMElement> element;
    ScopedBstr tag{std::wstring(name)};
    Check(document->createElement(tag.get(), &element));
    ComPtr<IXMLDOMNode> added;
    Check(parent->appendChild(element.Get(), &added));
    return element;
}

void WriteSel(IXMLDOMDocument* document, IXMLDOMElement* root, const TaskFileRecord& record, int taskKind)
{
    ComPtr<IXMLDOMElement> sel = AppendElement(document, root, L"sel");
    const TaskFileRecord& file = record.source ? *record.source : record;
    WriteNumberElement(document, sel.Get(), L"doc_id", file.fileId);
    WriteNumberElement(document, sel.Get(), L"proj_id", file.folderId);
    WriteTextElement(document, sel.Get(), L"path", file.path);
    WriteNumberElement(document, sel.Get(), L"ver", file.version);
    if (!record.source)
        return;
    WriteTextElement(document, sel.Get(), L"conf", record.label);
    if (taskKind == 1)
        WriteTextElement(document, sel.Get(), L"extra", record.path);
    else if (taskKind == 2 && record.isPrintedDocument)
        WriteTextElement(document, sel.Get(), L"extra", record.extra);
}

}  // namespace

ComPtr<IXMLDOMDocument> CreateListDocument()
{
    ComPtr<IXMLDOMDocument> document;
    Check(CoCreateInstance(CLSID_DOMDocument60, nullptr, CLSCTX_INPROC_SERVER, IID_IXMLDOMDocument,
                           reinterpret_cast<void**>(document.GetAddressOf())));
    Check(OleRun(document.Get()));
    return document;
}

void WriteTextElement(IXMLDOMDocument* document, IXMLDOMElement* parent, const wchar_t* name,
                      const std::wstring& text)
{
    ComPtr<IXMLDOMElement> element = AppendElement(document, parent, name);
    ScopedBstr value(text);
    Check(element->put_text(value.get()));
}

void WriteNumberElement(IXMLDOMDocument* document, IXMLDOMElement* parent, const wchar_t* name, int number)
{
    Str text;
    text.Format(L"%d", number);
    WriteTextElement(document, parent, name, text.Text());
}

std::wstring BuildListXml(IXMLDOMDocument* document, const std::vector<TaskFileRecord>& records, int taskKind)
{
    ComPtr<IXMLDOMElement> root = AppendElement(document, document, L"sels");
    for (const TaskFileRecord& record : records) {
        if (!record.isLogFile)
            WriteSel(document, root.Get(), record, taskKind);
    }
    ScopedBstr xml;
    Check(document->get_xml(xml.put()));
    return xml.Text();
}

void ParseListXml(IXMLDOMDocument* document, const std::wstring& text, std::vector<TaskFileRecord>& records)
{
    ScopedBstr source(text);
    VARIANT_BOOL loaded = VARIANT_FALSE;
    Check(document->loadXML(source.get(), &loaded));
    ComPtr<IXMLDOMElement> root;
    Check(document->get_documentElement(&root));
    if (!root)
        throw _com_error(E_POINTER);

    ComPtr<IXMLDOMNodeList> sels;
    ScopedBstr selTag{std::wstring(L"sel")};
    Check(root->getElementsByTagName(selTag.get(), &sels));
    long count = 0;
    Check(sels->get_length(&count));
    for (long i = 0; i < count; ++i) {
        ComPtr<IXMLDOMNode> sel;
        Check(sels->get_item(i, &sel));
        TaskFileRecord record;
        ComPtr<IXMLDOMNode> child;
        Check(sel->get_firstChild(&child));
        while (child) {
            ComPtr<IXMLDOMElement> element;
            if (FAILED(child->QueryInterface(IID_IXMLDOMElement, reinterpret_cast<void**>(element.GetAddressOf()))))
                throw _com_error(E_POINTER);
            ScopedBstr tag;
            ScopedBstr value;
            Check(element->get_tagName(tag.put()));
            Check(element->get_text(value.put()));
            const std::wstring name = tag.Text();
            const std::wstring content = value.Text();
            if (name == L"path")
                record.path = content;
            else if (name == L"ver")
                record.version = _wtoi(content.c_str());
            else if (name == L"conf")
                record.configuration = content;
            else if (name == L"extra")
                record.extra = content;
            else if (name == L"doc_id")
                record.fileId = _wtoi(content.c_str());
            else if (name == L"proj_id")
                record.folderId = _wtoi(content.c_str());
            ComPtr<IXMLDOMNode> next;
            Check(child->get_nextSibling(&next));
            child = next;
        }
        records.push_back(record);
    }
}
