/*
 * Tests CopyDirectoryTree, ClearAttributesTree, DeleteDirectoryTree and FoldersOverlap. The tree
 * is a temp folder with nested folders, read-only files, a read-only folder and an empty folder,
 * plus a folder whose entries reach MAX_PATH. The cases check what each walk returns, that copies
 * come out writable while the source keeps its attributes, and that a destination inside the
 * source is refused. They also check that missing folders answer 0, and that entries past the path
 * limit are skipped and left in place.
 */
#include "FolderWalks.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cctype>
#include <string>

namespace {

bool IsReadOnly(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

bool IsFolder(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Also false when the folder cannot be listed. "." and ".." are skipped because a folder's listing
// includes them.
bool IsEmptyFolder(const std::string& path) {
    WIN32_FIND_DATAA found;
    const HANDLE search = FindFirstFileA((path + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return false;
    bool empty = true;
    do {
        const std::string name = found.cFileName;
        if (name != "." && name != "..") empty = false;
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return empty;
}

// Each file holds its own relative path, so a read-back both finds it and tells which file it is.
const char* const kFiles[] = {"top.txt", "sub\\inner.txt", "sub\\deeper\\deep.txt", "locked\\inside.txt"};
// inner.txt stays writable, so the tree mixes both kinds of files.
const char* const kReadOnlyFiles[] = {"top.txt", "sub\\deeper\\deep.txt", "locked\\inside.txt"};

// A small tree with nested folders, read-only files, a read-only folder and an empty folder.
class FolderWalksTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* file : kFiles) ASSERT_TRUE(temp_.WriteFile(std::string("src\\") + file, file));
        ASSERT_TRUE(CreateDirectoryA((source_ + "\\empty").c_str(), nullptr));
        for (const char* file : kReadOnlyFiles) {
            SetFileAttributesA((source_ + "\\" + file).c_str(), FILE_ATTRIBUTE_READONLY);
        }
        // A read-only folder, which the walks must still enter.
        SetFileAttributesA((source_ + "\\locked").c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY);
    }

    zwtest::TempDir temp_;
    // temp_ is declared first, so it exists when source_ is built from it.
    const std::string source_ = temp_ / "src";
};

TEST_F(FolderWalksTest, CopiesTheTreeAsWritableFiles) {
    const std::string destination = temp_ / "copy";
    // The destination ends in a backslash; success is any nonzero result.
    EXPECT_NE(CopyDirectoryTree(source_, destination + "\\"), 0);

    for (const char* file : kFiles) {
        EXPECT_EQ(temp_.ReadFile(std::string("copy\\") + file), file) << file;
        EXPECT_FALSE(IsReadOnly(destination + "\\" + file)) << file;
    }
    EXPECT_TRUE(IsEmptyFolder(destination + "\\empty"));
    EXPECT_TRUE(IsReadOnly(source_ + "\\top.txt")) << "the source is left as it was";
}

TEST_F(FolderWalksTest, CopyFromAMissingSourceStillMakesTheDestination) {
    const std::string destination = temp_ / "made";
    // A missing source still answers 0, but leaves the destination made and empty.
    EXPECT_EQ(CopyDirectoryTree(temp_ / "missing", destination + "\\"), 0);
    EXPECT_TRUE(IsEmptyFolder(destination));
}

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
    return text;
}

TEST_F(FolderWalksTest, RefusesADestinationThatIsTheSourceOrInsideIt) {
    struct Case {
        std::string destination;
        bool refused;
    };
    // The rows are the source itself with and without a backslash, a folder nested inside it,
    // another letter case, and a ".." path that resolves inside it. The last row is a sibling
    // sharing only a prefix, which must be copied.
    const Case cases[] = {
        {source_, true},
        {source_ + "\\", true},
        {source_ + "\\sub\\copy", true},
        {Upper(source_) + "\\NEW", true},
        {source_ + "\\sub\\..\\again", true},
        {source_ + "2", false},  // a sibling that merely starts with the same letters
    };
    for (const Case& c : cases) {
        const int result = CopyDirectoryTree(source_, c.destination);
        EXPECT_EQ(result == 0, c.refused) << c.destination;
    }
    // A refused copy must create nothing inside the source.
    EXPECT_FALSE(IsFolder(source_ + "\\sub\\copy"));
    EXPECT_FALSE(IsFolder(source_ + "\\NEW"));
    EXPECT_FALSE(IsFolder(source_ + "\\again"));
    // The sibling row really copied the whole tree.
    EXPECT_EQ(temp_.ReadFile("src2\\sub\\deeper\\deep.txt"), "sub\\deeper\\deep.txt");
}

TEST_F(FolderWalksTest, ClearsTheAttributesOfEveryFile) {
    // Success here is exactly 1, unlike the copy's any-nonzero result.
    EXPECT_EQ(ClearAttributesTree(source_.c_str()), 1);
    for (const char* file : kFiles) EXPECT_FALSE(IsReadOnly(source_ + "\\" + file)) << file;
    EXPECT_EQ(temp_.ReadFile("src\\locked\\inside.txt"), "locked\\inside.txt");
}

TEST_F(FolderWalksTest, DeletesEverythingButTheTopFolder) {
    EXPECT_EQ(DeleteDirectoryTree(source_.c_str()), 1);
    // The top folder remains, emptied.
    EXPECT_TRUE(IsEmptyFolder(source_));
}

TEST_F(FolderWalksTest, WalksOfAMissingFolderAnswerFailure) {
    const std::string missing = temp_ / "missing";
    EXPECT_EQ(DeleteDirectoryTree(missing.c_str()), 0);
    EXPECT_EQ(ClearAttributesTree(missing.c_str()), 0);
}

// ---- entries past the Windows path limit ----

std::wstring Widen(const std::string& text) {
    return std::wstring(text.begin(), text.end());
}

// Long paths need the "\\?\" form, which only the wide calls take.
bool WriteLongPathFile(const std::string& path) {
    // Created read-only, so a test can see that a skipped walk left it that way.
    const HANDLE file = CreateFileW((L"\\\\?\\" + Widen(path)).c_str(), GENERIC_WRITE, 0, nullptr,
                                    CREATE_ALWAYS, FILE_ATTRIBUTE_READONLY, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    CloseHandle(file);
    return true;
}

bool LongPathExists(const std::string& path) {
    return GetFileAttributesW((L"\\\\?\\" + Widen(path)).c_str()) != INVALID_FILE_ATTRIBUTES;
}

DWORD LongPathAttributes(const std::string& path) {
    return GetFileAttributesW((L"\\\\?\\" + Widen(path)).c_str());
}

void RemoveLongPathFile(const std::string& path) {
    const std::wstring wide = L"\\\\?\\" + Widen(path);
    // Read-only is cleared first, since DeleteFileW does not remove a read-only file.
    SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileW(wide.c_str());
}

// A folder whose entries reach MAX_PATH: "short.txt" fits, the long name does not.
class LongPathTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = temp_.Path();
        // Adds 21-character steps until the path is at least MAX_PATH - 40 = 220, ending below
        // 241. "\short.txt" keeps it at most 250, while the 65-character long name makes at least
        // 285.
        while (folder_.size() < MAX_PATH - 40) {
            folder_ += "\\" + std::string(20, 'd');
            ASSERT_TRUE(CreateDirectoryA(folder_.c_str(), nullptr) || IsFolder(folder_));
        }
        // WriteFile takes a path relative to temp_, hence the cut prefix.
        ASSERT_TRUE(temp_.WriteFile(folder_.substr(temp_.Path().size() + 1) + "\\short.txt", "short"));
        SetFileAttributesA((folder_ + "\\short.txt").c_str(), FILE_ATTRIBUTE_READONLY);
        longFile_ = folder_ + "\\" + std::string(60, 'n') + ".txt";
        ASSERT_GE(longFile_.size(), static_cast<size_t>(MAX_PATH));
        ASSERT_TRUE(WriteLongPathFile(longFile_));
    }
    // The long file can only be reached through the wide "\\?\" form.
    void TearDown() override { RemoveLongPathFile(longFile_); }

    zwtest::TempDir temp_;
    std::string folder_;
    std::string longFile_;
};

TEST_F(LongPathTest, ClearAttributesSkipsTheOverLongEntry) {
    EXPECT_EQ(ClearAttributesTree(folder_.c_str()), 1);
    EXPECT_FALSE(IsReadOnly(folder_ + "\\short.txt"));
    // The skipped entry keeps its read-only attribute.
    EXPECT_TRUE(LongPathAttributes(longFile_) & FILE_ATTRIBUTE_READONLY);
}

TEST_F(LongPathTest, DeleteSkipsTheOverLongEntry) {
    EXPECT_EQ(DeleteDirectoryTree(folder_.c_str()), 1);
    EXPECT_FALSE(LongPathExists(folder_ + "\\short.txt"));
    EXPECT_TRUE(LongPathExists(longFile_));
}

TEST_F(LongPathTest, CopySkipsADestinationPastTheLimit) {
    const std::string longName = std::string(60, 'm') + ".txt";
    ASSERT_TRUE(temp_.WriteFile("names\\a.txt", "a"));
    ASSERT_TRUE(temp_.WriteFile("names\\" + longName, "long"));
    // Into the deep folder, a.txt fits while the 64-character name would pass the limit; the copy
    // skips it and still reports success.
    EXPECT_NE(CopyDirectoryTree(temp_ / "names", folder_), 0);
    EXPECT_EQ(temp_.ReadFile(folder_.substr(temp_.Path().size() + 1) + "\\a.txt"), "a");
    EXPECT_FALSE(LongPathExists(folder_ + "\\" + longName));
}

}  // namespace

// Letter case and a trailing backslash do not matter, and either folder holding the other counts.
// A shared prefix without a separator, or another drive, does not.
TEST(FoldersOverlap, WhenOneIsOrHoldsTheOther) {
    const struct {
        const char* first;
        const char* second;
        bool overlap;
    } rows[] = {
        {"C:\\windows\\Temp\\ClientManager", "C:\\WINDOWS\\temp\\clientmanager\\", true},
        {"C:\\windows\\Temp\\ClientManager\\x", "C:\\windows\\Temp\\ClientManager", true},
        {"C:\\windows\\Temp", "C:\\windows\\Temp\\ClientManager", true},
        {"C:\\windows\\Temp\\ClientManager2", "C:\\windows\\Temp\\ClientManager", false},
        {"D:\\Setup\\ClientManager", "C:\\windows\\Temp\\ClientManager", false},
    };
    for (const auto& row : rows) EXPECT_EQ(row.overlap, FoldersOverlap(row.first, row.second)) << row.first;
}
