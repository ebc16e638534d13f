// The call journal: one line per entry call, for the tests to read back.
#pragma once

namespace oemapi {

// Appends one formatted line to the file named by the scenario's [Adapter] Journal.
// Callers pass secrets only as lengths.
void Journal(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace oemapi
