// Every page's texts from a Spanish language file (the test runs on a Spanish
// system), the list headings and the Error page among them, the info lines by
// the fit rule, the popup widened for its long text, and the About box of the
// Start page's system menu with the case's own logo.
#include <gtest/gtest.h>

#include "UninstallCase.h"
#include "UninstallerDriver.h"
#include "UninstallerResourceIds.h"

namespace uninstallertest {
namespace {

// In the system's ANSI code page (1252): \xe1 a acute, \xcd I acute, \xed i acute, \xfa u acute,
// \xf3 o acute, \xbf inverted question mark, \xa1 inverted exclamation mark.
const char kSpanishTexts[] =
    "[Window Info]\r\nTitle=Desinstalador inal\xe1mbrico Zarvo 802.11g\r\n"
    "[Start Page]\r\nHead1=DETECTE SUS ADAPTADORES\r\nInfo1=Este programa busca sus adaptadores Zarvo.\r\n"
    "Info2=Pulse Siguiente para continuar.\r\n"
    "[Uninstall Page]\r\nHead1=ADAPTADORES INAL\xc1MBRICOS ZARVO\r\nHead2=ADVERTENCIA\r\n"
    "Info1=Estos dispositivos dejar\xe1n de funcionar.\r\n"
    "Info2=Desinstalando los adaptadores inal\xe1mbricos Zarvo, espere por favor......\r\n"
    "[Complete Page]\r\nHead1=ADAPTADORES INAL\xc1MBRICOS ZARVO\r\nHead2=Completado\r\n"
    "Info1=Los dispositivos siguientes se han quitado correctamente del equipo, con sus archivos.\r\n"
    "Info2=Debe reiniciar el equipo para que estos cambios surtan efecto.\r\nInfo3=\xbfReiniciar ahora?\r\n"
    "[Error Page]\r\nHead1=Error de b\xfasqueda\r\nInfo1=\xa1No se encontraron dispositivos Zarvo!\r\n"
    "[Button]\r\nInfo1=Salir\r\nInfo2=Siguiente\r\nInfo3=Cancelar\r\nInfo4=Desinstalar\r\nInfo5=Cerrar\r\n"
    "Info6=Reintentar\r\nInfo7=Aceptar\r\nInfo8=S\xed\r\nInfo9=No\r\n"
    "[Others]\r\nInfo1=&Acerca de ZarvoUninstaller...\r\nInfo2=Acerca del desinstalador Zarvo...\r\n"
    "Info3=Descripci\xf3n del dispositivo\r\n";

const std::string kTitle = "Desinstalador inal\xe1mbrico Zarvo 802.11g";
const std::string kListHeading = "Descripci\xf3n del dispositivo";

// The case's logo, unlike the program's own icon that the About template shows
// without one: 32 x 32 pixels of 24 bits, opaque, its left half one colour and its
// right half another, so a logo drawn shifted or mirrored does not pass either.
constexpr COLORREF kLogoLeft = RGB(0x20, 0x80, 0x40);
constexpr COLORREF kLogoRight = RGB(0xC0, 0x30, 0xA0);
constexpr int kLogoSide = 32;

template <typename Record>
void Append(std::string& bytes, const Record& record) {
    bytes.append(reinterpret_cast<const char*>(&record), sizeof record);
}

std::string TwoColourLogo() {
    const DWORD colourBytes = kLogoSide * kLogoSide * 3;
    const DWORD maskBytes = kLogoSide * kLogoSide / 8;  // one bit a pixel, rows already 4-byte aligned
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = kLogoSide;
    header.biHeight = 2 * kLogoSide;  // the colours, then the mask
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = BI_RGB;
    const WORD directory[3] = {0, 1, 1};  // reserved, type icon, one image
    std::string bytes;
    Append(bytes, directory);
#pragma pack(push, 1)
    struct {
        BYTE width, height, colours, reserved;
        WORD planes, bitCount;
        DWORD size, offset;
    } entry{kLogoSide, kLogoSide, 0, 0, 1, 24, static_cast<DWORD>(sizeof header) + colourBytes + maskBytes, 0};
#pragma pack(pop)
    entry.offset = static_cast<DWORD>(bytes.size() + sizeof entry);
    Append(bytes, entry);
    Append(bytes, header);
    for (int row = 0; row < kLogoSide; ++row) {
        for (int column = 0; column < kLogoSide; ++column) {
            const COLORREF colour = column < kLogoSide / 2 ? kLogoLeft : kLogoRight;
            const BYTE pixel[3] = {GetBValue(colour), GetGValue(colour), GetRValue(colour)};
            Append(bytes, pixel);
        }
    }
    bytes.append(maskBytes, '\0');  // every pixel opaque
    return bytes;
}

// How many pixels of the control, as the screen shows it, are not the logo's.
int PixelsUnlikeTheLogo(HWND control) {
    RECT area{};
    GetClientRect(control, &area);
    MapWindowPoints(control, nullptr, reinterpret_cast<POINT*>(&area), 2);
    const int width = area.right - area.left;
    const std::vector<DWORD> pixels = zwtest::ScreenPixels(area);
    if (pixels.empty()) return -1;
    int unlike = 0;
    for (size_t at = 0; at < pixels.size(); ++at) {
        const COLORREF colour = static_cast<int>(at % width) < width / 2 ? kLogoLeft : kLogoRight;
        const DWORD expected = (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
        if (pixels[at] != expected) ++unlike;
    }
    return unlike;
}

LONG Width(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect.right - rect.left;
}

TEST(SpanishLanguageFile, ReplacesTheTextsOfEveryPage) {
    ASSERT_EQ(PRIMARYLANGID(GetSystemDefaultLangID()), LANG_SPANISH) << "run with LANG=es_ES.UTF-8";
    UninstallCase computer(kWinXP);
    computer.AddAdapter(PciCard());
    computer.WriteConfig({PciCard().configuredId}, "Yes");
    computer.WriteFile("ZarvoSP.txt", kSpanishTexts);
    computer.WriteFile("ZarvoEN.txt", "[Window Info]\r\nTitle=English file read\r\n");
    computer.WriteFile("ZarvoLogo.ico", TwoColourLogo());

    UninstallerRun run;
    ASSERT_TRUE(run.Start(computer.Folder()));
    HWND start = run.WaitFor(Page::Start);
    ASSERT_TRUE(start);
    EXPECT_EQ(Text(start), kTitle);
    EXPECT_EQ(ControlText(start, IDC_HEADER), "DETECTE SUS ADAPTADORES");
    EXPECT_EQ(ControlText(start, IDC_TEXT),
              "Este programa busca sus adaptadores Zarvo.\n\nPulse Siguiente para continuar.");
    EXPECT_EQ(ControlText(start, IDCANCEL), "Salir");
    EXPECT_EQ(ControlText(start, IDOK), "Siguiente");
    SaveShot("spanish-start", start);

    PostMessageA(start, WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
    HWND about = run.WaitFor(Page::About);
    ASSERT_TRUE(about);
    EXPECT_EQ(Text(about), "Acerca del desinstalador Zarvo...");
    EXPECT_EQ(ControlText(about, IDOK), "Aceptar");
    // The template's own icon is there without the logo too: only the pixels tell them apart.
    HWND icon = Control(about, IDC_ABOUT_ICON);
    int unlike = -1;
    EXPECT_TRUE(zwtest::WaitUntil([&] { return (unlike = PixelsUnlikeTheLogo(icon)) == 0; }))
        << unlike << " pixels of the About box's icon are not the logo's";
    SaveShot("spanish-about", about);
    Press(about, IDOK);
    Press(start, IDOK);

    HWND uninstall = run.WaitFor(Page::Uninstall);
    ASSERT_TRUE(uninstall);
    EXPECT_EQ(Text(uninstall), kTitle);
    EXPECT_EQ(ControlText(uninstall, IDC_HEADER), "ADAPTADORES INAL\xc1MBRICOS ZARVO");
    EXPECT_EQ(ControlText(uninstall, IDC_TITLE_LINE), "ADVERTENCIA");
    // A short info line stays in the one-line control.
    EXPECT_EQ(ControlText(uninstall, IDC_INFO_LINE), "Estos dispositivos dejar\xe1n de funcionar.");
    EXPECT_TRUE(IsShown(Control(uninstall, IDC_INFO_LINE)));
    EXPECT_FALSE(IsShown(Control(uninstall, IDC_TEXT)));
    EXPECT_EQ(ControlText(uninstall, IDOK), "Desinstalar");
    EXPECT_EQ(ControlText(uninstall, IDCANCEL), "Cancelar");
    EXPECT_EQ(run.ListHeading(Control(uninstall, IDC_UNINSTALL_LIST)), kListHeading);
    SaveShot("spanish-uninstall", uninstall);
    Press(uninstall, IDOK);

    // The long text widens the popup evenly about the screen's centre, where it was.
    HWND wait = run.WaitFor(Page::Wait);
    ASSERT_TRUE(wait);
    // Taken first: the program answers no message until the wait is over.
    SaveShot("spanish-wait", wait);
    // Read without a message: the program answers none until the wait is over.
    char waitText[128] = "";
    GetWindowTextA(Control(wait, IDC_WAIT_TEXT), waitText, sizeof waitText);
    EXPECT_STREQ(waitText, "Desinstalando los adaptadores inal\xe1mbricos Zarvo, espere por favor......");
    RECT popup{};
    GetWindowRect(wait, &popup);
    RECT label{};
    GetWindowRect(Control(wait, IDC_WAIT_TEXT), &label);
    EXPECT_GT(Width(wait), 300);
    EXPECT_LE(std::abs((popup.left + popup.right) / 2 - GetSystemMetrics(SM_CXSCREEN) / 2), 2);
    EXPECT_LE(std::abs((label.left + label.right) - (popup.left + popup.right)), 2);

    HWND complete = run.WaitFor(Page::Complete);
    ASSERT_TRUE(complete);
    EXPECT_EQ(ControlText(complete, IDC_TITLE_LINE), "Completado");
    // Too wide for the one-line control: the taller one shows it instead.
    EXPECT_FALSE(IsShown(Control(complete, IDC_INFO_LINE)));
    EXPECT_TRUE(IsShown(Control(complete, IDC_TEXT)));
    EXPECT_EQ(ControlText(complete, IDC_TEXT),
              "Los dispositivos siguientes se han quitado correctamente del equipo, con sus archivos.");
    EXPECT_EQ(ControlText(complete, IDOK), "Salir");
    EXPECT_EQ(run.ListHeading(Control(complete, IDC_COMPLETE_LIST)), kListHeading);
    SaveShot("spanish-complete", complete);
    Press(complete, IDOK);

    HWND prompt = run.WaitFor(Page::Reboot);
    ASSERT_TRUE(prompt);
    EXPECT_EQ(Text(prompt), kTitle);
    EXPECT_EQ(ControlText(prompt, IDC_REBOOT_TEXT), "Debe reiniciar el equipo para que estos cambios surtan efecto.");
    EXPECT_EQ(ControlText(prompt, IDC_REBOOT_QUESTION), "\xbfReiniciar ahora?");
    EXPECT_EQ(ControlText(prompt, IDOK), "S\xed");
    EXPECT_EQ(ControlText(prompt, IDCANCEL), "No");
    SaveShot("spanish-reboot", prompt);
    Press(prompt, IDCANCEL);
    ASSERT_TRUE(run.WaitForExit());
}

TEST(SpanishLanguageFile, ReplacesTheErrorPagesTexts) {
    ASSERT_EQ(PRIMARYLANGID(GetSystemDefaultLangID()), LANG_SPANISH) << "run with LANG=es_ES.UTF-8";
    UninstallCase computer(kWinXP);
    computer.WriteConfig({PciCard().configuredId});
    computer.WriteFile("ZarvoSP.txt", kSpanishTexts);

    UninstallerRun run;
    ASSERT_TRUE(run.Start(computer.Folder()));
    HWND start = run.WaitFor(Page::Start);
    ASSERT_TRUE(start);
    Press(start, IDOK);
    HWND error = run.WaitFor(Page::Error);
    ASSERT_TRUE(error);
    EXPECT_EQ(Text(error), kTitle);
    EXPECT_EQ(ControlText(error, IDC_HEADER), "Error de b\xfasqueda");
    EXPECT_EQ(ControlText(error, IDC_TEXT), "\xa1No se encontraron dispositivos Zarvo!");
    EXPECT_EQ(ControlText(error, IDCANCEL), "Cerrar");
    EXPECT_EQ(ControlText(error, IDC_RETRY), "Reintentar");
    SaveShot("spanish-error", error);
    Press(error, IDCANCEL);
    ASSERT_TRUE(run.WaitForExit());
}

}  // namespace
}  // namespace uninstallertest
