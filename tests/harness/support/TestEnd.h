// The end of a test program's cases, recorded from inside the program that ran them.
// wine-run --test names a file in ZW_TEST_END_FILE and reads it afterwards: a program
// killed, crashed or ended before its last case leaves none, whatever exit code Wine
// then reports for it.
#pragma once

namespace zwtest {

// Runs every case (GoogleTest initialised already), writes RUN_ALL_TESTS's result into
// the end file and answers it. The programs the cases start do not see the file's name.
int RunTheCasesAndRecordTheirEnd();

}  // namespace zwtest
