// The Authentication page inside the network properties sheet, on the stand-in:
// what stored profiles show and write back, how the Association page's final
// choice decides what 802.1X writes, and the method dialogs opened from the page.
#include <ModalDriver.h>
#include <TarnuResourceIds.h>

#include <fstream>
#include <functional>
#include <set>
#include <map>

#include "CardUtilityMessages.h"
#include "NetworkPropertiesFixture.h"

namespace cardtest {
namespace {

using Step = std::function<void(zwtest::ModalWindow&)>;

// Tab indices of the two pages in the sheet, as SelectPage takes them.
constexpr int kAssociationPage = 0;
constexpr int kAuthenticationPage = 1;

// The setters of 802.1X settings, and SetAuthenticationType only with an EAP type.
std::vector<std::string> EapWrites(const std::vector<std::string>& writes) {
    // Setters that count as 802.1X writes whatever their arguments.
    static const std::set<std::string> eapSetters = {
        "SetUsername", "SetPassword", "SetAllowIntermediateCA", "SetAllowSubdomain", "SetServerName",
        "SetTunneledPassword", "SetTunneledUsername", "SetUseClientCertificate", "SetTunneledAuthenticationType",
        "SetClientCertificateHash", "SetEnableRogueAPDetection", "SetAuthenticationTimeout",
        "SetAllowRetryAuthentication", "SetEnableCCX"};
    std::vector<std::string> eap;
    for (const std::string& write : writes) {
        const std::string name = write.substr(0, write.find('('));
        // Index 22 is the first character after "SetAuthenticationType(", so
        // "SetAuthenticationType(5)" is kept and "SetAuthenticationType(7)" or "(1)" is dropped;
        // in the profiles below, types 2 to 6 are the methods MD5, LEAP, TTLS, PEAP and TLS.
        const bool eapType = name == "SetAuthenticationType" && write.size() > 22 && write[22] >= '2' && write[22] <= '6';
        if (eapSetters.count(name) || eapType) eap.push_back(write);
    }
    return eap;
}

// Stored method settings for the cases below; the password strings are also searched for in the
// journal to check that none of them is written in clear.
const char kLeap[] = "AuthenticationType=3\nAuthenticationMode=0\nUsername=bob\nPassword=leap-secret\nEnableCCX=1\n"
                     "EnableRogueAPDetection=1\nAllowRetryAuthentication=1\nAuthenticationTimeout=500\n";
const char kMd5[] = "AuthenticationType=2\nAuthenticationMode=1\nUsername=carol\nPassword=md5-secret\n";
const char kPeap[] = "AuthenticationType=5\nAuthenticationMode=0\nUsername=alice\nTunneledUsername=inner\n"
                     "TunneledPassword=inner-secret\nTunneledAuthenticationType=2\nServerName=radius.example\n";

class AuthenticationPageTest : public NetworkPropertiesFixture {
protected:
    // A stored profile "1" for the network "Corp" in range, open in a sheet as its opener shows it.
    void OpenStored(const std::string& profileLines, const std::string& adapterLines = "",
                    const std::string& moreSections = "") {
        // Removes the stored profiles of the previous loop pass so each case begins from only the
        // profile written here.
        zwtest::DeleteRegTree(HKEY_LOCAL_MACHINE, "SOFTWARE\\TarnuApi");  // the last case's profile
        WriteWorld(Network("Corp", "Security=wep\nKey=0123456789\n") + moreSections + "[Profile:1]\nSSID=Corp\n" +
                       profileLines,
                   6, adapterLines);
        Attach();
        profile_ = std::make_unique<CWrapProfile>();
        BindProfile("1", *profile_);
        sheet_ = MakeSheet("Corp");
        // Shows the sheet as for a stored profile, then has the Authentication page read its own
        // fields from the profile before the sheet opens.
        ShowStored(*sheet_, *profile_);
        sheet_->authenticationPage.LoadFromProfile();
    }
    // A network not stored yet: a new profile "1" for "Corp", seen with privacy on.
    void OpenNew() {
        zwtest::DeleteRegTree(HKEY_LOCAL_MACHINE, "SOFTWARE\\TarnuApi");
        WriteWorld(Network("Corp", "Security=wep\nKey=0123456789\n"));
        Attach();
        profile_ = std::make_unique<CWrapProfile>();
        BindProfile("1", *profile_);
        sheet_ = MakeSheet("Corp");
        // Unlike OpenStored there is nothing stored to show, and the page loads nothing from the
        // profile.
        sheet_->SetProfile(profile_.get());
    }
    // Runs the sheet through the steps; after OK saves it as the opener does and
    // answers the profile writes.
    std::vector<std::string> Run(const std::vector<Step>& steps, INT_PTR expected = IDOK) {
        zwtest::ModalDriver driver;
        for (const Step& step : steps) driver.Then(step);
        EXPECT_EQ(sheet_->DoModal(), expected);
        EXPECT_EQ(driver.UnexpectedWindows(), 0);
        EXPECT_TRUE(driver.AllStepsRun());
        // Marks the journal before the save, so the writes returned are only those the save made,
        // and a cancelled sheet returns none.
        MarkJournal();
        if (expected == IDOK) {
            sheet_->SaveToProfile();
            EXPECT_EQ(profile_->SaveProfile(), 0);
        }
        return ProfileWritesSinceMark();
    }
    // Drops the sheet before the profile it was given.
    void Close() {
        sheet_.reset();
        profile_.reset();
    }
    std::string Journal() const {
        std::ifstream file(world_.JournalPath());
        return std::string(std::istreambuf_iterator<char>(file), {});
    }

    std::unique_ptr<CWrapProfile> profile_;
    std::unique_ptr<CWirelessNetworkPropertiesDialog> sheet_;
};

// Acts on the page currently selected in the sheet, not on the sheet window itself.
Step OnPage(std::function<void(zwtest::ModalWindow&)> act) {
    return [act](zwtest::ModalWindow& sheet) {
        zwtest::ModalWindow page = sheet.CurrentPage();
        act(page);
    };
}

Step ToPage(int index) {
    return [index](zwtest::ModalWindow& sheet) { sheet.SelectPage(index); };
}

Step Press(int id) {
    return [id](zwtest::ModalWindow& w) { w.Press(id); };
}

// Selects the item by its text, since the list order is not fixed here.
Step ChooseAuthentication(const std::string& text) {
    return OnPage([text](zwtest::ModalWindow& page) {
        page.SelectComboItem(IDC_ASSOC_AUTHENTICATION, ComboIndex(page.Handle(), IDC_ASSOC_AUTHENTICATION, text));
    });
}

TEST_F(AuthenticationPageTest, StoredProfilesReopenedAndConfirmedStayAsStored) {
    struct Case {
        const char* name;
        std::string profile;
        std::string adapterLines;
        std::vector<std::string> eapWrites;
        // The page when shown: the 802.1X box, whether it can be switched, the method shown.
        int checked;
        bool switchable;
        const char* method;
    };
    const char* peap = "Protected EAP (PEAP)";
    const Case cases[] = {
        {"open", "AuthenticationType=0\nAuthenticationMode=0\n", "", {}, 0, false, peap},
        {"shared WEP", "AuthenticationType=1\nAuthenticationMode=1\nWEPLevel=2\n", "", {}, 0, true, peap},
        {"LEAP", kLeap, "", {"SetAuthenticationType(3)"}, 1, true, "EAP - Cisco Wireless (LEAP)"},
        {"MD5", kMd5, "", {"SetAuthenticationType(2)"}, 1, true, "MD5 Challenge"},
        {"PEAP", kPeap, "", {"SetAuthenticationType(5)"}, 1, true, peap},
        {"TTLS", "AuthenticationType=4\nTunneledAuthenticationType=3\nUsername=gina\n", "",
         {"SetAuthenticationType(4)"}, 1, true, "TTLS"},
        {"TLS", "AuthenticationType=6\nUseClientCertificate=1\nUsername=frank\nClientCertificateHash=" +
                    std::string(40, '7') + "\n",
         "", {"SetAuthenticationType(6)"}, 1, true, "TLS/Smart Card"},
        {"WPA with PEAP", std::string("EnableWPA=1\nEnableTKIP=1\n") + kPeap, "", {"SetAuthenticationType(5)"}, 1,
         false, peap},
        {"WPA-PSK", "AuthenticationType=7\nWPAPSK=office-secret\nEnableTKIP=1\n", "", {}, 0, false, peap},
        {"ad hoc WEP", "AuthenticationType=1\nAuthenticationMode=1\nNetworkType=0\nDSFreq=2437000\n", "", {}, 0,
         false, peap},
        {"PEAP, supplicant disabled", kPeap, "SupplicantEnabled=0\n", {"SetAuthenticationType(5)"}, -1, false, ""},
    };
    for (const Case& c : cases) {
        for (bool visit : {false, true}) {
            // A sheet without the page is run only once, without the visit.
            if (visit && c.checked < 0) continue;  // the page is not there
            SCOPED_TRACE(std::string(c.name) + (visit ? ", page visited" : ", page not visited"));
            OpenStored(c.profile, c.adapterLines);
            // Taken before the run so the test can show that confirming without changes leaves
            // every stored value as it was.
            const std::map<std::string, std::string> before = StoredProfile("1");
            std::vector<Step> steps;
            if (c.checked < 0) {
                steps.push_back([](zwtest::ModalWindow& sheet) {
                    // With the supplicant disabled the sheet has no second page.
                    EXPECT_EQ(PropSheet_IndexToHwnd(sheet.Handle(), 1), nullptr);
                    sheet.Press(IDOK);
                });
            } else {
                if (visit) {
                    steps.push_back(ToPage(kAuthenticationPage));
                    steps.push_back(OnPage([&](zwtest::ModalWindow& page) {
                        EXPECT_EQ(page.GetCheck(IDC_AUTH_ENABLE_8021X), c.checked);
                        EXPECT_EQ(page.IsEnabled(IDC_AUTH_ENABLE_8021X), c.switchable);
                        EXPECT_EQ(ComboSelection(page.Handle(), IDC_AUTH_EAP_TYPE), c.method);
                        // The properties button follows the box: enabled only while 802.1X is on.
                        EXPECT_EQ(page.IsEnabled(IDC_AUTH_EAP_PROPERTIES), c.checked == 1);
                        EXPECT_FALSE(page.IsVisible(IDC_AUTH_AS_COMPUTER));
                        EXPECT_FALSE(page.IsVisible(IDC_AUTH_AS_GUEST));
                    }));
                }
                steps.push_back(Press(IDOK));
            }
            // The stored method type is written back even when the page was never shown; open,
            // shared, WPA-PSK and ad hoc WEP write nothing for 802.1X.
            EXPECT_EQ(EapWrites(Run(steps)), c.eapWrites);
            EXPECT_EQ(StoredProfile("1"), before);
            Close();
        }
    }
}

TEST_F(AuthenticationPageTest, TheAssociationPagesFinalChoiceDecidesWhat8021xWrites) {
    // What the save writes after 802.1X is switched on, PEAP is kept and only the user name alice
    // is entered in its dialog.
    const std::vector<std::string> peapWithUser = {
        "SetUsername(\"alice\")", "SetAllowIntermediateCA(0)", "SetAllowSubdomain(0)", "SetServerName(\"\")",
        "SetTunneledUsername(\"\")", "SetUseClientCertificate(0)", "SetTunneledAuthenticationType(0)",
        "SetAuthenticationType(5)"};
    struct Case {
        const char* authentication;
        const char* encryption;  // null: as the list leaves it (choosing Open selects "Disabled")
        bool visit;               // 802.1X switched on with PEAP and a user name first
        std::vector<std::string> eapWrites;
    };
    const Case cases[] = {
        {"Open", "WEP", true, peapWithUser},
        {"Shared", nullptr, true, peapWithUser},
        {"WPA", nullptr, true, peapWithUser},
        {"WPA-PSK", nullptr, true, {}},
        // Disabled encryption disables the box but keeps it on.
        {"Open", nullptr, true, peapWithUser},
        {"Open", nullptr, false, {}},
        {"Shared", nullptr, false, {}},
        {"WPA", nullptr, false, {"SetAuthenticationType(5)"}},  // never shown: the first method, PEAP
        {"WPA-PSK", nullptr, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.authentication) + (c.encryption ? std::string(" ") + c.encryption : "") +
                     (c.visit ? ", 802.1X set on the page" : ", page not visited"));
        OpenNew();
        std::vector<Step> steps;
        // Switches 802.1X on and sets a PEAP user before going back to choose the association
        // settings that decide what is saved.
        if (c.visit) {
            steps.push_back(ToPage(kAuthenticationPage));
            steps.push_back(OnPage([](zwtest::ModalWindow& page) {
                EXPECT_TRUE(page.IsEnabled(IDC_AUTH_ENABLE_8021X));
                EXPECT_FALSE(page.IsEnabled(IDC_AUTH_EAP_PROPERTIES));
                page.Press(IDC_AUTH_ENABLE_8021X);
            }));
            steps.push_back(OnPage([](zwtest::ModalWindow& page) {
                EXPECT_TRUE(page.IsEnabled(IDC_AUTH_EAP_PROPERTIES));
                page.Press(IDC_AUTH_EAP_PROPERTIES);
            }));
            // The properties dialog opened for PEAP; its caption shows which method dialog came
            // up.
            steps.push_back([](zwtest::ModalWindow& tls) {
                EXPECT_EQ(tls.Caption(), "Protected EAP (PEAP) Properties");
                tls.SetText(IDC_TLS_USERNAME, "alice");
                tls.Press(IDOK);
            });
            // The final choice is made on the Association page after the 802.1X settings, so the
            // test shows that the later choice is the one that counts.
            steps.push_back(ToPage(kAssociationPage));
        }
        steps.push_back(ChooseAuthentication(c.authentication));
        if (c.encryption) {
            const std::string encryption = c.encryption;
            steps.push_back(OnPage([encryption](zwtest::ModalWindow& page) {
                page.SelectComboItem(IDC_ASSOC_ENCRYPTION, ComboIndex(page.Handle(), IDC_ASSOC_ENCRYPTION, encryption));
            }));
        }
        steps.push_back(Press(IDOK));
        EXPECT_EQ(EapWrites(Run(steps)), c.eapWrites);
        Close();
    }
}

TEST_F(AuthenticationPageTest, WpaForces8021xOnAndWpaPskOffAtEachActivation) {
    OpenStored(kMd5);
    // Each activation of the page applies the current association choice: WPA checks and locks the
    // box, and WPA-PSK clears and locks it.
    Run({ChooseAuthentication("WPA"), ToPage(kAuthenticationPage), OnPage([](zwtest::ModalWindow& page) {
             EXPECT_EQ(page.GetCheck(IDC_AUTH_ENABLE_8021X), BST_CHECKED);
             EXPECT_FALSE(page.IsEnabled(IDC_AUTH_ENABLE_8021X));
             EXPECT_TRUE(page.IsEnabled(IDC_AUTH_EAP_TYPE));
             EXPECT_TRUE(page.IsEnabled(IDC_AUTH_EAP_PROPERTIES));
         }),
         ToPage(kAssociationPage), ChooseAuthentication("WPA-PSK"), ToPage(kAuthenticationPage),
         OnPage([](zwtest::ModalWindow& page) {
             EXPECT_EQ(page.GetCheck(IDC_AUTH_ENABLE_8021X), BST_UNCHECKED);
             EXPECT_FALSE(page.IsEnabled(IDC_AUTH_ENABLE_8021X));
             EXPECT_FALSE(page.IsEnabled(IDC_AUTH_EAP_TYPE));
         }),
         Press(IDCANCEL)},
        IDCANCEL);
}

// Ad hoc and Disabled encryption disable the 802.1X box but keep its value: the method
// stays editable while it is on, and what the page offers the save writes.
TEST_F(AuthenticationPageTest, DisabledBoxKeepsItsValueAndTheSaveFollowsIt) {
    struct Case {
        const char* name;
        std::string profile;
        std::vector<Step> before;  // on the Association page
        int checked;
        std::vector<std::string> eapWrites;
    };
    // The first two cases keep a stored LEAP on behind a disabled box and write its type; the last
    // two keep it off and write nothing.
    const Case cases[] = {
        {"stored ad-hoc LEAP network", std::string(kLeap) + "NetworkType=0\nDSFreq=2437000\n", {}, 1,
         {"SetAuthenticationType(3)"}},
        {"stored LEAP network changed to Disabled", kLeap,
         {OnPage([](zwtest::ModalWindow& page) {
             page.SelectComboItem(IDC_ASSOC_ENCRYPTION, ComboIndex(page.Handle(), IDC_ASSOC_ENCRYPTION, "Disabled"));
         })},
         1, {"SetAuthenticationType(3)"}},
        // Open after Shared selects "Disabled".
        {"Shared changed to Open", "AuthenticationType=1\nAuthenticationMode=1\n", {ChooseAuthentication("Open")},
         0, {}},
        {"ad-hoc box clicked", "AuthenticationType=1\nAuthenticationMode=1\n",
         {OnPage([](zwtest::ModalWindow& page) {
             // The check is set before the click, so the page reads ad hoc as on when it handles
             // the press.
             page.SetCheck(IDC_ASSOC_AD_HOC, BST_CHECKED);
             page.Press(IDC_ASSOC_AD_HOC);
         })},
         0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenStored(c.profile);
        std::vector<Step> steps = c.before;
        steps.push_back(ToPage(kAuthenticationPage));
        steps.push_back(OnPage([&](zwtest::ModalWindow& page) {
            EXPECT_EQ(page.GetCheck(IDC_AUTH_ENABLE_8021X), c.checked);
            EXPECT_FALSE(page.IsEnabled(IDC_AUTH_ENABLE_8021X));
            // Type and properties stay editable exactly when the box is kept on.
            EXPECT_EQ(page.IsEnabled(IDC_AUTH_EAP_TYPE), c.checked == 1);
            EXPECT_EQ(page.IsEnabled(IDC_AUTH_EAP_PROPERTIES), c.checked == 1);
        }));
        steps.push_back(Press(IDOK));
        EXPECT_EQ(EapWrites(Run(steps)), c.eapWrites);
        Close();
    }
}

// The page never shown: the stored method is written back, after the Association page's WEP type.
TEST_F(AuthenticationPageTest, StoredAdHocNetworkKeepsIts8021x) {
    OpenStored(std::string(kPeap) + "NetworkType=0\nDSFreq=2437000\n");
    const std::map<std::string, std::string> before = StoredProfile("1");
    // Only the type is written back for the stored PEAP: the page was never shown, so none of its
    // settings are written.
    EXPECT_EQ(EapWrites(Run({Press(IDOK)})), std::vector<std::string>{"SetAuthenticationType(5)"});
    EXPECT_EQ(StoredProfile("1"), before);
}

TEST_F(AuthenticationPageTest, MethodDialogsFilledFromProfileUntilConfirmed) {
    OpenStored(kMd5);
    const std::vector<std::string> writes = Run({
        ToPage(kAuthenticationPage),
        OnPage([](zwtest::ModalWindow& page) { page.Press(IDC_AUTH_EAP_PROPERTIES); }),
        [](zwtest::ModalWindow& md5) {
            EXPECT_EQ(md5.GetText(IDC_MD5_USERNAME), "carol");
            EXPECT_EQ(md5.GetText(IDC_MD5_PASSWORD), "md5-secret");
            md5.SetText(IDC_MD5_USERNAME, "carol2");
            md5.Press(IDOK);
        },
        OnPage([](zwtest::ModalWindow& page) { page.Press(IDC_AUTH_EAP_PROPERTIES); }),
        [](zwtest::ModalWindow& md5) {
            EXPECT_EQ(md5.GetText(IDC_MD5_USERNAME), "carol2");
            md5.Press(IDCANCEL);
        },
        // LEAP was never confirmed: its dialog shows the stored pair, not the MD5 edit.
        OnPage([](zwtest::ModalWindow& page) {
            page.SelectComboItem(IDC_AUTH_EAP_TYPE, ComboIndex(page.Handle(), IDC_AUTH_EAP_TYPE,
                                                               "EAP - Cisco Wireless (LEAP)"));
        }),
        OnPage([](zwtest::ModalWindow& page) { page.Press(IDC_AUTH_EAP_PROPERTIES); }),
        [](zwtest::ModalWindow& leap) {
            EXPECT_EQ(leap.GetText(IDC_LEAP_USERNAME), "carol");
            leap.Press(IDCANCEL);
        },
        OnPage([](zwtest::ModalWindow& page) {
            page.SelectComboItem(IDC_AUTH_EAP_TYPE, ComboIndex(page.Handle(), IDC_AUTH_EAP_TYPE, "MD5 Challenge"));
        }),
        Press(IDOK),
    });
    // The password was shown and left: it is not written again.
    EXPECT_EQ(EapWrites(writes), (std::vector<std::string>{"SetUsername(\"carol2\")", "SetAuthenticationType(2)"}));
}

TEST_F(AuthenticationPageTest, PasswordsWrittenOnlyWhenChangedAndNeverInClear) {
    struct Case {
        const char* name;
        std::string profile;
        const char* method;
        Step edit;
        std::vector<std::string> eapWrites;
    };
    // Passwords appear in the expected writes only after they are changed, and then masked with
    // their length: "new-leap-secret" has 15 characters and "new-inner" has 9.
    const Case cases[] = {
        {"LEAP unchanged", kLeap, "EAP - Cisco Wireless (LEAP)",
         [](zwtest::ModalWindow& leap) {
             EXPECT_EQ(leap.GetText(IDC_LEAP_PASSWORD), "leap-secret");
             EXPECT_EQ(leap.GetText(IDC_LEAP_TIMEOUT), "500");
             leap.Press(IDOK);
         },
         {"SetUsername(\"bob\")", "SetEnableRogueAPDetection(1)", "SetAuthenticationTimeout(500)",
          "SetAllowRetryAuthentication(1)", "SetEnableCCX(1)", "SetAuthenticationType(3)"}},
        {"LEAP changed", kLeap, "EAP - Cisco Wireless (LEAP)",
         [](zwtest::ModalWindow& leap) {
             leap.SetText(IDC_LEAP_PASSWORD, "new-leap-secret");
             leap.Press(IDOK);
         },
         {"SetUsername(\"bob\")", "SetPassword(<secret:15>)", "SetEnableRogueAPDetection(1)",
          "SetAuthenticationTimeout(500)", "SetAllowRetryAuthentication(1)", "SetEnableCCX(1)",
          "SetAuthenticationType(3)"}},
        // A stored tunneled password shown in its edit is not a change of its text.
        {"PEAP unchanged", kPeap, "Protected EAP (PEAP)",
         [](zwtest::ModalWindow& tls) {
             EXPECT_EQ(tls.GetText(IDC_TLS_TUNNELED_PASSWORD), "inner-secret");
             tls.Press(IDOK);
         },
         {"SetUsername(\"alice\")", "SetAllowIntermediateCA(0)", "SetAllowSubdomain(0)",
          "SetServerName(\"radius.example\")", "SetTunneledUsername(\"inner\")", "SetUseClientCertificate(0)",
          "SetTunneledAuthenticationType(2)", "SetAuthenticationType(5)"}},
        {"PEAP changed", kPeap, "Protected EAP (PEAP)",
         [](zwtest::ModalWindow& tls) {
             tls.SetText(IDC_TLS_TUNNELED_PASSWORD, "new-inner");
             tls.Press(IDOK);
         },
         {"SetUsername(\"alice\")", "SetAllowIntermediateCA(0)", "SetAllowSubdomain(0)",
          "SetServerName(\"radius.example\")", "SetTunneledPassword(<secret:9>)", "SetTunneledUsername(\"inner\")",
          "SetUseClientCertificate(0)", "SetTunneledAuthenticationType(2)", "SetAuthenticationType(5)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenStored(c.profile);
        const std::string method = c.method;
        const std::vector<std::string> writes = Run({
            ToPage(kAuthenticationPage),
            OnPage([&](zwtest::ModalWindow& page) {
                EXPECT_EQ(ComboSelection(page.Handle(), IDC_AUTH_EAP_TYPE), method);
                page.Press(IDC_AUTH_EAP_PROPERTIES);
            }),
            c.edit,
            Press(IDOK),
        });
        EXPECT_EQ(EapWrites(writes), c.eapWrites);
        // The whole journal, not only the writes since the mark, must be free of every clear
        // password.
        const std::string journal = Journal();
        for (const char* secret : {"leap-secret", "inner-secret", "new-inner"})
            EXPECT_EQ(journal.find(secret), std::string::npos) << secret;
        Close();
    }
}

TEST_F(AuthenticationPageTest, ClientCertificateHashWrittenOnlyWhenUsed) {
    std::string hash;
    // Builds 20 entries "A0 " to "A9 " twice (60 characters), so the certificate's second byte is
    // the one written "A1".
    for (char digit = '0'; hash.size() < 60; digit = digit == '9' ? '0' : static_cast<char>(digit + 1)) {
        hash += 'A';
        hash += digit;
        hash += ' ';
    }
    const std::string store = "[Certificate:alice]\nSubject=CN=Alice\nIssuer=CN=CA\nEndDate=2027-06-30\nSha1=" +
                              hash + "\n";
    for (bool use : {false, true}) {
        SCOPED_TRACE(use ? "certificate used" : "certificate not used");
        OpenStored("AuthenticationType=6\nUsername=frank\n", "", store);
        const std::vector<std::string> writes = Run({
            ToPage(kAuthenticationPage),
            OnPage([](zwtest::ModalWindow& page) { page.Press(IDC_AUTH_EAP_PROPERTIES); }),
            [use](zwtest::ModalWindow& tls) {
                // Selects the first certificate in the list; whether it is saved depends only on
                // the use box.
                LVITEMA item{};
                item.stateMask = item.state = LVIS_SELECTED;
                SendDlgItemMessageA(tls.Handle(), IDC_TLS_CERTIFICATE_LIST, LVM_SETITEMSTATE, 0,
                                    reinterpret_cast<LPARAM>(&item));
                tls.SetCheck(IDC_TLS_USE_CLIENT_CERTIFICATE, use ? BST_CHECKED : BST_UNCHECKED);
                tls.Press(IDOK);
            },
            Press(IDOK),
        });
        const std::vector<std::string> eap = EapWrites(writes);
        // The hash is written once, 20 bytes long, only when the certificate is used.
        EXPECT_EQ(std::count(eap.begin(), eap.end(), "SetClientCertificateHash(&, 20)"), use ? 1 : 0);
        BYTE stored[20] = {};
        DWORD length = 0;
        CWrapProfiles profiles;
        CWrapProfile reread;
        // Reads the profile again from the store to see what the save really kept, not what the
        // page holds.
        ASSERT_EQ(profiles.Item("1", &reread), 0);
        reread.GetClientCertificateHash(stored, sizeof stored, &length);
        EXPECT_EQ(length, use ? 20u : 0u);
        if (use) {
            // Byte 1 matches the "A1" entry of the list built above.
            EXPECT_EQ(stored[1], 0xA1);
        }
        Close();
    }
}

TEST_F(AuthenticationPageTest, CloseMessageEndsTheOpenMethodDialogAndTheSheet) {
    struct Case {
        const char* name;
        std::string profile;
        int usernameEdit;
        // Pointers to members let one loop check the open dialog slot and the edited flag of each
        // method.
        CDialog* CAuthenticationPropertyPage::*slot;
        bool CAuthenticationPropertyPage::*edited;
        const char* storedUsername;
    };
    const Case cases[] = {
        {"LEAP", kLeap, IDC_LEAP_USERNAME, &CAuthenticationPropertyPage::leapDialog,
         &CAuthenticationPropertyPage::leapEdited, "bob"},
        {"MD5", kMd5, IDC_MD5_USERNAME, &CAuthenticationPropertyPage::md5Dialog,
         &CAuthenticationPropertyPage::md5Edited, "carol"},
        {"TLS", "AuthenticationType=6\nAuthenticationMode=0\nUsername=dave\n", IDC_TLS_USERNAME,
         &CAuthenticationPropertyPage::tlsDialog, &CAuthenticationPropertyPage::tlsEdited, "dave"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenStored(c.profile);
        Run({ToPage(kAuthenticationPage),
             OnPage([](zwtest::ModalWindow& page) { page.Press(IDC_AUTH_EAP_PROPERTIES); }),
             [&](zwtest::ModalWindow& method) {
                 // The edit is never confirmed, so closing must not carry "mallory" into the page.
                 method.SetText(c.usernameEdit, "mallory");
                 EXPECT_NE(sheet_->authenticationPage.*c.slot, nullptr);
                 // Posted to the sheet while the method dialog is modal; the run must end with
                 // IDCANCEL.
                 sheet_->PostMessage(WM_APP_CLOSE_DIALOGS);
             }},
            IDCANCEL);
        // After the close the page no longer holds the method dialog, has not marked the method as
        // edited, and keeps the stored user name.
        EXPECT_EQ(sheet_->authenticationPage.*c.slot, nullptr);
        EXPECT_FALSE(sheet_->authenticationPage.*c.edited);
        EXPECT_EQ(sheet_->authenticationPage.username, c.storedUsername);
        Close();
    }
}

}  // namespace
}  // namespace cardtest
