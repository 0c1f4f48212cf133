// Names shared by the simulated CAD application and the programs that drive it.
#pragma once

// The folder of the simulator's call log and control file; default %TEMP%\DravexaSim. A process started
// with the default environment inherits it from whoever starts it.
#define SIMCAD_DIR_VARIABLE L"DRAVEXA_SIM_DIR"
#define SIMCAD_LOG_FILE L"calls.log"
#define SIMCAD_CONTROL_FILE L"control.txt"

#define SIMCAD_PROGID L"Dravexa.Application"
#define SIMCAD_VERSIONED_PROGID L"Dravexa.Application.30"
#define SIMCAD_YEAR 2022
#define SIMCAD_MAJOR 30
#define SIMCAD_MINOR 0
#define SIMCAD_REVISION L"30.0.0"
#define SIMCAD_VERSION_TEXT L"dv2022"
#define SIMCAD_SETUP_KEY L"SOFTWARE\\Dravex\\Dravex 2022\\Setup"
// The running application is registered in the running-object table under the item moniker
// CreateItemMoniker(SIMCAD_MONIKER_DELIMITER, "Dravex_PID_<process id>").
#define SIMCAD_MONIKER_DELIMITER L"!"
#define SIMCAD_MONIKER_FORMAT L"Dravex_PID_%lu"
#define SIMCAD_FRAME_TITLE L"Dravex 2022"
