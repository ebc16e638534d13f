// The file object: create, rewrite the tail in place, and failures as exceptions.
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

TEST(File, OpeningAMissingFileFailsAndWritingReadOnlyThrows) {
    zwtest::TempDir dir;
    CFile file;
    EXPECT_FALSE(file.Open(dir / "missing.html", CFile::modeWrite));
    ASSERT_TRUE(dir.WriteFile("present.txt", "x"));
    ASSERT_TRUE(file.Open(dir / "present.txt", CFile::modeRead));
    EXPECT_THROW(file.Write("y"), CFileException);
}

}  // namespace
