// The output format table and the choices each format offers.
#include "formats/OutputFormats.h"
#include "cad/AddInText.h"

// The text ids follow no order of their own: formats were added over time (STEP is 142, 3D PDF 185).
const OutputFormat OutputFormats[23] = {
    {PromptFormat, 57, L"<Prompt the user>"},
    {Pdf3dFormat, 185, L"3D PDF - MBD (*.pdf)"},
    {LumoraFormat, 58, L"Lumora (*.lumx)"},
    {AcisFormat, 59, L"ACIS (*.sat)"},
    {IllustratorFormat, 60, L"Adobe Illustrator (*.ai)"},
    {PdfFormat, 61, L"Adobe PDF (*.pdf)"},
    {PhotoshopFormat, 62, L"Adobe Photoshop (*.psd)"},
    {OmbrixFormat, 63, L"Ombrix Graphics (*.ogx)"},
    {DxfFormat, 64, L"AutoCAD DXF (*.dxf)"},
    {DwgFormat, 65, L"AutoCAD DWG (*.dwg)"},
    {VistrelFormat, 66, L"Vistrel (*.vprt; *.vasm; *.vtrl)"},
    {HcgFormat, 67, L"HCG-File (*.hcg)"},
    {HsfFormat, 68, L"HOOPS HSF (*.hsf)"},
    {IgesFormat, 69, L"IGES (*.igs)"},
    {JpegFormat, 70, L"JPEG (*.jpg)"},
    {XamlFormat, 71, L"Microsoft XAML (*.xaml)"},
    {ParasolidFormat, 72, L"Parasolid (*.x_t)"},
    {ParasolidBinaryFormat, 73, L"Parasolid Binary (*.x_b)"},
    {StepFormat, 142, L"STEP (*.step)"},
    {StlFormat, 74, L"STL (*.stl)"},
    {TifFormat, 75, L"TIF (*.tif)"},
    {VdafsFormat, 77, L"VDAFS (*.vda)"},
    {VrmlFormat, 78, L"VRML (*.wrl)"},
};

std::wstring OutputFormatCaption(OutputFormatCode code)
{
    // The code is used directly as the row index, so rows must stand in code order and the code
    // must be from 0 to 22. StepFormat, 18, finds the row with text id 142.
    const OutputFormat& format = OutputFormats[code];
    return AddInText(format.textId, format.caption);
}

bool HasOptionPage(int code)
{
    // Each set bit marks a format with a page: 3, 5, 6, 10, 13, 16 to 20 and 22. StlFormat shifts
    // the mask by 19, leaving 11, whose lowest bit is set; bit 14 is clear, so JPEG has none. The
    // range test comes first because shifting by a negative count or by 32 or more is undefined.
    return code >= 0 && code < 32 && ((0x5F2468u >> code) & 1u) != 0;
}

bool AllowsMultiConfiguration(int code)
{
    return code == PromptFormat || code == VistrelFormat;
}

bool AllowsMultiSheet(int code)
{
    // PDF is accepted here although AllowsMultiConfiguration refuses it.
    return code == PromptFormat || code == PdfFormat || code == VistrelFormat;
}
