// What the pages do that a driver from outside cannot see, on this thread: whose
// quit message ends the chain, and the About item in the Start page's system menu.
#include <TestSupport.h>
#include <gtest/gtest.h>

#include "UninstallApp.h"
#include "UninstallerResourceIds.h"
#include "pages/CompletePage.h"
#include "pages/RebootDialog.h"
#include "pages/StartPage.h"

namespace {

// A quit message waiting in this thread's queue, and the window it was posted to.
struct PendingQuit {
    bool pending = false;
    HWND window = nullptr;
};

PendingQuit PeekQuit(UINT remove) {
    MSG message{};
    PendingQuit quit;
    quit.pending = PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, remove) != FALSE;
    quit.window = message.hwnd;
    return quit;
}

// A page that presses one of its buttons as soon as it opens and notes the quit
// message pending when its window goes: one posted to the window itself would be
// flushed with it on Windows, and the pages beneath would go on.
template <typename Page>
class PressingPage : public Page {
public:
    explicit PressingPage(int button) : m_button(button) {}
    PendingQuit atDestroy;

protected:
    BOOL OnInitDialog() override {
        const BOOL focus = Page::OnInitDialog();
        this->PostMessage(WM_COMMAND, MAKEWPARAM(m_button, BN_CLICKED));
        return focus;
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_DESTROY) atDestroy = PeekQuit(PM_NOREMOVE);
        return Page::WindowProc(message, wParam, lParam);
    }

private:
    int m_button;
};

class UninstallerPages : public ::testing::Test {
protected:
    void SetUp() override {
        UninstallApp().m_startFolder = dir_.Path();
        UninstallApp().m_languageFile = dir_ / "ZarvoEN.txt";
        PeekQuit(PM_REMOVE);
    }
    void TearDown() override { PeekQuit(PM_REMOVE); }
    zwtest::TempDir dir_;
};

TEST_F(UninstallerPages, ExitAndTheRestartPromptsNoEndTheChainWithTheThreadsQuit) {
    EXPECT_TRUE(dir_.WriteFile("Config.ini", "[Reboot]\r\nWinXP=no\r\n"));
    PressingPage<CCompletePage> complete(IDOK);
    complete.DoModal();
    EXPECT_TRUE(complete.atDestroy.pending) << "EXIT with \"no\"";
    EXPECT_EQ(complete.atDestroy.window, nullptr) << "EXIT with \"no\"";
    EXPECT_TRUE(PeekQuit(PM_REMOVE).pending) << "EXIT with \"no\"";

    PressingPage<CRebootDialog> prompt(IDCANCEL);
    prompt.DoModal();
    EXPECT_TRUE(prompt.atDestroy.pending) << "No";
    EXPECT_EQ(prompt.atDestroy.window, nullptr) << "No";
    EXPECT_TRUE(PeekQuit(PM_REMOVE).pending) << "No";
}

// Closes itself once it has opened, after reading the last two items of its system menu.
class MenuReadingStartPage : public CStartPage {
public:
    std::vector<std::pair<UINT, std::string>> lastItems;  // id (0 for the separator) and text

protected:
    BOOL OnInitDialog() override {
        const BOOL focus = CStartPage::OnInitDialog();
        HMENU menu = ::GetSystemMenu(m_hWnd, FALSE);
        const int count = GetMenuItemCount(menu);
        for (int i = count >= 2 ? count - 2 : 0; i < count; ++i) {
            char text[128] = "";
            GetMenuStringA(menu, i, text, sizeof text, MF_BYPOSITION);
            const UINT state = GetMenuState(menu, i, MF_BYPOSITION);
            lastItems.emplace_back((state & MF_SEPARATOR) ? 0 : GetMenuItemID(menu, i), text);
        }
        EndDialog(IDCANCEL);
        return focus;
    }
};

TEST_F(UninstallerPages, StartPageAddsTheAboutItemToItsSystemMenu) {
    const struct Row {
        const char* languageFile;
        const char* item;
    } rows[] = {
        {"", "&About ZarvoUninstaller..."},
        {"[Others]\r\nInfo1=&Acerca de ZarvoUninstaller...\r\n", "&Acerca de ZarvoUninstaller..."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.item);
        EXPECT_TRUE(dir_.WriteFile("ZarvoEN.txt", row.languageFile));
        MenuReadingStartPage start;
        start.DoModal();
        using Item = std::pair<UINT, std::string>;
        EXPECT_EQ(start.lastItems, (std::vector<Item>{{0u, ""}, {static_cast<UINT>(IDM_ABOUTBOX), row.item}}));
    }
}

}  // namespace
