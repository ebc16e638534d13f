// One run of Brisvane, from its command line to its exit code.
#pragma once

int RunBrisvane(int argc, const char* const argv[]);
