// Times the NT family's INF clean-up for one removed adapter over an INF folder
// of 100 and of 1,000 files of 20 KB that do not list it (every file is read to
// its end), and checks that the cost per file grows by at most 1.5 times.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "InfCleanup.h"

namespace {

// InfText stops adding [Strings] lines once the text reaches 200 bytes below this, which leaves
// room for the device list.
constexpr size_t kFileSize = 20 * 1024;
// An odd count, so the median is the single middle element, index 2.
constexpr int kRuns = 5;
constexpr double kAllowedGrowth = 1.5;

// An INF file of about 20 KB whose device list names other adapters only.
std::string InfText(int number) {
    std::string text = "[Version]\r\nSignature=\"$Windows NT$\"\r\nClass=Net\r\n\r\n[Strings]\r\n";
    for (int line = 0; text.size() < kFileSize - 200; ++line) {
        char entry[96];
        snprintf(entry, sizeof entry, "Text%04d = \"Setting %d of driver package %d, kept for the benchmark\"\r\n",
                 line, line, number);
        text += entry;
    }
    char list[160];
    // %% prints a literal percent, giving %Card7% for file 7. Vendor 1234 never matches the ABCD
    // id the clean-up looks for, so no file is deleted and each one is read to its end.
    snprintf(list, sizeof list, "\r\n[DEVICELIST]\r\n%%Card%d%% = Install, PCI\\VEN_1234&DEV_%04X ; another card\r\n",
             number, number);
    return text + list;
}

bool WriteInfFolder(const std::string& windowsFolder, int count) {
    // Results are ignored: a folder that already exists is fine, and a real failure shows up when
    // CreateFileA fails.
    CreateDirectoryA(windowsFolder.c_str(), nullptr);
    CreateDirectoryA((windowsFolder + "\\Inf").c_str(), nullptr);
    for (int number = 0; number < count; ++number) {
        char name[32];
        snprintf(name, sizeof name, "\\Inf\\oem%d.inf", number);
        const std::string text = InfText(number);
        HANDLE file = CreateFileA((windowsFolder + name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        // Stops at the first failed file; main then removes whatever was written.
        if (file == INVALID_HANDLE_VALUE) return false;
        DWORD written = 0;
        const bool ok = WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
                        written == text.size();
        CloseHandle(file);
        if (!ok) return false;
    }
    return true;
}

double Seconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to) {
    LARGE_INTEGER frequency;
    // Converts the difference of two counter readings into seconds using the counter's ticks per
    // second.
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// The median of several clean-ups: the snapshot the Uninstall page takes, then
// the walk that follows one removed adapter.
double MedianCleanupSeconds(const std::string& windowsFolder) {
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        LARGE_INTEGER start, end;
        QueryPerformanceCounter(&start);
        // The listing is inside the timed span, so its cost counts toward the per-file figure.
        const std::vector<std::string> names = InfFolderFileNames(windowsFolder);
        DeleteInfFilesListing("PCI\\VEN_ABCD&DEV_EF01", names, windowsFolder);
        QueryPerformanceCounter(&end);
        times.push_back(Seconds(start, end));
    }
    std::sort(times.begin(), times.end());
    // Sorting and taking the middle of 5 runs ignores up to two slow or fast outliers.
    return times[kRuns / 2];
}

void RemoveFolder(const std::string& folder) {
    std::string list = folder;
    // SHFileOperationA needs pFrom to end with a double null, which the appended nulls provide.
    list.append(2, '\0');
    SHFILEOPSTRUCTA operation{};
    operation.wFunc = FO_DELETE;
    operation.pFrom = list.c_str();
    // Deletes without confirmation, progress or error dialogs; the result is not checked.
    operation.fFlags = FOF_NO_UI;
    SHFileOperationA(&operation);
}

}  // namespace

int main() {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    char folder[MAX_PATH];
    // The process id keeps concurrent runs in separate folders. GetTempPathA's path ends in a
    // backslash, so the name follows it directly.
    snprintf(folder, sizeof folder, "%sinf-cleanup-benchmark-%lu", temp, GetCurrentProcessId());

    const int counts[] = {100, 1000};
    double perFile[2] = {};
    for (int i = 0; i < 2; ++i) {
        // Each count gets its own folder, for example ...-100 and then ...-1000, and each is
        // removed before the next is written.
        const std::string windowsFolder = std::string(folder) + "-" + std::to_string(counts[i]);
        if (!WriteInfFolder(windowsFolder, counts[i])) {
            std::printf("cannot write the INF folder %s\n", windowsFolder.c_str());
            RemoveFolder(windowsFolder);
            return 2;
        }
        const double seconds = MedianCleanupSeconds(windowsFolder);
        // Example: 20 ms over 100 files is 200 us per file, so 1,000 files may take at most 300 ms
        // to stay within a growth of 1.5.
        perFile[i] = seconds / counts[i];
        std::printf("%5d INF files of %zu bytes: clean-up %.1f ms, %.1f us per file (median of %d)\n", counts[i],
                    InfText(0).size(), seconds * 1000.0, perFile[i] * 1e6, kRuns);
        RemoveFolder(windowsFolder);
    }
    const double growth = perFile[1] / perFile[0];
    std::printf("cost per file at 1,000 files / at 100 files: %.2f (allowed %.1f)\n", growth, kAllowedGrowth);
    // Exit code 0 passes and 1 means the growth went over the limit; 2, above, means a folder
    // could not be written.
    return growth <= kAllowedGrowth ? 0 : 1;
}
