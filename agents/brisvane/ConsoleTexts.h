#pragma once

#include <ostream>

// The two lines for a person who ran Brisvane with too few words.
void PrintVersionAndUsage(std::ostream& out);
