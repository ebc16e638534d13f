// The setup programs' trace file: one file per program under the Windows
// folder's Temp\zvDriverCDLog, recreated at start, one time-stamped line per
// message, also sent to the debugger output.
#pragma once

// What the log does when its file cannot be opened. Logging is off for the
// rest of the run either way; only the setup wizard, which has a user in front
// of it, shows a box. The console agents run hidden under the wizard, where a
// box would block the run.
enum class DebugLogOpenFailure {
    ShowMessageBox,
    Silent,
};

// printf-style entry; returns 0 in every case. A null format writes nothing.
int DebugLog(const char* format, ...);

// Writes one already formatted message, opening the file on first use (with
// the message box on failure). Takes the log's lock itself.
void DebugLogWrite(const char* text);

// Opens the file once per process; later calls do nothing. A program that
// must not show the failure box calls this with Silent before its first
// DebugLog.
void DebugLogOpen(DebugLogOpenFailure onFailure = DebugLogOpenFailure::ShowMessageBox);
