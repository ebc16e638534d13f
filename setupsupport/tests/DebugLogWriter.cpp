// Test program: logs each argument as one line, the way a setup program does.
//   debuglog_writer <alert|silent> message...
#include "DebugLogFile.h"

#include <cstring>

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    if (strcmp(argv[1], "silent") == 0) DebugLogOpen(DebugLogOpenFailure::Silent);
    for (int i = 2; i < argc; ++i) DebugLog("%s\n", argv[i]);
    return 0;
}
