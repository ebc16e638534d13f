// Pictures of the key dialogs and both pages of the network properties sheet in
// English and German, for people to look at. Taken only when ZW_DIALOG_SHOTS names
// a folder (see take-dialog-shots); otherwise skipped.
#include <ModalDriver.h>
#include <TarnuResourceIds.h>

#include <cstdlib>

#include "NetworkPropertiesFixture.h"
#include "dialogs/WepKeyDialog.h"
#include "dialogs/WepKeysDialog.h"
#include "dialogs/WpaPskDialog.h"

namespace cardtest {
namespace {

class DialogShots : public NetworkPropertiesFixture {};

TEST_F(DialogShots, EachDialogAndPageInEnglishAndGerman) {
    const char* shots = std::getenv("ZW_DIALOG_SHOTS");
    if (!shots) GTEST_SKIP() << "ZW_DIALOG_SHOTS not set";
    shotsFolder = shots;
    // Gives the world one network named Office, the name MakeSheet opens below, stored with
    // WPA-PSK security plus the TKIP element, before Attach is called.
    WriteWorld(Network("Office", std::string("Security=wpa-psk\n") + kWpaPskTkipElement));
    Attach();
    struct Language {
        const char* name;
        LANGID id;
    };
    for (const Language& language : {Language{"english", MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US)},
                                     Language{"german", MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN)}}) {
        // The thread locale is switched before any dialog of this round is built, so the same
        // dialogs come up in the next language. The language suffix keeps the two rounds' files
        // apart.
        SetThreadLocale(MAKELCID(language.id, SORT_DEFAULT));
        const std::string suffix = std::string("-") + language.name;

        // Each dialog is filled with sample values before ShootAndCancel is handed it, so the
        // picture shows populated fields rather than empty ones.
        CWepKeysDialog wepKeys(nullptr);
        wepKeys.wepKeys = {"0123456789", "", "thirteen char", ""};
        wepKeys.passPhrase = "my pass";
        ShootAndCancel(wepKeys, "152-wep-keys" + suffix);
        CWepKeyDialog wepKey(nullptr);
        wepKey.wepKey = "0123456789";
        ShootAndCancel(wepKey, "153-wep-key" + suffix);
        CWpaPskDialog wpaPsk(nullptr);
        wpaPsk.wpaPsk = "office-secret";
        ShootAndCancel(wpaPsk, "142-wpa-psk" + suffix);

        auto sheet = MakeSheet("Office");
        zwtest::ModalDriver driver;
        // The driver's steps run in order against the sheet once DoModal below opens it. The first
        // saves page 0 and switches to page 1. The second saves that page and presses Cancel,
        // which ends DoModal.
        driver
            .Then([&](zwtest::ModalWindow& w) {
                // Pumping messages before the capture gives the page a chance to paint.
                zwtest::PumpMessages(200);
                zwtest::SaveScreenshot(shotsFolder + "\\136-association" + suffix + ".bmp", w.Handle());
                w.SelectPage(1);
            })
            .Then([&](zwtest::ModalWindow& w) {
                zwtest::PumpMessages(200);
                zwtest::SaveScreenshot(shotsFolder + "\\137-authentication" + suffix + ".bmp", w.Handle());
                w.Press(IDCANCEL);
            });
        // Blocks until the last driver step presses Cancel.
        sheet->DoModal();
    }
}

}  // namespace
}  // namespace cardtest
