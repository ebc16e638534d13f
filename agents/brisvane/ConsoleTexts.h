#pragma once

// The two lines for a person who ran Brisvane with too few words, on standard output.
void PrintVersionAndUsage();
