// A second process for the tests: broadcasts the registered message named by its argument.
#include <windows.h>

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    UINT message = RegisterWindowMessageA(argv[1]);
    return message && PostMessageA(HWND_BROADCAST, message, 0, 0) ? 0 : 1;
}
