// A system function that not every Windows we run on has, looked up at run time:
// the loader refuses to start a program that imports a function the system lacks.
#pragma once

#include <windows.h>

namespace zwf {

// Null where the function is missing. FindFunction looks in a library the caller
// holds; FindSystemFunction in one the program has loaded already. Take the type
// from the system's own declaration:
//   FindSystemFunction<decltype(&::MaskBlt)>("gdi32.dll", "MaskBlt")
template <typename Function>
Function FindFunction(HMODULE library, const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

template <typename Function>
Function FindSystemFunction(const char* loadedLibrary, const char* name) {
    HMODULE library = GetModuleHandleA(loadedLibrary);
    if (!library) return nullptr;
    return FindFunction<Function>(library, name);
}

}  // namespace zwf
