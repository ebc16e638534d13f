// Templates, strings and menus come from the resource module in the thread's language.
#include <gtest/gtest.h>

#include <string>

#include "Framework.h"
#include "TestResourceIds.h"

namespace {

// Sets the thread locale for the scope's lifetime and restores the saved one on destruction, even
// when an ASSERT leaves the loop early.
class ThreadLocaleScope {
public:
    explicit ThreadLocaleScope(LANGID language) : saved_(GetThreadLocale()) {
        SetThreadLocale(MAKELCID(language, SORT_DEFAULT));
    }
    ~ThreadLocaleScope() { SetThreadLocale(saved_); }

private:
    LCID saved_;
};

// The texts expected from the resources in one language.
struct LanguageCase {
    LANGID language;
    const char* dialogCaption;
    const char* greeting;
    const char* firstMenuItem;
};

// Each case reads a dialog caption, a string and the first item of the tray menu's first popup
// under one locale.
TEST(ResourceLanguage, FollowsTheThreadLocale) {
    const LanguageCase cases[] = {
        {MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), "Plain dialog", "Hello", "About"},
        {MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN), "Einfacher Dialog", "Hallo", "Info"},
        // Another German: the language's own resources before any other.
        {MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN_AUSTRIAN), "Einfacher Dialog", "Hallo", "Info"},
    };
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(c.language);
        // Declared inside the loop, so each case's locale is undone before the next case sets its
        // own.
        ThreadLocaleScope locale(c.language);
        CDialog dialog(IDD_PLAIN);
        ASSERT_TRUE(dialog.Create(IDD_PLAIN));
        EXPECT_EQ(dialog.GetWindowText(), c.dialogCaption);
        dialog.DestroyWindow();
        EXPECT_EQ(zwf::LoadString(IDS_GREETING), c.greeting);
        CMenu menu;
        ASSERT_TRUE(menu.LoadMenu(IDM_TRAY));
        CMenu* popup = menu.GetSubMenu(0);
        ASSERT_NE(popup, nullptr);
        // Starts empty so a failed GetMenuStringA compares as "" instead of leftover bytes.
        char text[64] = "";
        GetMenuStringA(popup->m_hMenu, 0, text, sizeof text, MF_BYPOSITION);
        EXPECT_EQ(std::string(text), c.firstMenuItem);
    }
}

// No Italian resources exist; the fallback language is not fixed, so either English or German text
// passes.
TEST(ResourceLanguage, MissingLanguageFallsBackToOneThatExists) {
    ThreadLocaleScope locale(MAKELANGID(LANG_ITALIAN, SUBLANG_ITALIAN));
    std::string greeting = zwf::LoadString(IDS_GREETING);
    EXPECT_TRUE(greeting == "Hello" || greeting == "Hallo") << greeting;
    EXPECT_EQ(zwf::LoadString(IDS_SHEET_CAPTION), "Test sheet") << "only in English";
    // An unknown id gives an empty string, and an unknown template gives null.
    EXPECT_EQ(zwf::LoadString(999), "") << "no such string";
    EXPECT_EQ(zwf::FindDialogTemplate(999), nullptr);
}

// A module without these ids gives empty strings.
TEST(ResourceLanguage, ResourceModuleCanBeSwitched) {
    // Another module without our resources: nothing is found there.
    HINSTANCE own = AfxGetResourceHandle();
    AfxSetResourceHandle(GetModuleHandleA("kernel32.dll"));
    EXPECT_EQ(zwf::LoadString(IDS_GREETING), "");
    // Restored before the last check, so later tests use the test program's own resources even if
    // an EXPECT above fails.
    AfxSetResourceHandle(own);
    EXPECT_EQ(zwf::LoadString(IDS_GREETING).empty(), false);
}

}  // namespace
