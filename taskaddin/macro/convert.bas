' DRAVEX Task Add-in: converts one document into the task's output format.
' The task fills the bracketed values when the run starts and the angle-bracket values for each file.
#Const DV2017 = <Supported_2017DV>

#If VBA7 Then
Private Declare PtrSafe Function SHCreateDirectoryExW Lib "shell32" (ByVal hwnd As LongPtr, ByVal pszPath As LongPtr, ByVal psa As LongPtr) As Long
Private Declare PtrSafe Function PathIsRelativeW Lib "shlwapi" (ByVal pszPath As LongPtr) As Long
#Else
Private Declare Function SHCreateDirectoryExW Lib "shell32" (ByVal hwnd As Long, ByVal pszPath As Long, ByVal psa As Long) As Long
Private Declare Function PathIsRelativeW Lib "shlwapi" (ByVal pszPath As Long) As Long
#End If

Const DocPart As Long = 1
Const DocAssembly As Long = 2
Const DocDrawing As Long = 3

Dim dvApp As Object
Dim dvModel As Object
Dim dvDraw As Object
Dim dvAssy As Object
Dim dvExt As Object
Dim dvConfMgr As Object
Dim dvExportPdfData As Object
Dim dvOpenSpec As Object
Dim sDocName As String
Dim lDocType As Long

' Appends one line to the task's log file, which lives in the log folder (under the vault root
' when the folder is relative) and is named after the task instance.
Sub Log(ByVal sMessage As String)
    Dim sFolder As String
    Dim iFile As Integer
    On Error Resume Next
    sFolder = "[ErrorLogPath]"
    If sFolder = "" Then Exit Sub
    If PathIsRelativeW(StrPtr(sFolder)) <> 0 Or (Left$(sFolder, 1) = "\" And Left$(sFolder, 2) <> "\\") Then
        If Left$(sFolder, 1) <> "\" Then sFolder = "\" & sFolder
        sFolder = "<VaultPath>" & sFolder
    End If
    If Right$(sFolder, 1) = "\" Then sFolder = Left$(sFolder, Len(sFolder) - 1)
    SHCreateDirectoryExW 0, StrPtr(sFolder), 0
    iFile = FreeFile
    Open sFolder & "\<TaskInstanceGuid>.log" For Append As #iFile
    Print #iFile, sMessage
    Close #iFile
End Sub

' A task value as a number or a flag; an absent value gives the default.
Function TaskLong(ByVal sValue As String, ByVal lDefault As Long) As Long
    If sValue = "" Then
        TaskLong = lDefault
    Else
        TaskLong = CLng(Val(sValue))
    End If
End Function

Function TaskBool(ByVal sValue As String, ByVal bDefault As Boolean) As Boolean
    Select Case LCase$(sValue)
    Case ""
        TaskBool = bDefault
    Case "true"
        TaskBool = True
    Case "false"
        TaskBool = False
    Case Else
        TaskBool = (Val(sValue) <> 0)
    End Select
End Function

' Creates the folder with its parents and a holder file in it, so that the folder exists while
' the CAD application saves into it.
Function CreatePath(ByVal sPath As String) As Boolean
    Dim iFile As Integer
    On Error GoTo Failed
    SHCreateDirectoryExW 0, StrPtr(sPath), 0
    iFile = FreeFile
    Open sPath & "\~$holder" For Output As #iFile
    Close #iFile
    CreatePath = True
    Exit Function
Failed:
    CreatePath = False
End Function

Sub KillHolder(ByVal sPath As String)
    On Error Resume Next
    Kill sPath & "\~$holder"
End Sub

' The output extension for a document type from the format caption: the patterns between the
' parentheses, one per document type (part; assembly; drawing) when several are given.
Function GetExtension(ByVal lType As Long) As String
    Dim sFormat As String
    Dim sList As String
    Dim vPatterns As Variant
    Dim lOpen As Long
    Dim lClose As Long
    sFormat = "[FileFormat]"
    lOpen = InStr(sFormat, "(")
    If lOpen = 0 Then Exit Function
    lClose = InStr(lOpen, sFormat, ")")
    If lClose = 0 Then Exit Function
    vPatterns = Split(Mid$(sFormat, lOpen + 1, lClose - lOpen - 1), ";")
    If UBound(vPatterns) >= lType - 1 And lType >= 1 Then
        sList = Trim$(vPatterns(lType - 1))
    Else
        sList = Trim$(vPatterns(0))
    End If
    If Left$(sList, 1) = "*" Then sList = Mid$(sList, 2)
    GetExtension = LCase$(sList)
End Function

Function Is3DPdf() As Boolean
    Is3DPdf = (Left$("[FileFormat]", 13) = "3D PDF - MBD ")
End Function

' Sets the CAD application's export preferences of the output format.
Sub SetConversionOptions(ByVal sExt As String)
    Select Case LCase$(sExt)
    Case ".pdf"
        dvApp.SetUserPreferenceToggle dvPDFExportInColor, TaskBool("[PdfInColor]", True)
        dvApp.SetUserPreferenceToggle dvPDFExportEmbedFonts, TaskBool("[PdfEmbedFonts]", True)
        dvApp.SetUserPreferenceToggle dvPDFExportHighQuality, TaskBool("[PdfHighQuality]", False)
        dvApp.SetUserPreferenceToggle dvPDFExportPrintHeaderFooter, TaskBool("[PdfPrintHeaderFooter]", False)
        dvApp.SetUserPreferenceToggle dvPDFExportUseCurrentPrintLineWeights, TaskBool("[PdfUsePrinterLineWeights]", True)
    Case ".igs"
        dvApp.SetUserPreferenceToggle dvIGESExportSolidAndSurface, TaskBool("[IgesExportSolidSurface]", True)
        dvApp.SetUserPreferenceIntegerValue dvIGESRepresentation, TaskLong("[IgesRepresentation]", 0)
        dvApp.SetUserPreferenceToggle dvIGESExportAsWireframe, TaskBool("[IgesExportWireframe]", False)
        dvApp.SetUserPreferenceIntegerValue dvIGESCurveRepresentation, TaskLong("[IgesCurveRepresentation]", 0)
        dvApp.SetUserPreferenceIntegerValue dvIGESSystem, TaskLong("[IgesSystem]", 0)
        dvApp.SetUserPreferenceToggle dvIGESExportFreeCurves, TaskBool("[IgesExportFreeCurves]", True)
        dvApp.SetUserPreferenceToggle dvIGESExportSketchEntities, TaskBool("[IgesExportSketchEntities]", False)
        dvApp.SetUserPreferenceToggle dvIGESHighTrimCurveAccuracy, TaskBool("[IgesHighCurveAccuracy]", True)
        dvApp.SetUserPreferenceToggle dvIGESComponentsIntoOneFile, TaskBool("[IgesComponentsIntoOneFile]", True)
        dvApp.SetUserPreferenceToggle dvIGESFlattenAssemHierarchy, TaskBool("[IgesFlattenAssemblyHierarchy]", True)
    Case ".sat"
        dvApp.SetUserPreferenceIntegerValue dvAcisOutputGeometryPreference, TaskLong("[AcisGeometry]", 0)
        dvApp.SetUserPreferenceIntegerValue dvOutputVersion, TaskLong("[AcisVersion]", 18)
        dvApp.SetUserPreferenceIntegerValue dvAcisOutputUnits, TaskLong("[AcisOutputAsUnit]", 0)
    Case ".step"
        dvApp.SetUserPreferenceIntegerValue dvAcisOutputGeometryPreference, TaskLong("[StepGeometry]", 0)
        dvApp.SetUserPreferenceIntegerValue dvStepAP, TaskLong("[StepVersion]", 203)
    Case ".x_t", ".x_b"
        dvApp.SetUserPreferenceIntegerValue dvParasolidOutputVersion, TaskLong("[ParasolidVersion]", 17)
        dvApp.SetUserPreferenceToggle dvXTAssemSaveFormat, TaskBool("[ParasolidFlattenHierarchy]", False)
    Case ".wrl"
        dvApp.SetUserPreferenceIntegerValue dvExportVrmlUnits, TaskLong("[VrmlOutputAsUnit]", 0)
        dvApp.SetUserPreferenceToggle dvExportVrmlAllComponentsInSingleFile, TaskBool("[VrmlSaveAssemblyAsOneFile]", False)
    Case ".stl"
        dvApp.SetUserPreferenceToggle dvSTLBinaryFormat, TaskBool("[StlOutputAs]", True)
        dvApp.SetUserPreferenceIntegerValue dvExportStlUnits, TaskLong("[StlOutputAsUnit]", 0)
        dvApp.SetUserPreferenceIntegerValue dvSTLQuality, TaskLong("[StlQuality]", 1)
        dvApp.SetUserPreferenceToggle dvSTLDontTranslateToPositive, TaskBool("[StlDontTranslatePositive]", False)
        dvApp.SetUserPreferenceToggle dvSTLComponentsIntoOneFile, TaskBool("[StlComponentsIntoOneFile]", False)
        dvApp.SetUserPreferenceToggle dvSTLCheckForInterference, TaskBool("[StlCheckForInterferences]", False)
    Case ".tif", ".psd"
        dvApp.SetUserPreferenceIntegerValue dvTiffImageType, TaskLong("[TifImageType]", 1)
        dvApp.SetUserPreferenceIntegerValue dvTiffCompressionScheme, TaskLong("[TifCompressionScheme]", 0)
    Case ".vprt", ".vasm", ".vtrl"
        dvApp.SetUserPreferenceToggle dvVistrelOkayToMeasure, TaskBool("[VtrlOkayToMeasure]", False)
        dvApp.SetUserPreferenceToggle dvVistrelExportSTLOkay, TaskBool("[VtrlAllowExportOfSTL]", False)
        dvApp.SetUserPreferenceToggle dvVistrelSaveShadedDataInDrawings, TaskBool("[VtrlSaveShadedData]", True)
        dvApp.SetUserPreferenceToggle dvVistrelSaveBOM, TaskBool("[VtrlSaveBOM]", True)
        dvApp.SetUserPreferenceToggle dvVistrelSaveAnimationOkay, TaskBool("[VtrlSaveMotionStudies]", True)
        dvApp.SetUserPreferenceToggle dvVistrelSaveAnimationToAllConfigs, TaskBool("[VtrlSaveMotionStudiesToAllConfs]", False)
        dvApp.SetUserPreferenceToggle dvVistrelSaveAnimationRecalculate, TaskBool("[VtrlRecalcMotionStudies]", True)
    End Select
End Sub

' The output path of one saved item: the configuration or sheet name in place of its placeholder,
' or "_" and the index when the path has none and several items are saved; characters that a
' file name cannot hold are dropped (the colon of a drive stays).
Function GetFullFileName(ByVal sPath As String, ByVal sItem As String, ByVal lIndex As Long, ByVal lCount As Long) As String
    Dim sOut As String
    Dim sChar As String
    Dim i As Long
    If InStr(sPath, "<Configuration>") > 0 Then
        sPath = Replace(sPath, "<Configuration>", sItem)
    ElseIf lCount > 1 Then
        sPath = sPath & "_" & CStr(lIndex)
    End If
    For i = 1 To Len(sPath)
        sChar = Mid$(sPath, i, 1)
        Select Case sChar
        Case "<", ">", "*", "?", """", "|"
        Case ":"
            If i = 2 Then sOut = sOut & sChar
        Case Else
            sOut = sOut & sChar
        End Select
    Next i
    GetFullFileName = sOut
End Function

' Saves the active document as one output file; a failure is logged.
Function SaveOutput(ByVal sFile As String, ByVal oExportData As Object) As Boolean
    Dim sFolder As String
    Dim lErrors As Long
    Dim lWarnings As Long
    sFolder = Left$(sFile, InStrRev(sFile, "\") - 1)
    If Not CreatePath(sFolder) Then
        Log "Cannot create the folder '" & sFolder & "'."
        Exit Function
    End If
    SaveOutput = dvExt.SaveAs(sFile, 0, 1, oExportData, lErrors, lWarnings)
    KillHolder sFolder
    If Not SaveOutput Then Log "Failed to save '" & sFile & "' (error " & CStr(lErrors) & ")."
End Function

' The names of the items to output: all, those matching the named pattern, or none (the caller
' then saves the active item alone).
Function SelectNames(ByVal vNames As Variant, ByVal lOutput As Long, ByVal sPattern As String) As Collection
    Dim oNames As New Collection
    Dim i As Long
    If Not IsEmpty(vNames) Then
        For i = LBound(vNames) To UBound(vNames)
            If (lOutput And 8) = 0 Or vNames(i) Like sPattern Then oNames.Add vNames(i)
        Next i
    End If
    Set SelectNames = oNames
End Function

Sub SaveSheets(ByVal sPath As String, ByVal sExt As String)
    Dim lOutput As Long
    Dim lFile As Long
    Dim oNames As Collection
    Dim i As Long
    Set dvDraw = dvModel
    lOutput = TaskLong("[OutputSheets]", 3)
    lFile = TaskLong("[FileSheets]", 5)
    If (lOutput And 4) <> 0 Then
        SaveOutput GetFullFileName(sPath, dvDraw.GetCurrentSheet.GetName, 1, 1) & sExt, Nothing
        Exit Sub
    End If
    Set oNames = SelectNames(dvDraw.GetSheetNames, lOutput, "[NamedSheet]")
    If oNames.Count = 0 Then
        Log "No sheet of '" & sDocName & "' matches '" & "[NamedSheet]" & "'."
        Exit Sub
    End If
    If (lFile And 2) <> 0 Then
        ' All sheets in one file.
        Set dvExportPdfData = Nothing
        If sExt = ".pdf" Then
            Set dvExportPdfData = dvApp.GetExportFileData(1)
            dvExportPdfData.SetSheets 2, CollectionToArray(oNames)
        End If
        If (lOutput And 8) <> 0 Then
            SaveOutput GetFullFileName(sPath, "[NamedSheet]", 1, 1) & sExt, dvExportPdfData
        Else
            SaveOutput GetFullFileName(sPath, "All sheets", 1, 1) & sExt, dvExportPdfData
        End If
        Exit Sub
    End If
    For i = 1 To oNames.Count
        dvDraw.ActivateSheet oNames(i)
        SaveOutput GetFullFileName(sPath, oNames(i), i, oNames.Count) & sExt, Nothing
    Next i
End Sub

Sub SaveConfigurations(ByVal sPath As String, ByVal sExt As String)
    Dim lOutput As Long
    Dim lFile As Long
    Dim oNames As Collection
    Dim i As Long
    Set dvConfMgr = dvModel.ConfigurationManager
    lOutput = TaskLong("[OutputConfs]", 3)
    lFile = TaskLong("[FileConfs]", 5)
    If (lOutput And 4) <> 0 Then
        SaveOutput GetFullFileName(sPath, dvConfMgr.ActiveConfiguration.Name, 1, 1) & sExt, Nothing
        Exit Sub
    End If
    Set oNames = SelectNames(dvModel.GetConfigurationNames, lOutput, "[NamedConf]")
    If oNames.Count = 0 Then
        Log "No configuration of '" & sDocName & "' matches '" & "[NamedConf]" & "'."
        Exit Sub
    End If
    If (lFile And 2) <> 0 Then
        ' All configurations in one file.
        If (lOutput And 8) <> 0 Then
            SaveOutput GetFullFileName(sPath, "[NamedConf]", 1, 1) & sExt, Nothing
        Else
            SaveOutput GetFullFileName(sPath, "All configurations", 1, 1) & sExt, Nothing
        End If
        Exit Sub
    End If
    For i = 1 To oNames.Count
        dvModel.ShowConfiguration2 oNames(i)
        SaveOutput GetFullFileName(sPath, oNames(i), i, oNames.Count) & sExt, Nothing
    Next i
End Sub

Function CollectionToArray(ByVal oItems As Collection) As Variant
    Dim vItems() As String
    Dim i As Long
    ReDim vItems(0 To oItems.Count - 1)
    For i = 1 To oItems.Count
        vItems(i - 1) = oItems(i)
    Next i
    CollectionToArray = vItems
End Function

' The standard views of the view bits of a 3D PDF page.
Function StandardViews(ByVal lViews As Long) As Variant
    Dim oViews As New Collection
    If (lViews And 4) <> 0 Then oViews.Add "*Front"
    If (lViews And 8) <> 0 Then oViews.Add "*Back"
    If (lViews And 16) <> 0 Then oViews.Add "*Top"
    If (lViews And 32) <> 0 Then oViews.Add "*Bottom"
    If (lViews And 64) <> 0 Then oViews.Add "*Left"
    If (lViews And 128) <> 0 Then oViews.Add "*Right"
    If (lViews And 256) <> 0 Then oViews.Add "*Isometric"
    If (lViews And 512) <> 0 Then oViews.Add "*Dimetric"
    If (lViews And 1024) <> 0 Then oViews.Add "*Trimetric"
    If oViews.Count > 0 Then StandardViews = CollectionToArray(oViews)
End Function

Sub Save3DPdf(ByVal sFile As String)
#If DV2017 Then
    Dim oPdfData As Object
    Dim sTheme As String
    Dim lChecks As Long
    Dim lViews As Long
    If lDocType = DocAssembly Then
        sTheme = "[Asm3DPDFThemePath]"
        lChecks = TaskLong("[AsmThemeAndViewsChecks]", 13)
        lViews = TaskLong("[AsmPrimaryViews]", 0)
    ElseIf lDocType = DocPart Then
        sTheme = "[Part3DPDFThemePath]"
        lChecks = TaskLong("[PartThemeAndViewsChecks]", 13)
        lViews = TaskLong("[PartPrimaryViews]", 0)
    Else
        Log "3D PDF is made of parts and assemblies only: '" & sDocName & "'."
        Exit Sub
    End If
    If Not CreatePath(Left$(sFile, InStrRev(sFile, "\") - 1)) Then
        Log "Cannot create the folder of '" & sFile & "'."
        Exit Sub
    End If
    Set oPdfData = dvExt.GetMBD3DPdfData
    oPdfData.ThemeName = sTheme
    oPdfData.FilePath = sFile
    If (lChecks And 2) <> 0 Then oPdfData.SetStandardViews StandardViews(lViews)
    oPdfData.Include3DViews = ((lChecks And 4) <> 0)
    If dvExt.PublishTo3DPDF(oPdfData) <> 0 Then Log "Failed to publish the 3D PDF '" & sFile & "'."
    KillHolder Left$(sFile, InStrRev(sFile, "\") - 1)
#Else
    Log "3D PDF output needs DRAVEX 2017 or later: '" & sFile & "'."
#End If
End Sub

' The foreign file types that the CAD application opens.
Function bIsSupportedExtension(ByVal sExt As String) As Boolean
    Select Case LCase$(sExt)
    Case "dvxprt", "dvxasm", "dvxdrw", "drw", "asm", "dxf", "dwg", "psd", "ai", "lfp", "dvxlfp", _
         "prtdot", "asmdot", "drwdot", "x_t", "x_b", "xmt_txt", "xmt_bin", "igs", "iges", "step", "stp", _
         "sat", "vda", "stl", "ogx", "xpr", "xas", "ipt", "iam", "par", "psm", "ckd", "emn", "brd", "bdf", _
         "idb", "3dm"
        bIsSupportedExtension = True
    End Select
End Function

Sub Convert()
    Dim sName As String
    Dim sExtension As String
    Dim sExt As String
    Dim vTemplates(1) As String
    Dim sPath As String
    Dim lErrors As Long
    Dim i As Long

    sName = Mid$(sDocName, InStrRev(sDocName, "\") + 1)
    sExtension = Mid$(sName, InStrRev(sName, ".") + 1)
    If InStrRev(sName, ".") > 0 Then sName = Left$(sName, InStrRev(sName, ".") - 1)

    Select Case LCase$(sExtension)
    Case "dvxprt"
        lDocType = DocPart
    Case "dvxasm"
        lDocType = DocAssembly
    Case "dvxdrw"
        lDocType = DocDrawing
    Case Else
        lDocType = 0
    End Select
    If lDocType <> 0 Then
        Set dvOpenSpec = dvApp.GetOpenDocSpec(sDocName)
        dvOpenSpec.DocumentType = lDocType
        dvOpenSpec.ReadOnly = True
        dvOpenSpec.Silent = True
        Set dvModel = dvApp.OpenDoc7(dvOpenSpec)
    ElseIf bIsSupportedExtension(sExtension) Then
        Set dvModel = dvApp.LoadFile4(sDocName, "r", Nothing, lErrors)
    Else
        Log "The file type of '" & sDocName & "' cannot be converted."
        Exit Sub
    End If
    If dvModel Is Nothing Then
        Log "Cannot open '" & sDocName & "'."
        Exit Sub
    End If
    lDocType = dvModel.GetType
    Set dvExt = dvModel.Extension
    If lDocType = DocAssembly Then
        Set dvAssy = dvModel
        dvAssy.ResolveAllLightWeightComponents True
    End If

    sExt = GetExtension(lDocType)
    SetConversionOptions sExt
    vTemplates(0) = "[OutputPath]"
    vTemplates(1) = "[OutputPath2]"
    For i = 0 To 1
        sPath = vTemplates(i)
        If sPath <> "" Then
            sPath = Replace(sPath, "<Filename>", sName)
            sPath = Replace(sPath, "<Extension>", sExtension)
            If Is3DPdf() Then
                Save3DPdf GetFullFileName(sPath, dvModel.ConfigurationManager.ActiveConfiguration.Name, 1, 1) & sExt
            ElseIf lDocType = DocDrawing Then
                SaveSheets sPath, sExt
            Else
                SaveConfigurations sPath, sExt
            End If
        End If
    Next i
    dvApp.CloseDoc dvModel.GetTitle
End Sub

Sub main()
    On Error GoTo Failed
    Set dvApp = Application.Dravexa
    sDocName = "<Filepath>"
    dvApp.Visible = True
    Convert
    Exit Sub
Failed:
    Log "Error " & CStr(Err.Number) & " converting '" & sDocName & "': " & Err.Description
End Sub
