// VBA string literal bodies and the text of task values.
#include "macro/ScriptText.h"
#include <oleauto.h>
#include <vector>
#include "ComOwners.h"
#include "Str.h"

std::wstring VbaStringLiteral(const std::wstring& text)
{
    static const wchar_t Joiner[] = L" & ";
    std::wstring out;
    // Positions just after each " & " that joins ChrW terms; only there may a line break go,
    // never after a " & " that is part of the text inside a literal.
    std::vector<size_t> joints;
    bool inRun = false;
    for (wchar_t c : text) {
        if (c < 256) {
            if (inRun) {
                // Back into the literal.
                out += Joiner;
                joints.push_back(out.size());
                out += L'"';
                inRun = false;
            }
            out += c;
            continue;
        }
        // Out of the literal (first of a run) or on to the next term.
        if (!inRun)
            out += L'"';
        out += Joiner;
        joints.push_back(out.size());
        Str term;
        term.Format(L"ChrW(%d)", static_cast<int>(c));
        out += term.Text();
        inRun = true;
    }
    if (inRun) {
        out += Joiner;
        joints.push_back(out.size());
        out += L'"';
    }
    if (joints.empty())
        return out;

    std::wstring wrapped;
    size_t copied = 0;
    size_t lineStart = 0;  // position in out from which the next 100 characters are counted
    for (size_t joint : joints) {
        if (joint - 3 < lineStart + 100)
            continue;
        wrapped.append(out, copied, joint - copied).append(L"_\r\n");
        copied = joint;
        lineStart = joint;
    }
    wrapped.append(out, copied, std::wstring::npos);
    return wrapped;
}

std::wstring VariantToText(const VARIANT& value)
{
    Str text;
    switch (value.vt) {
    case VT_I2: text.Format(L"%d", static_cast<int>(value.iVal)); break;
    case VT_I4: text.Format(L"%d", static_cast<int>(value.lVal)); break;
    case VT_UI1: text.Format(L"%d", static_cast<int>(value.bVal)); break;
    case VT_R4: text.Format(L"%f", static_cast<double>(value.fltVal)); break;
    case VT_R8: text.Format(L"%f", value.dblVal); break;
    case VT_DATE: {
        BSTR date = nullptr;
        if (SUCCEEDED(VarBstrFromDate(value.date, LOCALE_USER_DEFAULT, 0, &date)) && date) {
            std::wstring result = TextOf(date);
            SysFreeString(date);
            return result;
        }
        return std::wstring();
    }
    case VT_BSTR: return TextOf(value.bstrVal);
    case VT_BOOL: return value.boolVal ? L"True" : L"False";
    default: break;
    }
    return text.Text();
}
