' Creates each object named by a ProgID on the command line, as any script of the machine would, and prints
' "<ProgID> created" or "<ProgID> failed: <error number> <description>". The exit code counts the failures.
' No Option Explicit and an index, not For Each over the arguments: Wine's script host ends such a script
' silently, with exit code 0.
Dim index, progId, made, failures
failures = 0
For index = 0 To WScript.Arguments.Count - 1
    progId = WScript.Arguments(index)
    On Error Resume Next
    Set made = CreateObject(progId)
    If Err.Number = 0 Then
        WScript.Echo progId & " created"
    Else
        WScript.Echo progId & " failed: " & Err.Number & " " & Err.Description
        failures = failures + 1
    End If
    Err.Clear
    On Error GoTo 0
    Set made = Nothing
Next
WScript.Quit failures
