/*
 * Entry point: RunBrisvane's result becomes the process exit code.
 */
#include "BrisvaneRun.h"

int main(int argc, char* argv[]) {
    return RunBrisvane(argc, argv);
}
