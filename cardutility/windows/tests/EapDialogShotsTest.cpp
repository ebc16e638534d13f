// Pictures of the Authentication page and the three EAP method dialogs in English
// and French, for people to look at. Taken only when ZW_DIALOG_SHOTS names a folder;
// otherwise skipped. Run, for example, with ZW_DIALOG_SHOTS='Z:\tmp\shots':
//   tests/harness/wine-run --template build/x86_64/wine-template
//     build/x86_64/bin/tarnucfg_authentication_test.exe --gtest_filter='EapDialogShots.*'
#include <ModalDriver.h>
#include <TarnuResourceIds.h>

#include <cstdlib>

#include "NetworkPropertiesFixture.h"
#include "networkproperties/LeapPropertiesDialog.h"
#include "networkproperties/Md5PropertiesDialog.h"
#include "networkproperties/TlsPropertiesDialog.h"

namespace cardtest {
namespace {

class EapDialogShots : public NetworkPropertiesFixture {};

TEST_F(EapDialogShots, PageAndMethodDialogsInEnglishAndFrench) {
    const char* shots = std::getenv("ZW_DIALOG_SHOTS");
    // Without the variable the test is skipped rather than failed. Its value is the folder prefix
    // of every saved file.
    if (!shots) GTEST_SKIP() << "ZW_DIALOG_SHOTS not set";
    shotsFolder = shots;
    // The world holds the Corp network with WEP security, two certificates and profile 1 for Corp
    // with a user name. The Authentication page is loaded from that profile further down.
    WriteWorld(Network("Corp", "Security=wep\n") +
               "[Certificate:demo]\nSubject=CN=Demo User, O=Zarvo\nIssuer=CN=Zarvo Demo CA, O=Zarvo\n"
               "EndDate=31/12/2027\nSha1=11 22 33 44 55 66 77 88 99 AA BB CC DD EE FF 00 11 22 33 44\n"
               "[Certificate:laptop]\nSubject=CN=Laptop 7\nIssuer=CN=Zarvo Demo CA\nEndDate=30/06/2027\n"
               "[Profile:1]\nSSID=Corp\nAuthenticationType=5\nUsername=alice\n");
    Attach();
    struct Language {
        const char* name;
        LANGID id;
    };
    for (const Language& language : {Language{"english", MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US)},
                                     Language{"french", MAKELANGID(LANG_FRENCH, SUBLANG_FRENCH)}}) {
        // Set before the dialogs of this round are constructed, so every dialog and the sheet come
        // up in that language. The suffix keeps English and French files apart.
        SetThreadLocale(MAKELCID(language.id, SORT_DEFAULT));
        const std::string suffix = std::string("-") + language.name;

        // Rogue detection and retry are both on, so the timeout controls are enabled in the
        // picture, as the LEAP control-state test requires for that combination.
        CLeapPropertiesDialog leap(nullptr);
        leap.username = "bob";
        leap.password = "leap-secret";
        leap.enableRogueAPDetection = 1;
        leap.allowRetryAuthentication = 1;
        leap.authTimeout = 30;
        ShootAndCancel(leap, "143-leap" + suffix);
        CMd5PropertiesDialog md5(nullptr);
        md5.username = "carol";
        md5.password = "md5-secret";
        ShootAndCancel(md5, "144-md5" + suffix);
        // One dialog class serves both PEAP and TLS. SetMethod chooses which, and is called before
        // the members are filled and the dialog is shown.
        CTlsPropertiesDialog peap(nullptr);
        peap.SetMethod(IDS_EAP_PEAP);
        peap.username = "alice";
        peap.tunneledUsername = "alice";
        peap.tunneledPassword = "inner";
        peap.tunneledAuthType = TUNNELED_AUTH_MSCHAPV2;
        ShootAndCancel(peap, "146-peap" + suffix);
        CTlsPropertiesDialog tls(nullptr);
        tls.SetMethod(IDS_EAP_TLS);
        tls.username = "frank";
        // With the client certificate box on, the picture includes the certificate list built from
        // the world's certificates.
        tls.useClientCert = 1;
        ShootAndCancel(tls, "146-tls" + suffix);

        // BindProfile, ShowStored and LoadFromProfile all run before DoModal, so the
        // Authentication page is already filled from profile 1 when it first appears.
        CWrapProfile profile;
        BindProfile("1", profile);
        auto sheet = MakeSheet("Corp");
        ShowStored(*sheet, profile);
        sheet->authenticationPage.LoadFromProfile();
        zwtest::ModalDriver driver;
        // Only the Authentication page is saved here. The first step just switches to it without
        // capturing page 0.
        driver.Then([](zwtest::ModalWindow& w) { w.SelectPage(1); })
            .Then([&](zwtest::ModalWindow& w) {
                zwtest::PumpMessages(200);
                zwtest::SaveScreenshot(shotsFolder + "\\137-authentication" + suffix + ".bmp", w.Handle());
                w.Press(IDCANCEL);
            });
        // Returns after the last step presses Cancel, so the next language starts from a closed
        // sheet.
        sheet->DoModal();
    }
}

}  // namespace
}  // namespace cardtest
