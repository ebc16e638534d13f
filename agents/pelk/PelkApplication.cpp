/*
 * Succeeds when this process's module handle and command line can be read.
 */
#include "PelkApplication.h"

#include <windows.h>

bool PelkApplication::Initialize() {
    return GetModuleHandleA(nullptr) != nullptr && GetCommandLineA() != nullptr;
}
