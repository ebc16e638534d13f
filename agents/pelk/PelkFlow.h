// The agent's run: the order of the steps and the exit code each failing step gives.
#pragma once

#include <string>
#include <vector>

// words: the command line after the program name. Returns the process exit code.
int RunPelk(const std::vector<std::string>& words);
