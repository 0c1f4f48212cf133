// The output formats of a conversion: their codes, captions, text ids and what each format offers.
#pragma once
#include <string>

// The item data of a row of the format list; only the caption is ever stored ("FileFormat").
enum OutputFormatCode {
    PromptFormat = 0,  // "<Prompt the user>", setup only
    Pdf3dFormat = 1,
    LumoraFormat = 2,
    AcisFormat = 3,
    IllustratorFormat = 4,
    PdfFormat = 5,
    PhotoshopFormat = 6,
    OmbrixFormat = 7,
    DxfFormat = 8,
    DwgFormat = 9,
    VistrelFormat = 10,
    HcgFormat = 11,
    HsfFormat = 12,
    IgesFormat = 13,
    JpegFormat = 14,
    XamlFormat = 15,
    ParasolidFormat = 16,
    ParasolidBinaryFormat = 17,
    StepFormat = 18,
    StlFormat = 19,
    TifFormat = 20,
    VdafsFormat = 21,
    VrmlFormat = 22,
};

struct OutputFormat {
    OutputFormatCode code;
    int textId;              // Lexicon text id, section "TS", file "DVTaskAddIn"
    const wchar_t* caption;  // English default; the parenthesised part lists the format's file patterns
};

// Every format in the order of the format list, the prompt row first.
extern const OutputFormat OutputFormats[23];

// The format's caption through Lexicon.
std::wstring OutputFormatCaption(OutputFormatCode code);
// Whether the format has an option page (the codes of the mask 0x5F2468).
bool HasOptionPage(int code);
// Whether the configurations page offers its multi-configuration choice for the format (0 and 10).
bool AllowsMultiConfiguration(int code);
// Whether the sheets page offers its multi-sheet choice for the format (0, 5 and 10).
bool AllowsMultiSheet(int code);
