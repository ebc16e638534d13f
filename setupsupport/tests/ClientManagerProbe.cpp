// Installs the client manager from the ClientManager folder beside this
// program, which the test copies into a folder of its own; the exit code is
// InstallOemClientManager's answer.
#include "OemClientManager.h"

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    return InstallOemClientManager(argv[1]);
}
