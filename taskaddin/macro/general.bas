' DRAVEX Task Add-in: a custom macro run once for each file of the task.
Option Explicit

Dim dvApp As Object

Sub main()
    Set dvApp = Application.Dravexa
End Sub
