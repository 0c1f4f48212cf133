// FileTypeExtensions: the CAD and exchange file extensions every module tests by name, and the
// display name of a file type that has no better description.
#pragma once
#include "CString.h"

// Lower case, without the leading dot; each named after its extension (a dot becomes '_').
namespace FileTypeExtensions {
extern const CString ext_3dm;
extern const CString ext_theme_xml;
extern const CString ext_ai;
extern const CString ext_asmdot;
extern const CString ext_asm;
extern const CString ext_dvxasm;
extern const CString ext_bdf;
extern const CString ext_brd;
extern const CString ext_ogx;
extern const CString ext_ckd;
extern const CString ext_drw;
extern const CString ext_dvxdrw;
extern const CString ext_drwdot;
extern const CString ext_dwg;
extern const CString ext_dxf;
extern const CString ext_emn;
extern const CString ext_iam;
extern const CString ext_idb;
extern const CString ext_iges;
extern const CString ext_igs;
extern const CString ext_ipt;
extern const CString ext_lfp;
extern const CString ext_par;
extern const CString ext_prt;
extern const CString ext_dvxprt;
extern const CString ext_prtdot;
extern const CString ext_psd;
extern const CString ext_psm;
extern const CString ext_sat;
extern const CString ext_dvxlfp;
extern const CString ext_step;
extern const CString ext_stl;
extern const CString ext_stp;
extern const CString ext_vda;
extern const CString ext_wrl;
extern const CString ext_xas;
extern const CString ext_xmt_bin;
extern const CString ext_xmt_txt;
extern const CString ext_xpr;
extern const CString ext_x_b;
extern const CString ext_x_t;
} // namespace FileTypeExtensions

// The display name of a file type: the format with the upper-case extension, or the plain
// text when there is no extension.
extern const wchar_t FileTypeNameFormat[];
extern const wchar_t FileTypeNamePlain[];

// 'pdf' gives "PDF File", the empty or null text "File".
CString FileTypeDescription(const wchar_t* extension);
