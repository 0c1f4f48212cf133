// CConvOpVistrelDlg: the seven "Vtrl" keys, the motion-study radios and their enable rule.
#include "formats/CConvOpVistrelDlg.h"
#include "formats/FormatIds.h"

// Edits seven flags that are bound to settings as VT_BOOL. Six of them travel between check boxes
// and fields through DoDataExchange, while the configuration choice is a radio pair kept by
// UpdateControls and OnButtonClicked. Both of these end in ApplyMotionStudyRule, which enables the
// dependent controls.
CConvOpVistrelDlg::CConvOpVistrelDlg(IUnknown* task, const CString& caption, HWND parent)
    : CConvOpDlg(IDD_CONVOP_VISTREL, task, caption, parent)
{
    SetDefaults();
}

void CConvOpVistrelDlg::SetDefaults()
{
    m_okayToMeasure = 0;
    m_allowExportOfSTL = 0;
    m_saveShadedData = 1;
    m_saveBOM = 1;
    m_saveMotionStudies = 1;
    m_saveMotionStudiesToAllConfs = 0;
    m_recalcMotionStudies = 1;
}

void CConvOpVistrelDlg::BindSettings(SettingBindingMap& bindings, bool reset)
{
    if (reset)
        SetDefaults();
    // The flags are int fields because DDX_Check exchanges an int.
    bindings[L"VtrlOkayToMeasure"] = MakeBinding(VT_BOOL, &m_okayToMeasure);
    bindings[L"VtrlAllowExportOfSTL"] = MakeBinding(VT_BOOL, &m_allowExportOfSTL);
    bindings[L"VtrlSaveShadedData"] = MakeBinding(VT_BOOL, &m_saveShadedData);
    bindings[L"VtrlSaveBOM"] = MakeBinding(VT_BOOL, &m_saveBOM);
    bindings[L"VtrlSaveMotionStudies"] = MakeBinding(VT_BOOL, &m_saveMotionStudies);
    bindings[L"VtrlSaveMotionStudiesToAllConfs"] = MakeBinding(VT_BOOL, &m_saveMotionStudiesToAllConfs);
    bindings[L"VtrlRecalcMotionStudies"] = MakeBinding(VT_BOOL, &m_recalcMotionStudies);
}

void CConvOpVistrelDlg::UpdateControls()
{
    ::CheckRadioButton(m_hWnd, IDC_VTRL_ALL_CONFS, IDC_VTRL_LAST_CONF,
                       m_saveMotionStudiesToAllConfs ? IDC_VTRL_ALL_CONFS : IDC_VTRL_LAST_CONF);
    // The rule reads the motion box from the window, so the box must show its field's value by
    // now.
    ApplyMotionStudyRule();
}

BOOL CConvOpVistrelDlg::OnInitDialog()
{
    CConvOpDlg::OnInitDialog();
    InitStrWnd(L"ConvOpVistrelDlg");
    return TRUE;
}

void CConvOpVistrelDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Check(pDX, IDC_VTRL_MEASURE, m_okayToMeasure);
    DDX_Check(pDX, IDC_VTRL_STL, m_allowExportOfSTL);
    DDX_Check(pDX, IDC_VTRL_SHADED, m_saveShadedData);
    DDX_Check(pDX, IDC_VTRL_BOM, m_saveBOM);
    DDX_Check(pDX, IDC_VTRL_MOTION, m_saveMotionStudies);
    DDX_Check(pDX, IDC_VTRL_RECALC, m_recalcMotionStudies);
}

void CConvOpVistrelDlg::OnButtonClicked(int id)
{
    switch (id) {
    case IDC_VTRL_MOTION:
        // Brings the new tick into its field; the other check boxes are exchanged along with it.
        UpdateData(TRUE);
        break;
    case IDC_VTRL_ALL_CONFS:
        m_saveMotionStudiesToAllConfs = 1;
        break;
    case IDC_VTRL_LAST_CONF:
        m_saveMotionStudiesToAllConfs = 0;
        break;
    default:
        // Other buttons don't influence the enable rule, so it isn't run for them.
        return;
    }
    ApplyMotionStudyRule();
}

void CConvOpVistrelDlg::ApplyMotionStudyRule()
{
    const bool motion = IsChecked(IDC_VTRL_MOTION);
    EnableControl(IDC_VTRL_ALL_CONFS, motion);
    EnableControl(IDC_VTRL_LAST_CONF, motion);
    // With motion studies ticked and all configurations chosen, both radios are usable but the
    // recalculation box is not. Only the enabled state changes here: the fields keep their values.
    EnableControl(IDC_VTRL_RECALC, motion && !m_saveMotionStudiesToAllConfs);
}
