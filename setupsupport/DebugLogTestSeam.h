// For the log's own tests only: closes the file and forgets every state, so
// the next message opens the file afresh, and sets the number of counted
// characters after which the file is rewound.
#pragma once

inline constexpr unsigned long kDebugLogRewindLimit = 20000000UL;

void DebugLogResetForTest(unsigned long rewindLimit = kDebugLogRewindLimit);
