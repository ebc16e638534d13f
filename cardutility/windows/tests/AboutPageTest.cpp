// The About page: the versions each driver reports, and the logo painted with its
// magenta left transparent, with and without MaskBlt.
#include <TarnuResourceIds.h>

#include <algorithm>
#include <vector>

#include "PageFixture.h"
#include "pages/TransparentBitmapStatic.h"

using namespace cardtest;

namespace {

using AboutPage = PageFixture;

// The three version texts the page shows, kept as strings so each case can state them in one line.
struct Versions {
    std::string board, firmware, driver;
};

Versions Shown(const CWnd& page) {
    return {page.GetDlgItemText(IDC_ABOUT_BOARD_VALUE), page.GetDlgItemText(IDC_ABOUT_FIRMWARE_VALUE),
            page.GetDlgItemText(IDC_ABOUT_DRIVER_VALUE)};
}

// Beside the three driver texts, every call also expects the fixed manager version and the rights
// line from the string table, which no adapter or fault in these tests changes.
void ExpectVersions(const CWnd& page, const Versions& expected) {
    const Versions shown = Shown(page);
    EXPECT_EQ(shown.board, expected.board);
    EXPECT_EQ(shown.firmware, expected.firmware);
    EXPECT_EQ(shown.driver, expected.driver);
    EXPECT_EQ(page.GetDlgItemText(IDC_ABOUT_MANAGER_VALUE), "1.01.17");
    EXPECT_EQ(page.GetDlgItemText(IDC_ABOUT_RIGHTS), zwf::LoadString(IDS_RIGHTS_LINE));
}

// Each case writes its own world, builds a new sheet, shows the About page once and deletes the
// sheet again, so no case sees another's adapter or faults.
TEST_F(AboutPage, ShowsTheVersionsEachDriverReports) {
    struct Case {
        const char* name;
        PageWorld world;
        Versions expected;
    };
    const char* kVersions = "FirmwareVersion=0x01020304\nDriverVersion=0x01030A05\n";
    // A failing read puts a single space in its own field while the others still show, a throwing
    // read blanks all three, and an attach that fails at the first showing leaves the fields empty
    // rather than blank.
    const Case cases[] = {
        {"bytes 4 3 2 1 and 5 10 3 1", PageWorld().Adapter(kVersions), {"Card A", "2.03.04.01", "3.10.5"}},
        {"only the lowest byte", PageWorld().Adapter("FirmwareVersion=5\nDriverVersion=0xFF000000\n"), {"Card A", "0.00.05.00", "0.0.0"}},
        {"failing firmware", PageWorld().Adapter(kVersions).Faults("CWrapDriverInterface::GetFwVersion=0x80004005\n"),
         {"Card A", " ", "3.10.5"}},
        {"failing driver version", PageWorld().Adapter(kVersions).Faults("CWrapDriverInterface::GetGenVendorDriverVersion=0x80004005\n"),
         {"Card A", "2.03.04.01", " "}},
        {"failing description", PageWorld().Adapter(kVersions).Faults("CWrapNetAdapter::GetDriverDescription=0x80004005\n"),
         {" ", "2.03.04.01", "3.10.5"}},
        {"throwing driver version", PageWorld().Adapter(kVersions).Faults("CWrapDriverInterface::GetGenVendorDriverVersion=throw\n"),
         {" ", " ", " "}},
        // The fixture attaches its own driver interface first: the page's is the second.
        {"no attach at the first activation", PageWorld().Adapter(kVersions).Faults("CWrapDriverInterface::Attach=0x80004005@2\n"),
         {"", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WritePageWorld(c.world);
        MakeSheet();
        Show(sheet_->m_aboutPage);
        ExpectVersions(sheet_->m_aboutPage, c.expected);
        DeleteSheet();
    }
}

TEST_F(AboutPage, KeepsItsTextsWhenTheAdapterCannotBeAttachedAndBlanksThemWithoutAdapter) {
    // "@3" fails the third attach: the fixture's own, then the first showing's, then the second
    // showing's below.
    WritePageWorld(PageWorld().Adapter("FirmwareVersion=0x01020304\nDriverVersion=0x01030A05\n").Faults("CWrapDriverInterface::Attach=0x80004005@3\n"));
    MakeSheet();
    CPropertyPage& page = sheet_->m_aboutPage;
    Show(page);
    const Versions read = {"Card A", "2.03.04.01", "3.10.5"};
    ExpectVersions(page, read);
    Show(sheet_->m_linkStatusPage);
    Show(page);  // its attach fails
    ExpectVersions(page, read);
    Poll();  // the sheet's first poll sees its adapter
    HandlePostedMessages();

    // An adapter change reads again, also behind another page.
    Show(sheet_->m_linkStatusPage);
    // The adapter is unbound while another page is active; the About page behind it must still
    // blank all three texts to a space each.
    sheet_->BindAdapter(nullptr, nullptr);
    Poll();
    HandlePostedMessages();
    EXPECT_EQ(sheet_->GetActivePage(), &sheet_->m_linkStatusPage);
    ExpectVersions(page, {" ", " ", " "});
}

// MaskBlt as the system has it, counting the calls and whether they worked.
int g_maskBlts = 0;
// Set by the last CountedMaskBlt call, so the MaskBlt case can check that the system call itself
// succeeded.
bool g_maskBltWorked = false;
BOOL WINAPI CountedMaskBlt(HDC d, int x, int y, int w, int h, HDC s, int sx, int sy, HBITMAP m, int mx, int my,
                           DWORD rop) {
    ++g_maskBlts;
    g_maskBltWorked = ::MaskBlt(d, x, y, w, h, s, sx, sy, m, mx, my, rop) != 0;
    return g_maskBltWorked;
}
// Counts the call and fails it, so the page has to draw the logo by its other path, the "four
// blits" case below.
BOOL WINAPI MissingMaskBlt(HDC, int, int, int, int, HDC, int, int, HBITMAP, int, int, DWORD) {
    ++g_maskBlts;
    return FALSE;
}

// The pixels of a rectangle of a window's device context, or of a bitmap, as 0xRRGGBB.
std::vector<COLORREF> Pixels(HDC from, int w, int h) {
    // A 32-bit section with negative height is top-down, so pixel i runs in screen order; each
    // pixel reads as a DWORD 0x00RRGGBB.
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP copy = ::CreateDIBSection(from, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC memory = ::CreateCompatibleDC(from);
    HGDIOBJ before = ::SelectObject(memory, copy);
    ::BitBlt(memory, 0, 0, w, h, from, 0, 0, SRCCOPY);
    ::GdiFlush();
    // GdiFlush above makes sure the BitBlt has reached the section before its bits are read.
    const auto* words = static_cast<const DWORD*>(bits);
    std::vector<COLORREF> pixels(words, words + w * h);
    // The high byte is unused in a BI_RGB section, so it is cleared to make pixels comparable.
    for (COLORREF& pixel : pixels) pixel &= 0xFFFFFF;
    ::SelectObject(memory, before);
    ::DeleteObject(copy);
    ::DeleteDC(memory);
    return pixels;
}

// A bitmap can only be copied through a DC it is selected into, so a screen-compatible memory DC
// holds it while Pixels reads it, and the previous object goes back before the DC is deleted.
std::vector<COLORREF> BitmapPixels(HBITMAP bitmap, int w, int h) {
    HDC screen = ::GetDC(nullptr);
    HDC source = ::CreateCompatibleDC(screen);
    HGDIOBJ before = ::SelectObject(source, bitmap);
    std::vector<COLORREF> pixels = Pixels(source, w, h);
    ::SelectObject(source, before);
    ::DeleteDC(source);
    ::ReleaseDC(nullptr, screen);
    return pixels;
}

constexpr COLORREF kMagenta = 0xFF00FF;  // in 0xRRGGBB as the pixels read

TEST_F(AboutPage, TheLogosMagentaShowsThePageBackgroundOnBothPaintPaths) {
    MakeSheet();
    CPropertyPage& page = sheet_->m_aboutPage;
    Show(page);
    HWND logo = ::GetDlgItem(page, IDC_ABOUT_LOGO);
    HBITMAP picture = reinterpret_cast<HBITMAP>(::SendMessageA(logo, STM_GETIMAGE, IMAGE_BITMAP, 0));
    ASSERT_NE(picture, nullptr);
    BITMAP size{};
    ::GetObject(picture, sizeof size, &size);
    RECT client;
    ::GetClientRect(logo, &client);
    const int w = client.right, h = client.bottom;
    // Window and bitmap sizes must match so pixel i of the window and of the bitmap are the same
    // point.
    ASSERT_EQ(w, size.bmWidth);
    ASSERT_EQ(h, size.bmHeight);
    const std::vector<COLORREF> expectedLogo = BitmapPixels(picture, w, h);
    // The logo must hold both magenta and other pixels, or neither the transparency check nor the
    // drawing check would test anything.
    const size_t magentaPixels = std::count(expectedLogo.begin(), expectedLogo.end(), kMagenta);
    ASSERT_GT(magentaPixels, 0u);
    ASSERT_LT(magentaPixels, expectedLogo.size());

    // The page's own background, right of the logo where no control lies.
    RECT where;
    ::GetWindowRect(logo, &where);
    ::MapWindowPoints(nullptr, page, reinterpret_cast<POINT*>(&where), 2);
    const auto pageBackground = [&] {
        HDC dc = ::GetDC(page);
        const COLORREF pixel = ::GetPixel(dc, where.right + 8, where.top + 8);
        ::ReleaseDC(page, dc);
        // GetPixel gives red in the lowest byte; the bytes are reordered to 0xRRGGBB to match what
        // Pixels returns.
        return (GetRValue(pixel) << 16) | (GetGValue(pixel) << 8) | GetBValue(pixel);
    };

    struct Path {
        const char* name;
        MaskBltFunction maskBlt;
    };
    // Both paths repaint the same shown page; erasing and repainting the children draws the logo
    // again through the replaced MaskBlt.
    for (const Path& path : {Path{"MaskBlt", &CountedMaskBlt}, Path{"four blits", &MissingMaskBlt}}) {
        SCOPED_TRACE(path.name);
        ReplaceMaskBlt(path.maskBlt);
        g_maskBlts = 0;
        ::RedrawWindow(page, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        // One call per paint on both paths: the fallback follows a single failed call without a
        // retry.
        EXPECT_EQ(g_maskBlts, 1);
        const COLORREF background = pageBackground();
        // A magenta background would let a logo that left its magenta unmasked pass the
        // comparison.
        ASSERT_NE(background, kMagenta);
        if (path.maskBlt == &CountedMaskBlt) {
            EXPECT_TRUE(g_maskBltWorked);
        }

        HDC dc = ::GetDC(logo);
        const std::vector<COLORREF> shown = Pixels(dc, w, h);
        ::ReleaseDC(logo, dc);
        size_t wrong = 0;
        for (size_t i = 0; i < shown.size(); ++i) {
            // Each magenta logo pixel must show the page background and each other pixel must be
            // unchanged; mismatches are counted so a failure reports how many differ.
            const COLORREF expected = expectedLogo[i] == kMagenta ? background : expectedLogo[i];
            if (shown[i] != expected) ++wrong;
        }
        EXPECT_EQ(wrong, 0u);
        EXPECT_EQ(std::count(shown.begin(), shown.end(), kMagenta), 0);
    }
    ReplaceMaskBlt(nullptr);
}

}  // namespace
