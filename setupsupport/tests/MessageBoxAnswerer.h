// Answers the message boxes that this process shows while it is alive, from a
// thread of its own, and keeps their texts for the test.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace oemtest {

class MessageBoxAnswerer {
public:
    explicit MessageBoxAnswerer(std::string caption);
    MessageBoxAnswerer(const MessageBoxAnswerer&) = delete;
    MessageBoxAnswerer& operator=(const MessageBoxAnswerer&) = delete;
    ~MessageBoxAnswerer();

    // Texts of the boxes answered so far, in order.
    std::vector<std::string> Texts();

private:
    static DWORD WINAPI Watch(LPVOID self);

    std::string caption_;
    CRITICAL_SECTION lock_;
    std::vector<std::string> texts_;
    HANDLE stop_ = nullptr;
    HANDLE thread_ = nullptr;
};

}  // namespace oemtest
