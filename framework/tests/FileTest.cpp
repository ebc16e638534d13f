// The file object: create, rewrite the tail in place, lengths and positions past
// 4 GB, and failures as exceptions.
#include <gtest/gtest.h>

#include "Framework.h"
#include "TestSupport.h"

namespace {

TEST(File, TailIsRewrittenInPlace) {
    zwtest::TempDir dir;
    std::string path = dir / "log.html";
    CFile file;
    ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive));
    file.Write("head\nfoot\n");
    file.Close();

    ASSERT_TRUE(file.Open(path, CFile::modeWrite | CFile::shareExclusive));
    EXPECT_EQ(file.Seek(-5, CFile::end), 5u);
    file.Write("row\nfoot\n");
    EXPECT_EQ(file.GetLength(), 14u);
    file.Close();
    EXPECT_EQ(dir.ReadFile("log.html").value_or(""), "head\nrow\nfoot\n");

    // Create again truncates.
    ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeWrite));
    file.Close();
    EXPECT_EQ(dir.ReadFile("log.html").value_or("?"), "");
}

// The high words count: lengths and positions past 4 GB (sparse files, nothing is
// written but the last byte), and a low word of all ones, which is no error.
TEST(File, LengthsAndPositionsPastFourGigabytes) {
    const ULONGLONG lastBytes[] = {0x1FFFFFFFFull, 0x1FFFFFFFEull, 0xFFFFFFFEull, 0x100000010ull};
    for (const ULONGLONG lastByte : lastBytes) {
        SCOPED_TRACE(lastByte);
        zwtest::TempDir dir;
        CFile file;
        ASSERT_TRUE(file.Open(dir / "big.bin", CFile::modeCreate | CFile::modeReadWrite));
        EXPECT_EQ(file.Seek(static_cast<LONGLONG>(lastByte), CFile::begin), lastByte);
        file.Write("x");
        EXPECT_EQ(file.GetLength(), lastByte + 1);
        EXPECT_EQ(file.Seek(-1, CFile::end), lastByte);
        EXPECT_EQ(file.Seek(-static_cast<LONGLONG>(lastByte), CFile::current), 0u);
        EXPECT_EQ(file.Seek(0x100000000ll, CFile::current), 0x100000000ull);
    }
}

TEST(File, SeekingBeforeTheStartThrows) {
    zwtest::TempDir dir;
    CFile file;
    ASSERT_TRUE(file.Open(dir / "small.bin", CFile::modeCreate | CFile::modeReadWrite));
    file.Write("abc");
    EXPECT_THROW(file.Seek(-4, CFile::end), CFileException);
    EXPECT_EQ(file.Seek(0, CFile::current), 3u);
}

TEST(File, OpeningAMissingFileFailsAndWritingReadOnlyThrows) {
    zwtest::TempDir dir;
    CFile file;
    EXPECT_FALSE(file.Open(dir / "missing.html", CFile::modeWrite));
    ASSERT_TRUE(dir.WriteFile("present.txt", "x"));
    ASSERT_TRUE(file.Open(dir / "present.txt", CFile::modeRead));
    EXPECT_THROW(file.Write("y"), CFileException);
}

}  // namespace
