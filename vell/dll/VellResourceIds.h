// Resource ids of Vell.dll.
#pragma once

// The class's registration script (resource type "REGISTRY"), run by DllRegisterServer and DllUnregisterServer.
#define IDR_VELLADDIN 101
