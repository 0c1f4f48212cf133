// FileTypeExtensions and FileTypeDescription.
#include <gtest/gtest.h>
#include <windows.h>
#include <set>
#include <string>
#include "FileTypeExtensions.h"

namespace {

TEST(FileTypeExtensions, LowerCaseWithoutDot)
{
    using namespace FileTypeExtensions;
    const CString* all[] = {&ext_3dm, &ext_theme_xml, &ext_ai, &ext_asmdot, &ext_asm, &ext_dvxasm, &ext_bdf,
                            &ext_brd, &ext_ogx, &ext_ckd, &ext_drw, &ext_dvxdrw, &ext_drwdot, &ext_dwg,
                            &ext_dxf, &ext_emn, &ext_iam, &ext_idb, &ext_iges, &ext_igs, &ext_ipt,
                            &ext_lfp, &ext_par, &ext_prt, &ext_dvxprt, &ext_prtdot, &ext_psd, &ext_psm,
                            &ext_sat, &ext_dvxlfp, &ext_step, &ext_stl, &ext_stp, &ext_vda, &ext_wrl,
                            &ext_xas, &ext_xmt_bin, &ext_xmt_txt, &ext_xpr, &ext_x_b, &ext_x_t};
    std::set<std::wstring> seen;
    for (const CString* extension : all) {
        std::wstring text(*extension);
        ASSERT_FALSE(text.empty());
        EXPECT_NE(text[0], L'.') << "without the leading dot";
        for (wchar_t c : text)
            EXPECT_FALSE(c >= L'A' && c <= L'Z') << "lower case: " << std::string(text.begin(), text.end());
        EXPECT_TRUE(seen.insert(text).second) << "each extension once";
    }
    EXPECT_STREQ(ext_theme_xml, L"theme.xml");
    EXPECT_STREQ(ext_dvxprt, L"dvxprt");
}

TEST(FileTypeDescription, UpperCaseExtensionOrPlainFile)
{
    struct Row {
        const wchar_t* extension;
        const wchar_t* expected;
        const char* reason;
    } rows[] = {
        {L"pdf", L"PDF File", "the extension in upper case"},
        {L"x_t", L"X_T File", "underscores stay"},
        {L"theme.xml", L"THEME.XML File", "a dotted extension"},
        {L"\u00e9t", L"\u00c9T File", "letters beyond a-z are upper-cased too"},
        {L"%d%s", L"%D%S File", "percent signs in an extension are text, not format"},
        {L"", L"File", "no extension"},
        {nullptr, L"File", "a null text counts as empty"},
    };
    for (const Row& row : rows)
        EXPECT_STREQ(FileTypeDescription(row.extension), row.expected) << row.reason;
}

} // namespace
