// The XML form of the task's file lists "__selection_list" and "__output_list".
#pragma once
#include <string>
#include <vector>
#include <windows.h>
#include <msxml2.h>
#include <wrl/client.h>
#include "run/TaskFileRecord.h"

// A new MSXML 6 DOM document, created in process and run; throws _com_error.
Microsoft::WRL::ComPtr<IXMLDOMDocument> CreateListDocument();

// Append one child element holding text ("%d" for a number) to parent; throw _com_error.
void WriteTextElement(IXMLDOMDocument* document, IXMLDOMElement* parent, const wchar_t* name,
                      const std::wstring& text);
void WriteNumberElement(IXMLDOMDocument* document, IXMLDOMElement* parent, const wchar_t* name, int number);

// Builds the list of records into the empty document and returns its XML text: a "sels" root
// with one "sel" per record (the task log excepted). An output or printed document is written
// with its source's ids, path and version, its label as "conf" and, in a convert task its own
// path or in a print task the printed document's path, as "extra". Throws _com_error.
std::wstring BuildListXml(IXMLDOMDocument* document, const std::vector<TaskFileRecord>& records, int taskKind);

// Loads text into the document and appends one record per "sel" element to records. Text
// that does not parse, or a "sel" child that is not an element, throws E_POINTER; records
// appended before stay.
void ParseListXml(IXMLDOMDocument* document, const std::wstring& text, std::vector<TaskFileRecord>& records);
