// Resource ids of the add-in's registration scripts (resource type "REGISTRY").
#pragma once

// The class's registration, run by DllRegisterServer and DllUnregisterServer.
#define IDR_DVTASKADDIN 101
// An AppID key; kept in the resources and never run.
#define IDR_DVTASKADDIN_APPID 102
