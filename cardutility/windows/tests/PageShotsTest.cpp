// Pictures of the Link Status, Diagnostics and About pages in the five languages, for
// people to look at: with ZW_PAGE_SHOTS naming a folder, one BMP per page and language.
#include <TarnuResourceIds.h>

#include <cstdlib>

#include "PageFixture.h"

using namespace cardtest;

namespace {

using PageShots = PageFixture;

// Skips unless the variable is set. For each language it sets the thread locale, rewrites the
// world, builds and connects a new sheet, then saves one picture per page.
TEST_F(PageShots, EveryPageInEveryLanguage) {
    const char* shots = std::getenv("ZW_PAGE_SHOTS");
    if (!shots) GTEST_SKIP() << "ZW_PAGE_SHOTS names no folder";
    const LANGID languages[] = {0x0407, 0x0409, 0x040A, 0x040C, 0x0410};
    // The thread locale is saved here and put back after the last language.
    const LCID before = GetThreadLocale();
    for (LANGID language : languages) {
        SetThreadLocale(MAKELCID(language, SORT_DEFAULT));
        // These adapter lines come before the defaults, so their values are the ones the pages
        // show.
        WritePageWorld(PageWorld().Adapter("FirmwareVersion=0x01020304\nDriverVersion=0x01030A05\nRxPackets=3000000000\n"));
        // Only a current address is given; the listed address stays null.
        SetFakeAddress({"192.168.1.23"});
        MakeSheet();
        Connect();
        const struct {
            CPropertyPage* page;
            const char* name;
        } pages[] = {{&sheet_->m_linkStatusPage, "LinkStatus"},
                     {&sheet_->m_diagnosticsPage, "Diagnostics"},
                     {&sheet_->m_aboutPage, "About"}};
        for (const auto& shown : pages) {
            Show(*shown.page);
            if (shown.page == &sheet_->m_diagnosticsPage) {
                HWND list = ::GetDlgItem(*shown.page, IDC_DIAG_TEST_LIST);
                // Ticks the first three tests and runs them, so the Diagnostics picture shows
                // results. The `WPARAM`'s high word is 0, which is `BN_CLICKED`.
                for (int row : {0, 1, 2}) ListView_SetCheckState(list, row, TRUE);
                shown.page->SendMessage(WM_COMMAND, IDC_DIAG_RUN, 0);
            }
            ::RedrawWindow(*sheet_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
            zwtest::PumpMessages(200);
            char name[64];
            // For example, 0x0409 and "About" give "\0409_About.bmp" inside the folder.
            std::snprintf(name, sizeof name, "\\%04X_%s.bmp", language, shown.name);
            EXPECT_TRUE(zwtest::SaveScreenshot(shots + std::string(name), *sheet_));
        }
        // The sheet is deleted here so that each language is shown on a newly made sheet.
        DeleteSheet();
    }
    SetThreadLocale(before);
}

}  // namespace
