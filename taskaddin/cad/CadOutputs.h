// CadOutputs: where the document sinks register what a save or a print of the CAD application produced.
#pragma once
#include <string>

class CadOutputs {
public:
    // A document saved to path by the running macro; label names the configuration or sheet saved.
    virtual void RegisterOutput(const std::wstring& path, const std::wstring& label) = 0;
    // A document printed by the running macro, by its full path and the configuration or sheet printed.
    virtual void RegisterPrintedDocument(const std::wstring& documentPath, const std::wstring& label) = 0;

protected:
    ~CadOutputs() = default;
};
