' DRAVEX Task Add-in: prints one document with the task's page set-up.
' Configuration or sheet: <None>
' The task fills the bracketed values when the run starts and the angle-bracket values for each file.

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
Dim dvExt As Object
Dim dvOpenSpec As Object
Dim dvPageSetup As Object
Dim dvPrintSpec As Object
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

Function TaskDouble(ByVal sValue As String, ByVal dDefault As Double) As Double
    If sValue = "" Then
        TaskDouble = dDefault
    Else
        TaskDouble = Val(sValue)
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

' The printer for a paper size (A 0, B 2, C 3, D 4, E 5, A0 6, A1 7, A2 8, A3 9, A4 10): the fixed
' or chosen printer, or with the selection by paper size the printer of that size, else the
' default printer of that selection.
Function GetPrinter(ByVal lPaperSize As Long) As String
    Dim sPrinter As String
    If TaskLong("[__printer_prseltype]", 0) <> 2 Then
        GetPrinter = "[__printer_prname]"
        Exit Function
    End If
    Select Case lPaperSize
    Case 0
        sPrinter = "[__printer_papsize_A]"
    Case 2
        sPrinter = "[__printer_papsize_B]"
    Case 3
        sPrinter = "[__printer_papsize_C]"
    Case 4
        sPrinter = "[__printer_papsize_D]"
    Case 5
        sPrinter = "[__printer_papsize_E]"
    Case 6
        sPrinter = "[__printer_papsize_A0]"
    Case 7
        sPrinter = "[__printer_papsize_A1]"
    Case 8
        sPrinter = "[__printer_papsize_A2]"
    Case 9
        sPrinter = "[__printer_papsize_A3]"
    Case 10
        sPrinter = "[__printer_papsize_A4]"
    End Select
    If sPrinter = "" Then sPrinter = "[__printer_papsize_DEF]"
    GetPrinter = sPrinter
End Function

' The paper size to print on: a drawing's own sheet size when the task uses the drawing's
' information, else the task's default size.
Function GetPaperSize() As Long
    Dim dWidth As Double
    Dim dHeight As Double
    GetPaperSize = TaskLong("[__printer_defpapsize]", 10)
    If lDocType = DocDrawing And TaskBool("[__printer_usedrwnfo]", True) Then
        GetPaperSize = dvModel.GetCurrentSheet.GetSize(dWidth, dHeight)
    End If
End Function

' The windows paper code of a paper size.
Function GetPrinterPaper(ByVal lPaperSize As Long) As Long
    Select Case lPaperSize
    Case 0
        GetPrinterPaper = 1
    Case 2
        GetPrinterPaper = 3
    Case 3
        GetPrinterPaper = 24
    Case 4
        GetPrinterPaper = 25
    Case 5
        GetPrinterPaper = 26
    Case 8
        GetPrinterPaper = 66
    Case 9
        GetPrinterPaper = 8
    Case Else
        GetPrinterPaper = 9
    End Select
End Function

' The file types that the CAD application opens.
Function bIsSupportedExtension(ByVal sExt As String) As Boolean
    Select Case LCase$(sExt)
    Case "dvxprt", "dvxasm", "dvxdrw", "drw", "asm", "dxf", "dwg", "psd", "ai", "lfp", "dvxlfp", _
         "prtdot", "asmdot", "drwdot", "x_t", "x_b", "xmt_txt", "xmt_bin", "igs", "iges", "step", "stp", _
         "sat", "vda", "stl", "ogx", "xpr", "xas", "ipt", "iam", "par", "psm", "ckd", "emn", "brd", "bdf", _
         "idb", "3dm"
        bIsSupportedExtension = True
    End Select
End Function

Sub main()
    Dim sExtension As String
    Dim sConfiguration As String
    Dim sPrinter As String
    Dim lPaperSize As Long
    Dim lErrors As Long
    On Error GoTo Failed
    Set dvApp = Application.Dravexa
    sDocName = "<Filepath>"
    sConfiguration = "<SelCfgOrSheet>"
    dvApp.Visible = True

    sExtension = LCase$(Mid$(sDocName, InStrRev(sDocName, ".") + 1))
    Select Case sExtension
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
        Log "The file type of '" & sDocName & "' cannot be printed."
        Exit Sub
    End If
    If dvModel Is Nothing Then
        Log "Cannot open '" & sDocName & "'."
        Exit Sub
    End If
    lDocType = dvModel.GetType
    Set dvExt = dvModel.Extension
    If sConfiguration <> "" Then
        If lDocType = DocPart Or lDocType = DocAssembly Then
            dvModel.ShowConfiguration2 sConfiguration
        ElseIf lDocType = DocDrawing Then
            dvModel.ActivateSheet sConfiguration
        End If
    End If

    lPaperSize = GetPaperSize()
    sPrinter = GetPrinter(lPaperSize)
    If sPrinter = "" Then
        Log "No printer for '" & sDocName & "'."
        dvApp.CloseDoc dvModel.GetTitle
        Exit Sub
    End If

    Set dvPageSetup = dvModel.PageSetup
    dvPageSetup.PrinterPaperSize = GetPrinterPaper(lPaperSize)
    dvPageSetup.Orientation = TaskLong("[__printer_deforientation]", 1) + 1
    If TaskLong("[__printer_margintype]", 1) = 0 Then
        dvPageSetup.UsePrinterMargins = True
    Else
        dvPageSetup.UsePrinterMargins = False
        dvPageSetup.SetMargins TaskDouble("[__printer_margintop]", 0) / 1000, TaskDouble("[__printer_marginbottom]", 0) / 1000, _
            TaskDouble("[__printer_marginleft]", 0) / 1000, TaskDouble("[__printer_marginright]", 0) / 1000
    End If
    If TaskLong("[__printer_headertype]", 1) = 2 Then
        dvPageSetup.SetHeader "[__printer_headerleft]", "[__printer_headercenter]", "[__printer_headerright]"
    Else
        dvPageSetup.SetHeader "", "", ""
    End If
    If TaskLong("[__printer_footertype]", 1) = 2 Then
        dvPageSetup.SetFooter "[__printer_footerleft]", "[__printer_footercenter]", "[__printer_footerright]"
    Else
        dvPageSetup.SetFooter "", "", ""
    End If

    Set dvPrintSpec = dvExt.GetPrintSpecification
    dvPrintSpec.Copies = TaskLong("[__printer_copycount]", 1)
    dvExt.PrintOut4 sPrinter, "", dvPrintSpec
    dvApp.CloseDoc dvModel.GetTitle
    Exit Sub
Failed:
    Log "Error " & CStr(Err.Number) & " printing '" & sDocName & "': " & Err.Description
End Sub
