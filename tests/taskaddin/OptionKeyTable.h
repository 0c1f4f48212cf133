// OptionKeyTable: the output formats with option pages and the option keys of their pages, with their types and
// values, as the tests of the pages and of the conversion settings page expect them.
#pragma once
#include <windows.h>
#include <string>
#include <vector>
#include "HostVariant.h"

// The eleven formats with an option page, by their codes.
inline const int OptionFormats[] = {5, 10, 22, 3, 16, 17, 13, 18, 19, 20, 6};

struct OptionKey {
    int code;  // a format whose page has the key
    const wchar_t* key;
    VARTYPE type;
    long constructed;  // the value of a task that never stored it
    long reset;        // the value after "&Reset All"
};

inline const OptionKey OptionKeys[] = {
    {3, L"AcisGeometry", VT_I4, 0, 0},
    {3, L"AcisOutputAsUnit", VT_I4, 0, 0},
    {3, L"AcisVersion", VT_I4, 18, 18},
    {5, L"PdfInColor", VT_BOOL, 1, 1},
    {5, L"PdfEmbedFonts", VT_BOOL, 1, 1},
    {5, L"PdfHighQuality", VT_BOOL, 0, 0},
    {5, L"PdfPrintHeaderFooter", VT_BOOL, 0, 0},
    {5, L"PdfUsePrinterLineWeights", VT_BOOL, 1, 1},
    {20, L"TifImageType", VT_I4, 1, 1},
    {20, L"TifCompressionScheme", VT_I4, 0, 0},
    {10, L"VtrlOkayToMeasure", VT_BOOL, 0, 0},
    {10, L"VtrlAllowExportOfSTL", VT_BOOL, 0, 0},
    {10, L"VtrlSaveShadedData", VT_BOOL, 1, 1},
    {10, L"VtrlSaveBOM", VT_BOOL, 1, 1},
    {10, L"VtrlSaveMotionStudies", VT_BOOL, 1, 1},
    {10, L"VtrlSaveMotionStudiesToAllConfs", VT_BOOL, 0, 0},
    {10, L"VtrlRecalcMotionStudies", VT_BOOL, 1, 1},
    {13, L"IgesExportSolidSurface", VT_BOOL, 1, 1},
    {13, L"IgesRepresentation", VT_I4, 0, 0},
    {13, L"IgesExportWireframe", VT_BOOL, 0, 0},
    {13, L"IgesCurveRepresentation", VT_I4, 0, 0},
    {13, L"IgesSystem", VT_I4, 0, 0},
    {13, L"IgesExportFreeCurves", VT_BOOL, 1, 1},
    {13, L"IgesExportSketchEntities", VT_BOOL, 0, 0},
    {13, L"IgesHighCurveAccuracy", VT_BOOL, 1, 1},
    {13, L"IgesComponentsIntoOneFile", VT_BOOL, 1, 1},
    {13, L"IgesFlattenAssemblyHierarchy", VT_BOOL, 1, 1},
    {16, L"ParasolidVersion", VT_I4, 17, 17},
    {16, L"ParasolidFlattenHierarchy", VT_BOOL, 0, 0},
    {18, L"StepGeometry", VT_I4, 0, 0},
    {18, L"StepVersion", VT_I4, 203, 203},
    {19, L"StlOutputAs", VT_BOOL, 1, 1},
    {19, L"StlOutputAsUnit", VT_I4, 0, 0},
    {19, L"StlQuality", VT_I4, 1, 1},
    {19, L"StlDontTranslatePositive", VT_BOOL, 0, 0},
    {19, L"StlComponentsIntoOneFile", VT_BOOL, 0, 0},
    {19, L"StlCheckForInterferences", VT_BOOL, 0, 0},
    {22, L"VrmlOutputAsUnit", VT_I4, 0, 2},
    {22, L"VrmlSaveAssemblyAsOneFile", VT_BOOL, 0, 1},
};

// The keys of a format's page; the codes that share a page share its keys.
inline int PageOf(int code)
{
    return code == 6 ? 20 : code == 17 ? 16 : code;
}
inline std::vector<std::wstring> KeysOf(int code)
{
    std::vector<std::wstring> keys;
    for (const OptionKey& option : OptionKeys)
        if (option.code == PageOf(code))
            keys.push_back(option.key);
    return keys;
}

// A stored value as the table gives it: the number, or 1 and 0 for VARIANT_TRUE and VARIANT_FALSE.
inline long StoredNumber(const testhost::HostVariant& value)
{
    return value.Type() == VT_BOOL ? (V_BOOL(&value.get()) == VARIANT_TRUE ? 1 : V_BOOL(&value.get()) ? -99 : 0)
                                   : V_I4(&value.get());
}
