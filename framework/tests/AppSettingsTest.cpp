// Profile integers live under HKCU\Software\<registry key>\<application name>\<section>.
#include <gtest/gtest.h>

#include "Framework.h"
#include "TestApp.h"
#include "TestSupport.h"

namespace {

// Before any registry key is set, GetProfileInt falls back to its default (5 here) and
// WriteProfileInt fails, so settings have nowhere to be stored.
TEST(AppSettings, ProfileIntegersUnderTheApplicationKey) {
    CWinApp* app = AfxGetApp();
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app->GetProfileInt("WZC", "adapter", 5), 5u) << "no registry key yet: the default";
    EXPECT_FALSE(app->WriteProfileInt("WZC", "adapter", 1));

    app->SetRegistryKey("Zarvo Test");
    // The settings path is Software\<registry key>\<application name>, relative to
    // HKEY_CURRENT_USER.
    std::string path = std::string("Software\\Zarvo Test\\") + frameworktest::kAppName;
    EXPECT_EQ(app->GetAppRegistryPath(), path);
    EXPECT_EQ(app->GetProfileInt("WZC", "{adapter-1}", 0), 0u);
    ASSERT_TRUE(app->WriteProfileInt("WZC", "{adapter-1}", 1));
    EXPECT_EQ(app->GetProfileInt("WZC", "{adapter-1}", 0), 1u);
    // Reading the DWORD directly shows that the write landed under the path plus "\WZC", one
    // subkey per section.
    EXPECT_EQ(zwtest::ReadRegDword(HKEY_CURRENT_USER, path + "\\WZC", "{adapter-1}"), 1u);

    // A value of another type is not an integer setting.
    ASSERT_TRUE(zwtest::WriteRegString(HKEY_CURRENT_USER, path + "\\WZC", "text", "7"));
    // The stored string "7" is ignored and the default 3 comes back.
    EXPECT_EQ(app->GetProfileInt("WZC", "text", 3), 3u);
    // Deletes the whole tree and sets the key back to empty, so the registry and the application
    // are left without this test's settings.
    zwtest::DeleteRegTree(HKEY_CURRENT_USER, "Software\\Zarvo Test");
    app->SetRegistryKey("");
}

}  // namespace
