// regsvr32's entry point: marks the library registered in the store, which a scenario
// may require before association objects attach.
#include "Internal.h"

extern "C" __declspec(dllexport) HRESULT WINAPI DllRegisterServer(void) {
    try {
        return RunCall("DllRegisterServer", "", []() -> TARNU_STATUS {
            LONG status = Runtime::Get().store().MarkLibraryRegistered();
            return status == ERROR_SUCCESS ? S_OK : E_FAIL;
        });
    } catch (const TarnuApiException& fault) {
        return fault.status;  // regsvr32 cannot take an exception
    }
}
