// Runs the card test and the library choice the way the setup programs do, under
// whatever Windows version the test pinned for this program, and writes what
// happened to the file named by its argument.
#include <cstdio>
#include <string>

#include "WlApiModule.h"

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    bool detected = DetectCardType();
    int ready = 0, connected = 0;
    std::string library;
    if (g_cardType == 1 || g_cardType == 2) ready = SelectAndLoadWlApi();
    if (ready) {
        char path[MAX_PATH] = "";
        GetModuleFileNameA(g_wlApiLibrary, path, MAX_PATH);
        library = path;
        library = library.substr(library.find_last_of('\\') + 1);
        connected = ConnectWlApi();
        DisconnectWlApi();
        UnloadWlApi();
    }
    FILE* out = fopen(argv[1], "w");
    if (!out) return 3;
    fprintf(out, "detected=%d cardType=%d ready=%d library=%s connect=%d", detected ? 1 : 0, g_cardType, ready,
            library.c_str(), connected);
    fclose(out);
    return 0;
}
