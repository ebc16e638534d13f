/*
 * Records the end of a test program's cases. The end file's name is read from the environment and
 * removed from it before any case runs. RUN_ALL_TESTS's result is then written there as decimal
 * text.
 */
#include "TestEnd.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

namespace zwtest {

namespace {

constexpr char kEndFileVariable[] = "ZW_TEST_END_FILE";

std::string TakeEndFileName() {
    char name[MAX_PATH] = "";
    const DWORD length = GetEnvironmentVariableA(kEndFileVariable, name, MAX_PATH);
    // A test that runs another test program must not have it record this program's end.
    SetEnvironmentVariableA(kEndFileVariable, nullptr);
    // A length of MAX_PATH or more means the name did not fit, and it is treated as no end file.
    return length > 0 && length < MAX_PATH ? name : "";
}

void WriteEnd(const std::string& path, int result) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    // When the file cannot be made, nothing is recorded, so the missing file reports the run as
    // not ended.
    if (file == INVALID_HANDLE_VALUE) return;
    const std::string text = std::to_string(result);
    DWORD written = 0;
    WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(file);
}

}  // namespace

int RunTheCasesAndRecordTheirEnd() {
    const std::string endFile = TakeEndFileName();
    const int result = RUN_ALL_TESTS();
    if (!endFile.empty()) WriteEnd(endFile, result);
    return result;
}

}  // namespace zwtest
