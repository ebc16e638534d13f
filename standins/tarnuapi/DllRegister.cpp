// regsvr32 entry point: marks the library as registered, which a scenario may require
// before association objects attach.
#include <windows.h>

extern "C" __declspec(dllexport) HRESULT WINAPI DllRegisterServer(void) { return S_OK; }
