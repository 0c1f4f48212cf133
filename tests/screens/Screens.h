// Every dialog and page that tools/screens.sh photographs: its picture's name and the function that opens it
// in a typical state from the test vault host. A new dialog is one function here and one line in the table of its
// add-in's program (VellScreenTable.cpp, TaskScreenTable.cpp).
#pragma once
#include "ScreenCamera.h"

struct Screen {
    const wchar_t* name;  // the picture: <name>.png
    void (*open)(ScreenCamera& camera);
};

// The table, in the order the pictures are taken; ends with an entry whose name is null.
extern const Screen AllScreens[];

// Vell's run-time dialogs, each shown by its command inside an action run against the test host.
void OpenVellEditBox(ScreenCamera& camera);
void OpenVellComboBox(ScreenCamera& camera);
void OpenVellWait(ScreenCamera& camera);
void OpenVellDisplayErrors(ScreenCamera& camera);

// Vell's administration dialogs over a small vault's actions.
void OpenVellAdministrateActions(ScreenCamera& camera);
void OpenVellEditAction(ScreenCamera& camera);
void OpenVellSelectCommand(ScreenCamera& camera);
void OpenVellStateConditions(ScreenCamera& camera);
void OpenVellCheckOutConditions(ScreenCamera& camera);
void OpenVellAddConditions(ScreenCamera& camera);
void OpenVellSetVariables(ScreenCamera& camera);

// Vell's command editors, each opened by its command's edit.
void OpenVellEditBoxEditor(ScreenCamera& camera);
void OpenVellComboBoxEditor(ScreenCamera& camera);
void OpenVellOkMsgBoxEditor(ScreenCamera& camera);
void OpenVellYesNoBoxEditor(ScreenCamera& camera);
void OpenVellLabelEditor(ScreenCamera& camera);
void OpenVellJumpEditor(ScreenCamera& camera);
void OpenVellRegistryEditor(ScreenCamera& camera);
void OpenVellWaitEditor(ScreenCamera& camera);
void OpenVellShellEditor(ScreenCamera& camera);
void OpenVellSendMessageEditor(ScreenCamera& camera);
void OpenVellCopyFileEditor(ScreenCamera& camera);
void OpenVellMoveFileEditor(ScreenCamera& camera);
void OpenVellDeleteFileEditor(ScreenCamera& camera);
void OpenVellCreateFolderEditor(ScreenCamera& camera);
void OpenVellMoveFolderEditor(ScreenCamera& camera);
void OpenVellGetFileEditor(ScreenCamera& camera);
void OpenVellLockFileEditor(ScreenCamera& camera);
void OpenVellUnlockFileEditor(ScreenCamera& camera);
void OpenVellGenerateFileEditor(ScreenCamera& camera);
void OpenVellSetCardVariablesEditor(ScreenCamera& camera);

// DVTaskAddIn's setup pages, each in the test host's setup frame of a new task, and the run-time conversion
// page of a convert task's launch.
void OpenTaskMenuCommandPage(ScreenCamera& camera);
void OpenTaskScriptPage(ScreenCamera& camera);
// The modal "Advanced Scripting Options" over a convert task whose macro differs from the template.
void OpenTaskScriptDialog(ScreenCamera& camera);
// The conversion settings page with STEP chosen and with 3D PDF's assembly and part tabs, its configurations
// and sheets pages, and the run-time page in the host's launch dialog with only the format offered and with both
// Vistrel tabs.
void OpenTaskConversionSettingsPage(ScreenCamera& camera);
void OpenTaskConversionSettings3dPdf(ScreenCamera& camera);
void OpenTaskConfsPage(ScreenCamera& camera);
void OpenTaskSheetsPage(ScreenCamera& camera);
void OpenTaskConversionLaunchFormat(ScreenCamera& camera);
void OpenTaskConversionLaunchTabs(ScreenCamera& camera);
void OpenTaskPrinterPage(ScreenCamera& camera);
void OpenTaskPaperSizePage(ScreenCamera& camera);
void OpenTaskMarginsPage(ScreenCamera& camera);
void OpenTaskFilesPage(ScreenCamera& camera);
// The data card page with two rules, the first selected, in a frame of its own.
void OpenTaskFileCardPage(ScreenCamera& camera);
// The output file details page of a convert task to STEP with both paths, a reference to the source and new
// versions of existing files.
void OpenTaskOutputFileDetailsPage(ScreenCamera& camera);

// DVTaskAddIn's option dialog of each option page, and the 3D PDF template pages in a frame of their own: the
// assembly page in setup and at run time with only its views changeable, the part page in setup.
void OpenTaskOptionsACIS(ScreenCamera& camera);
void OpenTaskOptionsPDF(ScreenCamera& camera);
void OpenTaskOptionsTif(ScreenCamera& camera);
void OpenTaskOptionsVistrel(ScreenCamera& camera);
void OpenTaskOptionsIGES(ScreenCamera& camera);
void OpenTaskOptionsParasolid(ScreenCamera& camera);
void OpenTaskOptionsSTEP(ScreenCamera& camera);
void OpenTaskOptionsSTL(ScreenCamera& camera);
void OpenTaskOptionsVRML(ScreenCamera& camera);
void OpenTaskAssemblyTemplatePage(ScreenCamera& camera);
void OpenTaskAssemblyTemplateRunTime(ScreenCamera& camera);
void OpenTaskPartTemplatePage(ScreenCamera& camera);
void OpenTaskSelectionDialog(ScreenCamera& camera);

// DVTaskAddIn's details page of an instance in the test host's details frame: a queued convert instance, and
// finished convert, print and script instances.
void OpenTaskDetailsQueued(ScreenCamera& camera);
void OpenTaskDetailsConverted(ScreenCamera& camera);
void OpenTaskDetailsPrinted(ScreenCamera& camera);
void OpenTaskDetailsScript(ScreenCamera& camera);

void OpenTaskPrinterPage(ScreenCamera& camera);
void OpenTaskPaperSizePage(ScreenCamera& camera);
void OpenTaskMarginsPage(ScreenCamera& camera);
void OpenTaskFilesPage(ScreenCamera& camera);
// The run-time print dialog of a print task launched on an assembly, on its files tab and on its margins tab.
void OpenTaskPrintDialog(ScreenCamera& camera);
void OpenTaskPrintDialogMargins(ScreenCamera& camera);
