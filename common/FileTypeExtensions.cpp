// FileTypeExtensions: the extension texts and FileTypeDescription.
#include "FileTypeExtensions.h"
#include <string>

namespace FileTypeExtensions {
const CString ext_3dm(L"3dm");
const CString ext_theme_xml(L"theme.xml");
const CString ext_ai(L"ai");
const CString ext_asmdot(L"asmdot");
const CString ext_asm(L"asm");
const CString ext_dvxasm(L"dvxasm");
const CString ext_bdf(L"bdf");
const CString ext_brd(L"brd");
const CString ext_ogx(L"ogx");
const CString ext_ckd(L"ckd");
const CString ext_drw(L"drw");
const CString ext_dvxdrw(L"dvxdrw");
const CString ext_drwdot(L"drwdot");
const CString ext_dwg(L"dwg");
const CString ext_dxf(L"dxf");
const CString ext_emn(L"emn");
const CString ext_iam(L"iam");
const CString ext_idb(L"idb");
const CString ext_iges(L"iges");
const CString ext_igs(L"igs");
const CString ext_ipt(L"ipt");
const CString ext_lfp(L"lfp");
const CString ext_par(L"par");
const CString ext_prt(L"prt");
const CString ext_dvxprt(L"dvxprt");
const CString ext_prtdot(L"prtdot");
const CString ext_psd(L"psd");
const CString ext_psm(L"psm");
const CString ext_sat(L"sat");
const CString ext_dvxlfp(L"dvxlfp");
const CString ext_step(L"step");
const CString ext_stl(L"stl");
const CString ext_stp(L"stp");
const CString ext_vda(L"vda");
const CString ext_wrl(L"wrl");
const CString ext_xas(L"xas");
const CString ext_xmt_bin(L"xmt_bin");
const CString ext_xmt_txt(L"xmt_txt");
const CString ext_xpr(L"xpr");
const CString ext_x_b(L"x_b");
const CString ext_x_t(L"x_t");
} // namespace FileTypeExtensions

const wchar_t FileTypeNameFormat[] = L"%s File";
const wchar_t FileTypeNamePlain[] = L"File";

CString FileTypeDescription(const wchar_t* extension)
{
    if (!extension || !*extension)
        return CString(FileTypeNamePlain);
    // CharUpperBuffW follows the user's locale; the C runtime's upper-casing covers only a-z.
    std::wstring upper(extension);
    CharUpperBuffW(&upper[0], static_cast<DWORD>(upper.size()));
    std::wstring name(FileTypeNameFormat);
    name.replace(name.find(L"%s"), 2, upper);
    return CString(name.c_str());
}
