// PELK: configures an adapter of the card utility's family from its command line.
#include "PelkFlow.h"

int main(int argc, char** argv) {
    return RunPelk(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
}
