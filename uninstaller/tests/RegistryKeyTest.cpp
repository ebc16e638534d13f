// CRegistryKey over a key tree of the test's own under HKEY_CURRENT_USER.
#include <TestSupport.h>
#include <gtest/gtest.h>

#include "RegistryKey.h"

namespace {

const std::string kBase = "Software\\ZarvoUninstallerTest";

class RegistryKeyTest : public testing::Test {
protected:
    // Any tree left by an earlier run is deleted first, so the subkey and value counts below hold.
    void SetUp() override {
        zwtest::DeleteRegTree(HKEY_CURRENT_USER, kBase);
        ASSERT_TRUE(zwtest::WriteRegString(HKEY_CURRENT_USER, kBase + "\\Beta", "Name", "beta"));
        ASSERT_TRUE(zwtest::WriteRegString(HKEY_CURRENT_USER, kBase + "\\Alpha\\Inner", "Name", "inner"));
        ASSERT_TRUE(zwtest::WriteRegString(HKEY_CURRENT_USER, kBase + "\\A rather longer name", "Name", ""));
        ASSERT_TRUE(zwtest::WriteRegDword(HKEY_CURRENT_USER, kBase, "Number", 0x01020304));
        HKEY key = nullptr;
        ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, kBase.c_str(), 0, KEY_SET_VALUE, &key), ERROR_SUCCESS);
        const char withNul[] = "before\0after";
        // sizeof counts both NULs, 13 bytes, so the stored string runs on past the first NUL.
        RegSetValueExA(key, "WithNul", 0, REG_SZ, reinterpret_cast<const BYTE*>(withNul), sizeof withNul);
        // The 11 bytes are the ten characters of %WINDIR%\x and their NUL; QueryValue reports this
        // same size below.
        RegSetValueExA(key, "Expand", 0, REG_EXPAND_SZ, reinterpret_cast<const BYTE*>("%WINDIR%\\x"), 11);
        const BYTE binary[] = {'a', 0, 'b'};
        RegSetValueExA(key, "Binary", 0, REG_BINARY, binary, sizeof binary);
        RegCloseKey(key);
        // Open works under this root; nothing is open yet.
        registry.SetRoot(HKEY_CURRENT_USER);
    }
    void TearDown() override { zwtest::DeleteRegTree(HKEY_CURRENT_USER, kBase); }

    CRegistryKey registry;
};

TEST_F(RegistryKeyTest, OpensAbsoluteAndRelativePaths) {
    // A leading backslash opens from the root, and Path drops it.
    ASSERT_TRUE(registry.Open("\\" + kBase));
    EXPECT_EQ(registry.Path(), kBase);
    ASSERT_TRUE(registry.Open("Alpha"));  // below the open key
    EXPECT_EQ(registry.Path(), kBase + "\\Alpha");
    ASSERT_TRUE(registry.Open("Inner"));
    EXPECT_EQ(registry.ReadString("Name"), "inner");

    // A failed open keeps the key that was open.
    EXPECT_FALSE(registry.Open("Missing"));
    EXPECT_EQ(registry.Path(), kBase + "\\Alpha\\Inner");
    EXPECT_EQ(registry.ReadString("Name"), "inner");

    ASSERT_TRUE(registry.Open("\\" + kBase + "\\Beta"));
    EXPECT_EQ(registry.ReadString("Name"), "beta");
    registry.Close();
    EXPECT_FALSE(registry.IsOpen());
    // Close also clears the path.
    EXPECT_EQ(registry.Path(), "");
    ASSERT_TRUE(registry.Open(kBase));  // relative with nothing open: below the root
    EXPECT_EQ(registry.Path(), kBase);
}

TEST_F(RegistryKeyTest, ChangingTheRootClosesTheKey) {
    ASSERT_TRUE(registry.Open(kBase));
    // Setting the same root keeps the key open; only a different root closes it.
    registry.SetRoot(HKEY_CURRENT_USER);
    EXPECT_TRUE(registry.IsOpen());
    registry.SetRoot(HKEY_LOCAL_MACHINE);
    EXPECT_FALSE(registry.IsOpen());
    EXPECT_EQ(registry.Root(), HKEY_LOCAL_MACHINE);
    // The test tree exists only under HKEY_CURRENT_USER, so opening it under the new root fails.
    EXPECT_FALSE(registry.Open(kBase));
}

TEST_F(RegistryKeyTest, SubkeysInTheRegistrysOrderAndKeyInformation) {
    ASSERT_TRUE(registry.Open(kBase));
    std::vector<std::string> names = {"stale"};
    // EnumSubkeys clears the list first, so "stale" is gone, and the names come in the order the
    // registry gives.
    registry.EnumSubkeys(names);
    EXPECT_EQ(names, (std::vector<std::string>{"A rather longer name", "Alpha", "Beta"}));
    RegistryKeyInfo info;
    ASSERT_TRUE(registry.QueryInfo(info));
    EXPECT_EQ(info.subkeyCount, 3u);
    // The longest subkey name, "A rather longer name", has 20 characters.
    EXPECT_EQ(info.longestSubkeyName, 2u * 20u);  // stored doubled
    // The four values are Number, WithNul, Expand and Binary; each Name value sits in a subkey.
    EXPECT_EQ(info.valueCount, 4u);

    registry.Close();
    registry.EnumSubkeys(names);  // nothing open
    EXPECT_TRUE(names.empty());
}

TEST_F(RegistryKeyTest, ValuesByKind) {
    ASSERT_TRUE(registry.Open(kBase));
    RegistryValueKind kind = RegistryValueOther;
    DWORD size = 0;
    ASSERT_TRUE(registry.QueryValueInfo("Number", kind, size));
    EXPECT_EQ(kind, RegistryValueNumber);
    EXPECT_EQ(size, 4u);
    EXPECT_EQ(registry.ValueSize("Missing"), -1);
    EXPECT_FALSE(registry.QueryValueInfo("Missing", kind, size));

    EXPECT_EQ(registry.ReadString("WithNul"), "before");  // cut at the first NUL
    EXPECT_EQ(registry.ReadString("Expand"), "%WINDIR%\\x");
    EXPECT_EQ(registry.ReadString("Binary"), std::string("a\0b", 3));  // other kinds stay raw
    // The DWORD 0x01020304 is stored low byte first, and ReadString returns those four bytes as
    // they are.
    EXPECT_EQ(registry.ReadString("Number"), std::string("\x04\x03\x02\x01", 4));
    EXPECT_EQ(registry.ReadString("Missing"), "");

    char buffer[16] = "";
    // QueryValue returns the stored size, 11 bytes with the NUL, and sets the kind.
    EXPECT_EQ(registry.QueryValue("Expand", buffer, sizeof buffer, kind), 11u);
    EXPECT_EQ(kind, RegistryValueExpandString);
    EXPECT_STREQ(buffer, "%WINDIR%\\x");
}

}  // namespace
