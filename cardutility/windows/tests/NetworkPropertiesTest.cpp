// The network properties sheet and its Association page on the vendor stand-in:
// what the lists offer per network and adapter, the profile writes of OK, stored
// profiles reopened, and the close chain.
#include <ModalDriver.h>
#include <TarnuResourceIds.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "CardUtilityMessages.h"
#include "NetworkPropertiesFixture.h"

namespace cardtest {
namespace {

using Step = zwtest::ModalDriver::Step;

// Expected texts are loaded by resource id rather than written out, so the checks use the same
// string ids as the dialogs.
std::string Text(UINT id) { return zwf::LoadString(id); }

// Keeps the order of the ids.
std::vector<std::string> Texts(std::initializer_list<UINT> ids) {
    std::vector<std::string> texts;
    for (UINT id : ids) texts.push_back(Text(id));
    return texts;
}

// Fills the IDS_CHANNEL_FORMAT string with the channel and its frequency in kHz. ChannelText(1,
// 2412000) is the item the page shows for channel 1. A result longer than the 128-byte buffer is
// cut short by snprintf.
std::string ChannelText(int channel, int frequencyKhz) {
    char text[128] = "";
    std::snprintf(text, sizeof text, Text(IDS_CHANNEL_FORMAT).c_str(), channel, frequencyKhz);
    return text;
}

// What the Association page shows when it opens.
struct Shown {
    // Selected item texts, with an empty string when nothing is selected.
    std::string authentication;
    std::string encryption;
    std::vector<std::string> encryptionItems;
    // The check state of the ad hoc box: 1 for checked, 0 for unchecked.
    int adHoc = 0;
    std::string channel;
    // How many channel items are listed. It is 0 when the adapter's channel list could not be
    // read.
    size_t channelCount = 0;
    bool channelEnabled = false;
    bool ssidEnabled = false;
    bool authenticationProperties = false;
    bool encryptionProperties = false;
    // The number of tabs on the sheet, which is 2 when the Authentication page is there and 1 when
    // it is not.
    int pages = 0;
};

// Reads from the page currently shown, so the Association page must be on top. Only pages is taken
// from the sheet's tab control rather than from the page.
Shown Read(zwtest::ModalWindow& sheet) {
    zwtest::ModalWindow page = sheet.CurrentPage();
    const HWND p = page.Handle();
    Shown shown;
    shown.authentication = ComboSelection(p, IDC_ASSOC_AUTHENTICATION);
    shown.encryption = ComboSelection(p, IDC_ASSOC_ENCRYPTION);
    shown.encryptionItems = ComboItems(p, IDC_ASSOC_ENCRYPTION);
    shown.adHoc = page.GetCheck(IDC_ASSOC_AD_HOC);
    shown.channel = ComboSelection(p, IDC_ASSOC_CHANNEL);
    shown.channelCount = ComboItems(p, IDC_ASSOC_CHANNEL).size();
    shown.channelEnabled = page.IsEnabled(IDC_ASSOC_CHANNEL);
    shown.ssidEnabled = page.IsEnabled(IDC_ASSOC_SSID);
    shown.authenticationProperties = page.IsEnabled(IDC_ASSOC_AUTH_PROPERTIES);
    shown.encryptionProperties = page.IsEnabled(IDC_ASSOC_ENCRYPTION_PROPERTIES);
    shown.pages = TabCtrl_GetItemCount(PropSheet_GetTabControl(sheet.Handle()));
    return shown;
}

// Selects the item with this text, as a person does.
void Choose(zwtest::ModalWindow& sheet, int list, const std::string& text) {
    // When the text is missing, ASSERT_GE reports it and returns only from Choose, and the calling
    // step goes on.
    zwtest::ModalWindow page = sheet.CurrentPage();
    const int index = ComboIndex(page.Handle(), list, text);
    ASSERT_GE(index, 0) << text;
    page.SelectComboItem(list, index);
}

// The Properties buttons are children of the page, not of the sheet, so the press goes to the
// current page.
void PressOnPage(zwtest::ModalWindow& sheet, int id) { sheet.CurrentPage().Press(id); }

class NetworkPropertiesTest : public NetworkPropertiesFixture {
protected:
    // Opens the sheet, reads the page and cancels.
    Shown OpenAndRead(CWirelessNetworkPropertiesDialog& sheet) {
        Shown shown;
        zwtest::ModalDriver driver;
        driver.Then([&](zwtest::ModalWindow& w) {
            shown = Read(w);
            w.Press(IDCANCEL);
        });
        EXPECT_EQ(sheet.DoModal(), IDCANCEL);
        EXPECT_EQ(driver.UnexpectedWindows(), 0);
        return shown;
    }

    // Runs the steps on the sheet and its dialogs; on IDOK saves like the opener does.
    INT_PTR RunAndSave(CWirelessNetworkPropertiesDialog& sheet, CWrapProfile& profile,
                       const std::vector<Step>& steps) {
        zwtest::ModalDriver driver;
        for (const Step& step : steps) driver.Then(step);
        const INT_PTR result = sheet.DoModal();
        EXPECT_EQ(driver.UnexpectedWindows(), 0);
        EXPECT_TRUE(driver.AllStepsRun());
        if (result == IDOK) {
            sheet.SetProfile(&profile);
            MarkJournal();
            EXPECT_TRUE(sheet.SaveToProfile());
            EXPECT_EQ(profile.SaveProfile(), 0);
        }
        return result;
    }
};

// Each case fixes the network in range, the adapter's encryption level, any fault and the SSID the
// sheet opens for. It then checks the selected items and the encryption list, the ad hoc box, the
// channel list, and which controls are enabled.
TEST_F(NetworkPropertiesTest, ListsFollowTheNetworkAndTheAdapter) {
    struct Case {
        const char* name;
        int highestEncryption;
        std::string sections;
        std::string faults;
        std::string ssid;
        UINT authentication;
        UINT encryption;
        std::vector<UINT> encryptionItems;
        int adHoc;
        std::string channel;
    };
    // Every case that is not ad hoc still expects channel 1 selected, the first of the channels 1,
    // 6 and 11 that WriteWorld gives the adapter.
    const std::string channel1 = ChannelText(1, 2412000);
    // The encryption list depends on the authentication and on the adapter. Open gives WEP then
    // Disabled, the WPA kinds give WEP, TKIP and AES, and the case with encryption level 4 drops
    // AES. "not in range" names an SSID the scan does not have, and it opens with the same
    // defaults as a new network.
    const Case cases[] = {
        {"privacy off", 6, Network("Cafe", "Security=open\n"), "", "Cafe", IDS_AUTH_OPEN,
         IDS_ENCRYPTION_DISABLED, {IDS_ENCRYPTION_WEP, IDS_ENCRYPTION_DISABLED}, 0, channel1},
        {"privacy on", 6, Network("Home", "Security=wep\nKey=1234567890\n"), "", "Home", IDS_AUTH_OPEN,
         IDS_ENCRYPTION_WEP, {IDS_ENCRYPTION_WEP, IDS_ENCRYPTION_DISABLED}, 0, channel1},
        {"WPA-PSK with TKIP", 6, Network("Office", std::string("Security=wpa-psk\n") + kWpaPskTkipElement), "",
         "Office", IDS_AUTH_WPA_PSK, IDS_ENCRYPTION_TKIP,
         {IDS_ENCRYPTION_WEP, IDS_ENCRYPTION_TKIP, IDS_ENCRYPTION_AES}, 0, channel1},
        {"adapter without AES", 4, Network("Office", std::string("Security=wpa-psk\n") + kWpaPskTkipElement), "",
         "Office", IDS_AUTH_WPA_PSK, IDS_ENCRYPTION_TKIP, {IDS_ENCRYPTION_WEP, IDS_ENCRYPTION_TKIP}, 0, channel1},
        // The scan tells no AES; a new network opens on WEP.
        {"WPA-PSK with AES", 6, Network("New", std::string("Security=wpa-psk\n") + kWpaPskAesElement), "", "New",
         IDS_AUTH_WPA_PSK, IDS_ENCRYPTION_WEP, {IDS_ENCRYPTION_WEP, IDS_ENCRYPTION_TKIP, IDS_ENCRYPTION_AES}, 0,
         channel1},
        {"WPA with TKIP", 6, Network("Corp", std::string("Security=wpa\n") + kWpaTkipElement), "", "Corp",
         IDS_AUTH_WPA, IDS_ENCRYPTION_TKIP, {IDS_ENCRYPTION_WEP, IDS_ENCRYPTION_TKIP, IDS_ENCRYPTION_AES}, 0,
         channel1},
        {"ad hoc on channel 6", 6, Network("Party", "Mode=adhoc\nChannel=6\n"), "", "Party", IDS_AUTH_OPEN,
         IDS_ENCRYPTION_DISABLED, {IDS_ENCRYPTION_WEP, IDS_ENCRYPTION_DISABLED}, 1, ChannelText(6, 2437000)},
        {"ad hoc, channel list unreadable",
         6, Network("Party", "Mode=adhoc\nChannel=6\n"), "CWrapDriverInterface::GetChannelList=0x80004005\n",
         "Party", IDS_AUTH_OPEN, IDS_ENCRYPTION_DISABLED, {IDS_ENCRYPTION_WEP, IDS_ENCRYPTION_DISABLED}, 1, ""},
        {"not in range", 6, Network("Cafe", "Security=wep\n"), "", "Elsewhere", IDS_AUTH_OPEN,
         IDS_ENCRYPTION_DISABLED, {IDS_ENCRYPTION_WEP, IDS_ENCRYPTION_DISABLED}, 0, channel1},
        // Added by hand: a hidden network (no name) in range must not decide anything.
        {"new network beside a hidden one",
         6, Network("", std::string("Security=wpa-psk\nMode=adhoc\n") + kWpaPskTkipElement), "", "",
         IDS_AUTH_OPEN, IDS_ENCRYPTION_DISABLED, {IDS_ENCRYPTION_WEP, IDS_ENCRYPTION_DISABLED}, 0, channel1},
    };
    // Each case builds its own adapter and sheet instead of using the fixture's, so every case
    // attaches to the world it has just written.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteWorld(c.sections, c.highestEncryption, "", c.faults);
        AttachedAdapter adapter;
        ASSERT_TRUE(adapter.Attach());
        int fetched = 0;
        ASSERT_EQ(adapter.association.GetDriverScanList(&fetched), 0);
        CWirelessNetworkPropertiesDialog sheet(IDS_NETWORK_PROPERTIES, nullptr, 0);
        sheet.SetAdapterBinding(&adapter.binding);
        sheet.associationPage.ssid = c.ssid;
        sheet.associationPage.ssidLocked = !c.ssid.empty();
        const Shown shown = OpenAndRead(sheet);
        EXPECT_EQ(shown.authentication, Text(c.authentication));
        EXPECT_EQ(shown.encryption, Text(c.encryption));
        std::vector<std::string> items;
        for (UINT id : c.encryptionItems) items.push_back(Text(id));
        EXPECT_EQ(shown.encryptionItems, items);
        EXPECT_EQ(shown.adHoc, c.adHoc);
        EXPECT_EQ(shown.channel, c.channel);
        // Three items come from the adapter's channels 1, 6 and 11. The GetChannelList fault
        // leaves the list empty, which a case marks with an empty channel.
        EXPECT_EQ(shown.channelCount, c.channel.empty() ? 0u : 3u);
        // The channel list is enabled only for ad hoc, and the SSID box only for a new network
        // with an empty SSID.
        EXPECT_EQ(shown.channelEnabled, c.adHoc == 1);
        EXPECT_EQ(shown.ssidEnabled, c.ssid.empty());
        const bool wpaPsk = c.authentication == IDS_AUTH_WPA_PSK;
        // The authentication Properties button goes with WPA-PSK. The encryption Properties button
        // goes with WEP, but only when the authentication is not WPA-PSK.
        EXPECT_EQ(shown.authenticationProperties, wpaPsk);
        EXPECT_EQ(shown.encryptionProperties, !wpaPsk && c.encryption == IDS_ENCRYPTION_WEP);
        // After the sheet opens, the Authentication page's copies of the association choices must
        // equal the Association page's own values.
        EXPECT_EQ(sheet.authenticationPage.associationAuth, sheet.associationPage.authentication);
        EXPECT_EQ(sheet.authenticationPage.associationEncryption, sheet.associationPage.encryption);
    }
}

// Each step reads the page as the previous choice left it and then makes the next choice. The
// chain Open, Shared, WPA-PSK, Open shows how each change rebuilds the encryption list and which
// item stays selected.
TEST_F(NetworkPropertiesTest, AuthenticationChoiceRearrangesTheEncryptionList) {
    WriteWorld(Network("Cafe", "Security=open\n"));
    Attach();
    auto sheet = MakeSheet("Cafe");
    std::vector<Shown> seen;
    zwtest::ModalDriver driver;
    driver.Then([&](zwtest::ModalWindow& w) { Choose(w, IDC_ASSOC_AUTHENTICATION, Text(IDS_AUTH_SHARED)); })
        .Then([&](zwtest::ModalWindow& w) {
            seen.push_back(Read(w));
            Choose(w, IDC_ASSOC_AUTHENTICATION, Text(IDS_AUTH_WPA_PSK));
        })
        .Then([&](zwtest::ModalWindow& w) {
            seen.push_back(Read(w));
            Choose(w, IDC_ASSOC_AUTHENTICATION, Text(IDS_AUTH_OPEN));
        })
        .Then([&](zwtest::ModalWindow& w) {
            seen.push_back(Read(w));
            w.Press(IDCANCEL);
        });
    EXPECT_EQ(sheet->DoModal(), IDCANCEL);
    // Checked first so that the indexing below never runs on fewer than three reads.
    ASSERT_EQ(seen.size(), 3u);
    // Shared from Open: "Disabled" moved to the end, "WEP" selected.
    EXPECT_EQ(seen[0].encryptionItems, Texts({IDS_ENCRYPTION_WEP, IDS_ENCRYPTION_DISABLED}));
    EXPECT_EQ(seen[0].encryption, Text(IDS_ENCRYPTION_WEP));
    EXPECT_TRUE(seen[0].encryptionProperties);
    // WPA-PSK: no "Disabled"; the encryption Properties off even with WEP selected.
    EXPECT_EQ(seen[1].encryptionItems, Texts({IDS_ENCRYPTION_WEP, IDS_ENCRYPTION_TKIP, IDS_ENCRYPTION_AES}));
    EXPECT_EQ(seen[1].encryption, Text(IDS_ENCRYPTION_WEP));
    EXPECT_FALSE(seen[1].encryptionProperties);
    EXPECT_TRUE(seen[1].authenticationProperties);
    // Open after WPA-PSK: "TKIP" and "AES" gone (a profile cannot store AES without WPA), "WEP" selected.
    EXPECT_EQ(seen[2].encryptionItems, Texts({IDS_ENCRYPTION_WEP, IDS_ENCRYPTION_DISABLED}));
    EXPECT_EQ(seen[2].encryption, Text(IDS_ENCRYPTION_WEP));
}

// The case names give the rule: two pages when the supplicant reports it is enabled, one when it
// reports disabled, and a failed query counts as enabled. In every case the caption is the network
// properties title and the Apply button is hidden.
TEST_F(NetworkPropertiesTest, AuthenticationPageFollowsTheSupplicant) {
    struct Case {
        const char* name;
        std::string adapterLines;
        std::string faults;
        int pages;
    };
    const Case cases[] = {
        {"enabled", "SupplicantEnabled=1\n", "", 2},
        {"disabled", "SupplicantEnabled=0\n", "", 1},
        {"query fails", "SupplicantEnabled=0\n", "CWrapAuthentication::GetIsMHSupplicantEnabled=0x80004005\n", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteWorld("", 6, c.adapterLines, c.faults);
        AttachedAdapter adapter;
        ASSERT_TRUE(adapter.Attach());
        CWirelessNetworkPropertiesDialog sheet(IDS_NETWORK_PROPERTIES, nullptr, 0);
        sheet.SetAdapterBinding(&adapter.binding);
        std::string caption;
        // Starts as true, so the check fails if the step never ran.
        bool applyShown = true;
        zwtest::ModalDriver driver;
        driver.Then([&](zwtest::ModalWindow& w) {
            caption = w.Caption();
            applyShown = w.IsVisible(ID_APPLY_NOW);
            EXPECT_EQ(Read(w).pages, c.pages);
            w.Press(IDCANCEL);
        });
        EXPECT_EQ(sheet.DoModal(), IDCANCEL);
        // After DoModal the sheet's own page count must match the tabs that were read while it was
        // open.
        EXPECT_EQ(sheet.GetPageCount(), c.pages);
        EXPECT_EQ(caption, Text(IDS_NETWORK_PROPERTIES));
        EXPECT_FALSE(applyShown);
    }
}

// The setters every save starts with, for an infrastructure network.
std::vector<std::string> Start(const std::string& ssid) {
    return {"SetSSID(\"" + ssid + "\")", "SetTxRate(0)", "SetAllowMixedCells(0)", "SetNetworkType(1)",
            "SetEnableWPA(0)"};
}

// first is taken by value and extended, so the caller's vector is left as it was.
std::vector<std::string> Join(std::vector<std::string> first, const std::vector<std::string>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

// Each case saves through the sheet and compares the setters written, in order. It then binds the
// stored profile again in a second sheet and checks which authentication and encryption that sheet
// shows.
TEST_F(NetworkPropertiesTest, OkWritesTheSettersInOrderAndTheProfileReopensAsStored) {
    const std::string wepNetwork = Network("HomeWEP", "Security=wep\nKey=1234567890\n");
    const std::string wpaNetwork = Network("Office", std::string("Security=wpa-psk\n") + kWpaPskTkipElement);
    const Step ok = [](zwtest::ModalWindow& w) { w.Press(IDOK); };
    struct Case {
        const char* name;
        std::string network;
        std::string ssid;
        std::vector<Step> steps;
        std::vector<std::string> writes;
        UINT reopenedAuthentication;
        UINT reopenedEncryption;
    };
    const Case cases[] = {
        {"open",
         Network("Cafe", "Security=open\n"),
         "Cafe",
         {ok},
         Join(Start("Cafe"), {"SetAuthenticationMode(0)", "SetEnableTKIP(0)", "SetEnableAES(0)", "SetWEPLevel(0)",
                              "SetAuthenticationType(0)"}),
         IDS_AUTH_OPEN,
         IDS_ENCRYPTION_DISABLED},
        {"shared",
         wepNetwork,
         "HomeWEP",
         {[](zwtest::ModalWindow& w) { Choose(w, IDC_ASSOC_AUTHENTICATION, Text(IDS_AUTH_SHARED)); }, ok},
         Join(Start("HomeWEP"),
              {"SetAuthenticationMode(1)", "SetEnableTKIP(0)", "SetEnableAES(0)", "SetAuthenticationType(1)"}),
         IDS_AUTH_SHARED,
         IDS_ENCRYPTION_WEP},
        {"WEP with typed keys",
         wepNetwork,
         "HomeWEP",
         {[](zwtest::ModalWindow& w) { PressOnPage(w, IDC_ASSOC_ENCRYPTION_PROPERTIES); },
          [](zwtest::ModalWindow& keys) {
              // A 10-character key is written with form 0 and a 13-character key with form 3. With
              // the first key set, the save writes level 2 and default key id 0.
              keys.SetText(IDC_WEP_KEYS_KEY1, "1234567890");
              keys.SetText(IDC_WEP_KEYS_KEY2, "thirteen char");
              keys.Press(IDOK);
          },
          ok},
         Join(Start("HomeWEP"),
              {"SetAuthenticationMode(0)", "SetEnableTKIP(0)", "SetEnableAES(0)", "SetAuthenticationType(1)",
               "SetWEPLevel(2)", "SetDefaultKeyId(0)", "SetWEPKey(0, <secret:10>, 0, 1, &)",
               "SetWEPKey(1, <secret:13>, 3, 0, &)"}),
         IDS_AUTH_OPEN,
         IDS_ENCRYPTION_WEP},
        {"WEP with a pass phrase",
         wepNetwork,
         "HomeWEP",
         {[](zwtest::ModalWindow& w) { PressOnPage(w, IDC_ASSOC_ENCRYPTION_PROPERTIES); },
          [](zwtest::ModalWindow& keys) {
              // The boxes are set through their check states first, then the pass-phrase button is
              // pressed so the dialog reacts to the change of mode. Index "2" is written as
              // SetDefaultKeyId(1).
              keys.SetCheck(IDC_WEP_KEYS_MANUAL, BST_UNCHECKED);
              keys.SetCheck(IDC_WEP_KEYS_PASS_PHRASE_MODE, BST_CHECKED);
              keys.SetText(IDC_WEP_KEYS_PASS_PHRASE, "thirteen char");
              keys.SetText(IDC_WEP_KEYS_INDEX, "2");
              keys.Press(IDC_WEP_KEYS_PASS_PHRASE_MODE);
              keys.Press(IDOK);
          },
          ok},
         Join(Start("HomeWEP"), {"SetAuthenticationMode(0)", "SetEnableTKIP(0)", "SetEnableAES(0)",
                                 "SetAuthenticationType(1)", "SetWEPLevel(6)", "SetDefaultKeyId(1)",
                                 "SetPassphrase(<secret:13>, 3, 1, &)"}),
         IDS_AUTH_OPEN,
         IDS_ENCRYPTION_WEP},
        {"WPA-PSK with TKIP",
         wpaNetwork,
         "Office",
         {[](zwtest::ModalWindow& w) { PressOnPage(w, IDC_ASSOC_AUTH_PROPERTIES); },
          [](zwtest::ModalWindow& psk) {
              // The typed pre-shared key is written by SetWPAPSK right after the Start setters,
              // ahead of the type and the ciphers.
              psk.SetText(IDC_WPA_PSK_KEY, "office-secret");
              psk.Press(IDOK);
          },
          ok},
         Join(Start("Office"), {"SetWPAPSK(<secret:13>)", "SetAuthenticationType(7)", "SetEnableTKIP(1)",
                                "SetEnableAES(0)"}),
         IDS_AUTH_WPA_PSK,
         IDS_ENCRYPTION_TKIP},
        {"WPA-PSK with AES",
         wpaNetwork,
         "Office",
         {[](zwtest::ModalWindow& w) {
              // AES is chosen before the key dialog opens, so the save writes TKIP off and AES on.
              Choose(w, IDC_ASSOC_ENCRYPTION, Text(IDS_ENCRYPTION_AES));
              PressOnPage(w, IDC_ASSOC_AUTH_PROPERTIES);
          },
          [](zwtest::ModalWindow& psk) {
              psk.SetText(IDC_WPA_PSK_KEY, "office-secret");
              psk.Press(IDOK);
          },
          ok},
         Join(Start("Office"), {"SetWPAPSK(<secret:13>)", "SetAuthenticationType(7)", "SetEnableTKIP(0)",
                                "SetEnableAES(1)"}),
         IDS_AUTH_WPA_PSK,
         IDS_ENCRYPTION_AES},
        // 802.1X switched on first stays on, and written, when ad hoc disables its box.
        {"ad hoc by a click, mixed cells allowed",
         wepNetwork,
         "HomeWEP",
         {[](zwtest::ModalWindow& w) { w.SelectPage(1); },
          [](zwtest::ModalWindow& w) { PressOnPage(w, IDC_AUTH_ENABLE_8021X); },
          [](zwtest::ModalWindow& w) { w.SelectPage(0); },
          [](zwtest::ModalWindow& w) {
              // SetCheck only changes the box's state, and the press makes the page react to ad
              // hoc, which disables the 802.1X box. Mixed cells is only checked, and the save
              // still reads it as SetAllowMixedCells(1). The save writes network type 0 with
              // channel 1's frequency, then the WEP type 1, followed by type 5 from the 802.1X
              // switch made earlier.
              zwtest::ModalWindow page = w.CurrentPage();
              page.SetCheck(IDC_ASSOC_AD_HOC, BST_CHECKED);
              page.Press(IDC_ASSOC_AD_HOC);
              page.SetCheck(IDC_ASSOC_ALLOW_MIXED_CELLS, BST_CHECKED);
          },
          ok},
         {"SetSSID(\"HomeWEP\")", "SetTxRate(0)", "SetAllowMixedCells(1)", "SetNetworkType(0)", "SetDSFreq(2412000)",
          "SetEnableWPA(0)", "SetAuthenticationMode(0)", "SetEnableTKIP(0)", "SetEnableAES(0)",
          "SetAuthenticationType(1)", "SetAuthenticationType(5)"},
         IDS_AUTH_OPEN,
         IDS_ENCRYPTION_WEP},
    };
    // Cases do not clear the registry between runs. Each binds a profile named after its case, so
    // the saves never share a stored profile.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteWorld(c.network);
        AttachedAdapter adapter;
        ASSERT_TRUE(adapter.Attach());
        int fetched = 0;
        ASSERT_EQ(adapter.association.GetDriverScanList(&fetched), 0);
        CWrapProfile profile;
        BindProfile(c.name, profile);
        CWirelessNetworkPropertiesDialog sheet(IDS_NETWORK_PROPERTIES, nullptr, 0);
        sheet.SetAdapterBinding(&adapter.binding);
        sheet.associationPage.ssid = c.ssid;
        sheet.associationPage.ssidLocked = true;
        ASSERT_EQ(RunAndSave(sheet, profile, c.steps), IDOK);
        EXPECT_EQ(ProfileWritesSinceMark(), c.writes);

        // A second profile object is bound by name, so it reads what SaveProfile stored rather
        // than the object the save used.
        CWrapProfile stored;
        BindProfile(c.name, stored);
        CWirelessNetworkPropertiesDialog reopened(IDS_NETWORK_PROPERTIES, nullptr, 0);
        reopened.SetAdapterBinding(&adapter.binding);
        reopened.associationPage.ssid = c.ssid;
        reopened.associationPage.ssidLocked = true;
        // The reopened sheet takes its choices from the stored profile, and those are what the
        // expected reopened texts check.
        ShowStored(reopened, stored);
        const Shown shown = OpenAndRead(reopened);
        EXPECT_EQ(shown.authentication, Text(c.reopenedAuthentication));
        EXPECT_EQ(shown.encryption, Text(c.reopenedEncryption));
    }
}

// Stored keys are shown in the key dialogs, and after OK only the keys the user changed are
// written again. A key left as it was stored gets no SetWEPKey or SetWPAPSK call.
TEST_F(NetworkPropertiesTest, StoredKeysAreShownAndOnlyChangedOnesWrittenAgain) {
    const std::string wepProfile = "[Profile:5]\nSSID=HomeWEP\nAuthenticationType=1\nAuthenticationMode=1\n"
                                   "WEPKey0=1234567890\nWEPKeyType0=0\nWEPLevel=2\n";
    const std::vector<std::string> wepWrites = {"SetAuthenticationMode(1)", "SetEnableTKIP(0)", "SetEnableAES(0)",
                                                "SetAuthenticationType(1)", "SetWEPLevel(2)", "SetDefaultKeyId(0)"};
    struct Case {
        const char* name;
        std::string profile;
        std::string ssid;
        int button;
        Step dialog;
        std::vector<std::string> writes;
    };
    const Case cases[] = {
        // A stored default key id outside 0 to 3 opens the keys dialog on key 1.
        {"WEP key shown and left", wepProfile + "DefaultKeyId=7\n", "HomeWEP", IDC_ASSOC_ENCRYPTION_PROPERTIES,
         [](zwtest::ModalWindow& keys) {
             EXPECT_EQ(keys.GetText(IDC_WEP_KEYS_KEY1), "1234567890");
             // Key fields must hide their text even when it was loaded from the store.
             EXPECT_TRUE(IsMasked(keys.Handle(), IDC_WEP_KEYS_KEY1));
             EXPECT_EQ(keys.GetText(IDC_WEP_KEYS_INDEX), "1");
             keys.Press(IDOK);
         },
         Join(Start("HomeWEP"), wepWrites)},
        {"two WEP keys, the second changed", wepProfile + "WEPKey1=abcde\nWEPKeyType1=1\n", "HomeWEP",
         IDC_ASSOC_ENCRYPTION_PROPERTIES,
         [](zwtest::ModalWindow& keys) {
             // Only the second key changes, so only SetWEPKey(1, ...) is added, and the first key
             // keeps its stored value without being written.
             EXPECT_EQ(keys.GetText(IDC_WEP_KEYS_KEY2), "abcde");
             keys.SetText(IDC_WEP_KEYS_KEY2, "fghij");
             keys.Press(IDOK);
         },
         Join(Join(Start("HomeWEP"), wepWrites), {"SetWEPKey(1, <secret:5>, 1, 0, &)"})},
        {"pre-shared key shown and left",
         "[Profile:5]\nSSID=OfficeWPA\nAuthenticationType=7\nWPAPSK=office-secret\nEnableTKIP=1\n", "OfficeWPA",
         IDC_ASSOC_AUTH_PROPERTIES,
         [](zwtest::ModalWindow& psk) {
             EXPECT_EQ(psk.GetText(IDC_WPA_PSK_KEY), "office-secret");
             EXPECT_TRUE(IsMasked(psk.Handle(), IDC_WPA_PSK_KEY));
             psk.Press(IDOK);
         },
         Join(Start("OfficeWPA"), {"SetAuthenticationType(7)", "SetEnableTKIP(1)", "SetEnableAES(0)"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the registry for each case, so profile "5" starts only from this case's world.
        zwtest::DeleteRegTree(HKEY_LOCAL_MACHINE, "SOFTWARE\\TarnuApi");
        WriteWorld(c.profile);
        AttachedAdapter adapter;
        ASSERT_TRUE(adapter.Attach());
        CWrapProfile profile;
        BindProfile("5", profile);
        auto sheet = MakeSheet(c.ssid, &adapter.binding);
        ShowStored(*sheet, profile);
        // Copied out of the case so the first step's lambda can capture it by value. The steps
        // are: the button opens the case's key dialog, the case's step checks it and confirms, and
        // the last step presses OK on the sheet.
        const int button = c.button;
        ASSERT_EQ(RunAndSave(*sheet, profile,
                             {[button](zwtest::ModalWindow& w) { PressOnPage(w, button); }, c.dialog,
                              [](zwtest::ModalWindow& w) { w.Press(IDOK); }}),
                  IDOK);
        EXPECT_EQ(ProfileWritesSinceMark(), c.writes);
    }
}

// When the keys dialog never opens, the save writes no WEP level, default key or key setters, so
// the stored key stays as it was.
TEST_F(NetworkPropertiesTest, StoredWepNetworkSavedWithoutTheKeysDialogKeepsItsKeys) {
    WriteWorld("[Profile:5]\nSSID=HomeWEP\nAuthenticationType=1\nAuthenticationMode=0\n"
                       "WEPKey0=1234567890\nWEPLevel=2\n");
    Attach();
    CWrapProfile profile;
    BindProfile("5", profile);
    auto sheet = MakeSheet("HomeWEP");
    ShowStored(*sheet, profile);
    ASSERT_EQ(RunAndSave(*sheet, profile, {[](zwtest::ModalWindow& w) { w.Press(IDOK); }}), IDOK);
    EXPECT_EQ(ProfileWritesSinceMark(), Join(Start("HomeWEP"), {"SetAuthenticationMode(0)", "SetEnableTKIP(0)",
                                                                "SetEnableAES(0)", "SetAuthenticationType(1)"}));
}

// The demo starts with profiles the user set up before: OK on their properties,
// with nothing touched, leaves each as it was stored.
TEST_F(NetworkPropertiesTest, DemoWorldProfilesReopenUnchanged) {
    // The demo world file must sit next to the test executable. Opening it in binary mode keeps
    // its bytes unchanged, and an empty read stops the test before anything runs.
    std::ifstream demo(zwtest::ExeDirectory() + "\\TarnuDemoWorld.ini", std::ios::binary);
    std::ostringstream demoWorld;
    demoWorld << demo.rdbuf();
    ASSERT_FALSE(demoWorld.str().empty());
    world_.Write(demoWorld.str());
    Attach();

    CWrapProfiles profiles;
    int count = 0;
    ASSERT_EQ(profiles.Count(&count), 0);
    ASSERT_GT(count, 0);
    for (int i = 0; i < count; ++i) {
        CWrapProfile profile;
        ASSERT_EQ(profiles.Item(i, &profile), 0);
        char name[256] = "";
        char ssid[64] = "";
        ASSERT_EQ(profile.GetProfileName(name, sizeof name), 0);
        ASSERT_EQ(profile.GetSSID(ssid, sizeof ssid), 0);
        SCOPED_TRACE(ssid);
        // A snapshot of every stored property, taken before the sheet runs, to compare with after
        // the save.
        const std::map<std::string, std::string> before = StoredProfile(name);

        auto sheet = MakeSheet(ssid);
        ShowStored(*sheet, profile);
        // The Authentication page is loaded from the profile explicitly, as the sheet's opener
        // would do.
        sheet->authenticationPage.LoadFromProfile();
        ASSERT_EQ(RunAndSave(*sheet, profile, {[](zwtest::ModalWindow& w) { w.Press(IDOK); }}), IDOK);
        EXPECT_EQ(StoredProfile(name), before);
    }
}

// OK on the sheet of a stored profile, with nothing changed, leaves the whole stored
// profile as it was, also where this adapter cannot show what is stored.
TEST_F(NetworkPropertiesTest, UnchangedOkLeavesEveryStoredProfileAsItWas) {
    // Each stored profile is saved with OK and nothing touched, then compared property by property
    // with a snapshot. This is done once with only the Association page shown, and once after the
    // Authentication page has been shown too. Several cases hold values the page cannot show, such
    // as a channel the adapter does not list, AES on an adapter without it, or mode 2.
    const std::string peap = "AuthenticationType=5\nUsername=alice\nTunneledUsername=inner\n"
                             "TunneledPassword=inner-secret\nTunneledAuthenticationType=2\nServerName=radius.example\n";
    const std::string leap = "AuthenticationType=3\nUsername=bob\nPassword=leap-secret\nEnableCCX=1\n"
                             "EnableRogueAPDetection=1\nAllowRetryAuthentication=1\nAuthenticationTimeout=500\n";
    const std::string keys = "WEPKey0=1234567890\nWEPKeyType0=0\nWEPKey2=abcdef0123\nWEPKeyType2=0\n"
                             "WEPLevel=2\nDefaultKeyId=2\n";
    const std::string psk = "AuthenticationType=7\nWPAPSK=office-secret\n";
    const std::string adHoc = "NetworkType=0\nDSFreq=2437000\n";
    struct Case {
        const char* name;
        std::string profile;
        int highestEncryption;
        std::string adapterLines;
    };
    const Case cases[] = {
        {"open", "AuthenticationType=0\nAuthenticationMode=0\n", 6, ""},
        // As the Wireless Networks page stores an open network it adds.
        {"open, added from the list",
         "AuthenticationType=0\nAuthenticationMode=2\nAuthenticationTimeout=30\nAllowSubdomain=1\n"
         "AllowIntermediateCA=1\n", 6, ""},
        {"open WEP with keys", "AuthenticationType=1\nAuthenticationMode=0\n" + keys, 6, ""},
        {"shared WEP, 128-bit key 4",
         "AuthenticationType=1\nAuthenticationMode=1\nWEPKey3=0123456789abcdef0123456789\nWEPKeyType3=2\n"
         "WEPLevel=6\nDefaultKeyId=3\n", 6, ""},
        {"WEP with mixed cells, a transmit rate and radio fields",
         "AuthenticationType=1\nAuthenticationMode=1\nAllowMixedCells=1\nTxRate=22\nBand=2\nDomainCode=16\n"
         "ProfileDesc=upstairs\n", 6, ""},
        {"WPA-PSK with TKIP", psk + "EnableTKIP=1\n", 6, ""},
        {"WPA-PSK with AES", psk + "EnableAES=1\n", 6, ""},
        {"WPA-PSK with AES, adapter without AES", psk + "EnableAES=1\nEnableTKIP=0\n", 4, ""},
        {"WPA-PSK with TKIP and AES", psk + "EnableTKIP=1\nEnableAES=1\n", 6, ""},
        {"WPA-PSK without a cipher", psk, 6, ""},
        // A WPA flag beside a type that names no EAP method.
        {"WPA-PSK with the WPA flag", psk + "EnableWPA=1\nEnableTKIP=1\n", 6, ""},
        {"WPA flag with the WEP type, shared", "EnableWPA=1\nAuthenticationType=1\nAuthenticationMode=1\n", 6, ""},
        {"WPA flag with TKIP and no type", "EnableWPA=1\nEnableTKIP=1\nAuthenticationType=0\n", 6, ""},
        {"WPA with TKIP and PEAP", "EnableWPA=1\nEnableTKIP=1\n" + peap, 6, ""},
        {"WPA with AES and TLS, adapter without AES",
         "EnableWPA=1\nEnableAES=1\nAuthenticationType=6\nUseClientCertificate=1\nUsername=frank\n"
         "ClientCertificateHash=" + std::string(40, '7') + "\n",
         4, ""},
        {"WPA without a cipher, LEAP", "EnableWPA=1\nAuthenticationMode=0\n" + leap, 6, ""},
        {"LEAP", "AuthenticationMode=0\n" + leap, 6, ""},
        {"MD5 Challenge, shared", "AuthenticationType=2\nAuthenticationMode=1\nUsername=carol\nPassword=md5-secret\n", 6, ""},
        {"TTLS", "AuthenticationType=4\nTunneledAuthenticationType=3\nUsername=gina\n", 6, ""},
        {"PEAP, supplicant disabled", peap, 6, "SupplicantEnabled=0\n"},
        {"ad hoc, open", adHoc + "AuthenticationType=0\n", 6, ""},
        {"ad hoc, WEP with keys", adHoc + "AuthenticationType=1\nAuthenticationMode=1\n" + keys, 6, ""},
        {"ad hoc with PEAP", adHoc + peap, 6, ""},
        {"ad hoc on a channel the adapter does not list", "NetworkType=0\nDSFreq=2472000\nAuthenticationType=0\n", 6, ""},
    };
    for (const Case& c : cases) {
        // When visit is true, two steps select page 1 and then page 0 before OK, so the
        // Authentication page has been shown before the save.
        for (bool visit : {false, true}) {
            if (visit && !c.adapterLines.empty()) continue;  // no Authentication page to visit
            SCOPED_TRACE(std::string(c.name) + (visit ? ", both pages shown" : ""));
            zwtest::DeleteRegTree(HKEY_LOCAL_MACHINE, "SOFTWARE\\TarnuApi");
            // A world that differs from the last one is loaded again, and seeds the store again.
            WriteWorld("; " + std::string(c.name) + (visit ? " visited" : "") + "\n[Profile:1]\nSSID=Stored\n" +
                           c.profile,
                       c.highestEncryption, c.adapterLines);
            AttachedAdapter adapter;
            ASSERT_TRUE(adapter.Attach());
            CWrapProfile profile;
            BindProfile("1", profile);
            // The snapshot must not be empty, or the comparison after the save could pass with
            // nothing stored.
            const std::map<std::string, std::string> before = StoredProfile("1");
            ASSERT_FALSE(before.empty());
            auto sheet = MakeSheet("Stored", &adapter.binding);
            ShowStored(*sheet, profile);
            sheet->authenticationPage.LoadFromProfile();
            std::vector<Step> steps;
            if (visit) {
                steps.push_back([](zwtest::ModalWindow& w) { w.SelectPage(1); });
                steps.push_back([](zwtest::ModalWindow& w) { w.SelectPage(0); });
            }
            steps.push_back([](zwtest::ModalWindow& w) { w.Press(IDOK); });
            ASSERT_EQ(RunAndSave(*sheet, profile, steps), IDOK);
            EXPECT_EQ(StoredProfile("1"), before);
        }
    }
}

// A stored value the page kept because it could not show it still gives way to the user's choice.
TEST_F(NetworkPropertiesTest, ChoiceReplacesAStoredValueThePageCouldNotShow) {
    struct Case {
        const char* name;
        std::string profile;
        int highestEncryption;
        std::vector<Step> change;  // then OK
        std::map<std::string, std::string> changed;  // the stored properties after OK
    };
    const Case cases[] = {
        {"mode 2, Shared chosen", "AuthenticationType=0\nAuthenticationMode=2\n", 6,
         {[](zwtest::ModalWindow& w) { Choose(w, IDC_ASSOC_AUTHENTICATION, Text(IDS_AUTH_SHARED)); }},
         {{"AuthenticationMode", "1"}, {"AuthenticationType", "1"}}},
        {"channel not listed, channel 11 chosen", "NetworkType=0\nDSFreq=2472000\nAuthenticationType=0\n", 6,
         {[](zwtest::ModalWindow& w) { Choose(w, IDC_ASSOC_CHANNEL, ChannelText(11, 2462000)); }},
         {{"DSFreq", "2462000"}}},
        {"AES not offered, TKIP chosen", "AuthenticationType=7\nEnableAES=1\n", 4,
         {[](zwtest::ModalWindow& w) { Choose(w, IDC_ASSOC_ENCRYPTION, Text(IDS_ENCRYPTION_TKIP)); }},
         {{"EnableTKIP", "1"}, {"EnableAES", ""}}},
        {"WPA flag beside WPA-PSK, WPA chosen", "AuthenticationType=7\nEnableWPA=1\nEnableTKIP=1\n", 6,
         {[](zwtest::ModalWindow& w) { Choose(w, IDC_ASSOC_AUTHENTICATION, Text(IDS_AUTH_WPA)); }},
         // The WPA list rules leave "AES" selected.
         {{"AuthenticationType", "5"}, {"EnableTKIP", ""}, {"EnableAES", "1"}}},
        {"WPA flag beside WPA-PSK, Open chosen", "AuthenticationType=7\nEnableWPA=1\nEnableTKIP=1\n", 6,
         {[](zwtest::ModalWindow& w) { Choose(w, IDC_ASSOC_AUTHENTICATION, Text(IDS_AUTH_OPEN)); }},
         {{"AuthenticationType", "1"}, {"EnableWPA", ""}, {"EnableTKIP", ""}}},
        {"WEP, 802.1X switched on", "AuthenticationType=1\nAuthenticationMode=1\n", 6,
         {[](zwtest::ModalWindow& w) { w.SelectPage(1); },
          [](zwtest::ModalWindow& w) { PressOnPage(w, IDC_AUTH_ENABLE_8021X); }},
         {{"AuthenticationType", "5"}}},
        {"WPA flag with the WEP type, TLS chosen", "EnableWPA=1\nAuthenticationType=1\nAuthenticationMode=1\n", 6,
         {[](zwtest::ModalWindow& w) { w.SelectPage(1); },
          [](zwtest::ModalWindow& w) { Choose(w, IDC_AUTH_EAP_TYPE, Text(IDS_EAP_TLS)); }},
         {{"AuthenticationType", "6"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zwtest::DeleteRegTree(HKEY_LOCAL_MACHINE, "SOFTWARE\\TarnuApi");
        // The case name goes in as an INI comment so each world's text is different.
        WriteWorld("; " + std::string(c.name) + "\n[Profile:1]\nSSID=Stored\n" + c.profile, c.highestEncryption);
        AttachedAdapter adapter;
        ASSERT_TRUE(adapter.Attach());
        CWrapProfile profile;
        BindProfile("1", profile);
        std::map<std::string, std::string> expected = StoredProfile("1");
        for (const auto& [property, value] : c.changed) {
            if (value.empty())
                expected.erase(property);
            else
                expected[property] = value;
        }
        auto sheet = MakeSheet("Stored", &adapter.binding);
        ShowStored(*sheet, profile);
        sheet->authenticationPage.LoadFromProfile();
        std::vector<Step> steps = c.change;
        steps.push_back([](zwtest::ModalWindow& w) { w.Press(IDOK); });
        ASSERT_EQ(RunAndSave(*sheet, profile, steps), IDOK);
        EXPECT_EQ(StoredProfile("1"), expected);
    }
}

// The stored profile asks for WPA without TKIP, and the sheet shows WPA with WEP selected.
TEST_F(NetworkPropertiesTest, StoredWpaWithoutTkipSavesTheEncryptionItShows) {
    // Mode 0 asks for "Disabled", which a WPA list does not offer: it shows "WEP".
    WriteWorld("[Profile:6]\nSSID=OldWPA\nEnableWPA=1\nEnableTKIP=0\nAuthenticationMode=0\n");
    Attach();
    CWrapProfile profile;
    BindProfile("6", profile);
    auto sheet = MakeSheet("OldWPA");
    ShowStored(*sheet, profile);
    sheet->authenticationPage.LoadFromProfile();
    Shown shown;
    ASSERT_EQ(RunAndSave(*sheet, profile, {[&](zwtest::ModalWindow& w) {
                             shown = Read(w);
                             w.Press(IDOK);
                         }}),
              IDOK);
    EXPECT_EQ(shown.authentication, Text(IDS_AUTH_WPA));
    EXPECT_EQ(shown.encryption, Text(IDS_ENCRYPTION_WEP));
    // The page keeps WEP as its encryption value, and the Authentication page's copy agrees with
    // it.
    EXPECT_EQ(sheet->associationPage.encryption, CAssociationPropertyPage::kWep);
    EXPECT_EQ(sheet->authenticationPage.associationEncryption, CAssociationPropertyPage::kWep);
    // Nothing changed: the Authentication page writes back the stored type, which names no method.
    EXPECT_EQ(ProfileWritesSinceMark(),
              Join(Start("OldWPA"), {"SetEnableWPA(1)", "SetEnableTKIP(0)", "SetEnableAES(0)",
                                     "SetAuthenticationType(1)", "SetAuthenticationType(0)"}));
}

// The library joins a WPA-PSK type to a WPA-PSK network, whatever WPA flag is stored beside it.
TEST_F(NetworkPropertiesTest, StoredWpaPskTypeWithTheWpaFlagOpensAsWpaPsk) {
    // Opened without any steps that change something, so only what the sheet shows is checked.
    WriteWorld("[Profile:7]\nSSID=Office\nAuthenticationType=7\nEnableWPA=1\nEnableTKIP=1\nWPAPSK=office-secret\n");
    Attach();
    CWrapProfile profile;
    BindProfile("7", profile);
    auto sheet = MakeSheet("Office");
    ShowStored(*sheet, profile);
    sheet->authenticationPage.LoadFromProfile();
    const Shown shown = OpenAndRead(*sheet);
    EXPECT_EQ(shown.authentication, Text(IDS_AUTH_WPA_PSK));
    EXPECT_EQ(shown.encryption, Text(IDS_ENCRYPTION_TKIP));
    // With WPA-PSK shown, the authentication Properties button is enabled to reach the stored
    // pre-shared key.
    EXPECT_TRUE(shown.authenticationProperties);
}

// The loop checks what is shown at encryption level 6 and then level 4. The second part changes
// the stored AES to TKIP and checks the writes.
TEST_F(NetworkPropertiesTest, StoredAesProfileReopensAsAesAndChangesToTkip) {
    const std::string stored = "[Profile:8]\nSSID=Office\nAuthenticationType=7\nEnableAES=1\n";
    struct Case {
        int highestEncryption;
        UINT shown;
    };
    // Without AES on the adapter the list cannot show it.
    for (const Case& c : {Case{6, IDS_ENCRYPTION_AES}, Case{4, IDS_ENCRYPTION_WEP}}) {
        SCOPED_TRACE(c.highestEncryption);
        WriteWorld(stored, c.highestEncryption);
        AttachedAdapter adapter;
        ASSERT_TRUE(adapter.Attach());
        CWrapProfile profile;
        BindProfile("8", profile);
        CWirelessNetworkPropertiesDialog sheet(IDS_NETWORK_PROPERTIES, nullptr, 0);
        sheet.SetAdapterBinding(&adapter.binding);
        // ssidLocked is not set here, unlike in MakeSheet.
        sheet.associationPage.ssid = "Office";
        ShowStored(sheet, profile);
        EXPECT_EQ(OpenAndRead(sheet).encryption, Text(c.shown));
    }

    CWrapProfile profile;
    BindProfile("8", profile);
    auto sheet = MakeSheet("Office");
    ShowStored(*sheet, profile);
    // Choosing TKIP over the stored AES writes TKIP on and AES off, after the usual Start setters.
    ASSERT_EQ(RunAndSave(*sheet, profile,
                         {[](zwtest::ModalWindow& w) { Choose(w, IDC_ASSOC_ENCRYPTION, Text(IDS_ENCRYPTION_TKIP)); },
                          [](zwtest::ModalWindow& w) { w.Press(IDOK); }}),
              IDOK);
    EXPECT_EQ(ProfileWritesSinceMark(),
              Join(Start("Office"), {"SetAuthenticationType(7)", "SetEnableTKIP(1)", "SetEnableAES(0)"}));
}

TEST_F(NetworkPropertiesTest, AdHocSaveWritesTheChosenChannelOrKeepsTheStoredOne) {
    struct Case {
        const char* name;
        std::string faults;
        std::string shownChannel;
        std::string choose;  // channel chosen before OK, "" for none
        std::vector<std::string> writes;
    };
    // These setters follow the network type in every ad hoc save; SetDSFreq goes in front of them
    // only when a channel is written.
    const std::vector<std::string> afterNetworkType = {"SetEnableWPA(0)", "SetAuthenticationMode(0)",
                                                       "SetEnableTKIP(0)", "SetEnableAES(0)", "SetWEPLevel(0)",
                                                       "SetAuthenticationType(0)"};
    const std::vector<std::string> start = {"SetSSID(\"Party\")", "SetTxRate(0)", "SetAllowMixedCells(0)",
                                            "SetNetworkType(0)"};
    const Case cases[] = {
        {"channel chosen", "", ChannelText(6, 2437000), ChannelText(11, 2462000),
         Join(Join(start, {"SetDSFreq(2462000)"}), afterNetworkType)},
        {"channel list unreadable", "CWrapDriverInterface::GetChannelList=0x80004005\n", "", "",
         Join(start, afterNetworkType)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zwtest::DeleteRegTree(HKEY_LOCAL_MACHINE, "SOFTWARE\\TarnuApi");
        WriteWorld("[Profile:9]\nSSID=Party\nNetworkType=0\nDSFreq=2437000\nAuthenticationType=0\n", 6, "",
                   c.faults);
        AttachedAdapter adapter;
        ASSERT_TRUE(adapter.Attach());
        CWrapProfile profile;
        BindProfile("9", profile);
        CWirelessNetworkPropertiesDialog sheet(IDS_NETWORK_PROPERTIES, nullptr, 0);
        sheet.SetAdapterBinding(&adapter.binding);
        sheet.associationPage.ssid = "Party";
        ShowStored(sheet, profile);
        Shown shown;
        ASSERT_EQ(RunAndSave(sheet, profile,
                             {[&](zwtest::ModalWindow& w) {
                                  shown = Read(w);
                                  // Reads the page first, so shown records the page as it opened,
                                  // before any choice.
                                  if (!c.choose.empty()) Choose(w, IDC_ASSOC_CHANNEL, c.choose);
                              },
                              [](zwtest::ModalWindow& w) { w.Press(IDOK); }}),
                  IDOK);
        EXPECT_EQ(shown.adHoc, 1);
        EXPECT_EQ(shown.channel, c.shownChannel);
        EXPECT_EQ(ProfileWritesSinceMark(), c.writes);
    }
}

// SetInitialKey hands in a key before the sheet runs, and the save writes it as key 0 and as the
// default. The level and form follow its length: 13 characters give level 6 and form 3, 10 digits
// give level 2 and form 0, and 7 characters give level 0 and form 1.
TEST_F(NetworkPropertiesTest, InitialKeyBecomesKeyOneAndTheDefault) {
    const std::vector<std::string> openWep = {"SetAuthenticationMode(0)", "SetEnableTKIP(0)", "SetEnableAES(0)",
                                              "SetAuthenticationType(1)"};
    struct Case {
        const char* name;
        std::string profile;  // the network's stored profile "3", if any
        std::string key;
        UINT authentication;
        std::vector<std::string> writes;
    };
    const Case cases[] = {
        {"13 characters", "", "thirteen char", IDS_AUTH_OPEN,
         Join(openWep, {"SetWEPLevel(6)", "SetDefaultKeyId(0)", "SetWEPKey(0, <secret:13>, 3, 1, &)"})},
        {"10 digits", "", "0123456789", IDS_AUTH_OPEN,
         Join(openWep, {"SetWEPLevel(2)", "SetDefaultKeyId(0)", "SetWEPKey(0, <secret:10>, 0, 1, &)"})},
        // A length outside the four forms keeps the defaults.
        {"7 characters", "", "seven c", IDS_AUTH_OPEN,
         Join(openWep, {"SetWEPLevel(0)", "SetDefaultKeyId(0)", "SetWEPKey(0, <secret:7>, 1, 1, &)"})},
        // The stored key must not take the typed key's place, nor lend it its form.
        {"over a stored key of another form",
         "AuthenticationType=1\nAuthenticationMode=1\nWEPKey0=1234567890\nWEPKeyType0=0\nWEPLevel=2\n",
         "thirteen char", IDS_AUTH_SHARED,
         {"SetAuthenticationMode(1)", "SetEnableTKIP(0)", "SetEnableAES(0)", "SetAuthenticationType(1)",
          "SetWEPLevel(6)", "SetDefaultKeyId(0)", "SetWEPKey(0, <secret:13>, 3, 1, &)"}},
        // A profile stored without encryption: the key handed in makes it a WEP network.
        {"over a stored open profile", "AuthenticationType=0\nAuthenticationMode=0\n", "0123456789",
         IDS_AUTH_OPEN, Join(openWep, {"SetWEPLevel(2)", "SetDefaultKeyId(0)", "SetWEPKey(0, <secret:10>, 0, 1, &)"})},
        // The WPA flag kept beside a WPA-PSK type goes with WPA-PSK.
        {"over a stored WPA-PSK profile with the WPA flag", "AuthenticationType=7\nEnableWPA=1\nWPAPSK=office-secret\n",
         "0123456789", IDS_AUTH_OPEN,
         Join(openWep, {"SetWEPLevel(2)", "SetDefaultKeyId(0)", "SetWEPKey(0, <secret:10>, 0, 1, &)"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zwtest::DeleteRegTree(HKEY_LOCAL_MACHINE, "SOFTWARE\\TarnuApi");
        WriteWorld(Network("HomeWEP", "Security=wep\n") +
                   (c.profile.empty() ? "" : "[Profile:3]\nSSID=HomeWEP\n" + c.profile));
        AttachedAdapter adapter;
        ASSERT_TRUE(adapter.Attach());
        int fetched = 0;
        ASSERT_EQ(adapter.association.GetDriverScanList(&fetched), 0);
        CWrapProfile profile;
        // Profile "3" is bound in every case; when the world stores none, BindProfile adds it.
        BindProfile("3", profile);
        auto sheet = MakeSheet("HomeWEP", &adapter.binding);
        // Only a case with a stored profile opens the sheet from it.
        if (!c.profile.empty()) ShowStored(*sheet, profile);
        sheet->SetInitialKey(c.key);
        Shown shown;
        ASSERT_EQ(RunAndSave(*sheet, profile, {[&](zwtest::ModalWindow& w) {
                                 shown = Read(w);
                                 w.Press(IDOK);
                             }}),
                  IDOK);
        EXPECT_EQ(shown.authentication, Text(c.authentication));
        EXPECT_EQ(shown.encryption, Text(IDS_ENCRYPTION_WEP));
        EXPECT_EQ(ProfileWritesSinceMark(), Join(Start("HomeWEP"), c.writes));
    }
}

TEST_F(NetworkPropertiesTest, SheetRunsAgainAfterOkWithoutName) {
    // Manual Add runs the same sheet again when OK came without a network name.
    WriteWorld(Network("Cafe", "Security=open\n"));
    Attach();
    CWrapProfile profile;
    BindProfile("4", profile);
    auto sheet = MakeSheet("");
    // The first run presses OK with the SSID box still empty, and GetSsid stays empty.
    zwtest::ModalDriver first;
    first.Then([](zwtest::ModalWindow& w) { w.Press(IDOK); });
    ASSERT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(sheet->GetSsid(), "");
    Shown shown;
    // The same sheet object runs modally a second time, with the SSID box enabled and limited to
    // 32 characters.
    ASSERT_EQ(RunAndSave(*sheet, profile, {[&](zwtest::ModalWindow& w) {
                             shown = Read(w);
                             EXPECT_EQ(TextLimit(w.CurrentPage().Handle(), IDC_ASSOC_SSID), 32u);
                             w.CurrentPage().SetText(IDC_ASSOC_SSID, "Typed");
                             w.Press(IDOK);
                         }}),
              IDOK);
    EXPECT_EQ(shown.authentication, Text(IDS_AUTH_OPEN));
    EXPECT_EQ(shown.encryption, Text(IDS_ENCRYPTION_DISABLED));
    EXPECT_TRUE(shown.ssidEnabled);
    EXPECT_EQ(sheet->GetSsid(), "Typed");
    EXPECT_EQ(ProfileWritesSinceMark(), Join(Start("Typed"), {"SetAuthenticationMode(0)", "SetEnableTKIP(0)",
                                                              "SetEnableAES(0)", "SetWEPLevel(0)",
                                                              "SetAuthenticationType(0)"}));
}

// The key dialog is opened from the page, and while it is up the close message is posted to the
// sheet. The sheet must end with IDCANCEL, with both key dialog pointers cleared.
TEST_F(NetworkPropertiesTest, CloseMessageEndsTheOpenKeyDialogThenTheSheet) {
    struct Case {
        const char* name;
        std::string network;
        int button;
    };
    const Case cases[] = {
        {"WPA-PSK dialog", Network("Office", std::string("Security=wpa-psk\n") + kWpaPskTkipElement),
         IDC_ASSOC_AUTH_PROPERTIES},
        {"WEP keys dialog", Network("Office", "Security=wep\n"), IDC_ASSOC_ENCRYPTION_PROPERTIES},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteWorld(c.network);
        AttachedAdapter adapter;
        ASSERT_TRUE(adapter.Attach());
        int fetched = 0;
        ASSERT_EQ(adapter.association.GetDriverScanList(&fetched), 0);
        CWirelessNetworkPropertiesDialog sheet(IDS_NETWORK_PROPERTIES, nullptr, 0);
        sheet.SetAdapterBinding(&adapter.binding);
        sheet.associationPage.ssid = "Office";
        HWND sheetWindow = nullptr;
        std::string dialogCaption;
        zwtest::ModalDriver driver;
        driver.Then([&](zwtest::ModalWindow& w) {
                  sheetWindow = w.Handle();
                  PressOnPage(w, c.button);
              })
            .Then([&](zwtest::ModalWindow& dialog) {
                dialogCaption = dialog.Caption();
                // Posted to the sheet rather than to the key dialog, so both the key dialog and
                // the sheet have to close in turn.
                PostMessageA(sheetWindow, WM_APP_CLOSE_DIALOGS, 0, 0);
            });
        EXPECT_EQ(sheet.DoModal(), IDCANCEL);
        EXPECT_TRUE(driver.AllStepsRun());
        EXPECT_EQ(driver.UnexpectedWindows(), 0);
        // The second step must have been handed the key dialog, not the sheet again.
        EXPECT_NE(dialogCaption, Text(IDS_NETWORK_PROPERTIES));
        EXPECT_EQ(sheet.associationPage.wpaPskDialog, nullptr);
        EXPECT_EQ(sheet.associationPage.wepKeysDialog, nullptr);
    }
}

TEST_F(NetworkPropertiesTest, AdapterLostWhileOpenThenClosedByTheChain) {
    WriteWorld(Network("Office", std::string("Security=wpa-psk\n") + kWpaPskTkipElement));
    Attach();
    auto sheet = MakeSheet("Office");
    // Marked before the sheet runs, so any setter call made later, including during the close,
    // would show up.
    MarkJournal();
    HWND sheetWindow = nullptr;
    Shown shown;
    zwtest::ModalDriver driver;
    driver
        .Then([&](zwtest::ModalWindow& w) {
            sheetWindow = w.Handle();
            // The world is rewritten with no adapter while the sheet is still open.
            WriteWorldWithoutAdapter();
            int highest = 0;
            const DWORD start = GetTickCount();
            // Polls until the driver stops answering or kHungProgramMs passes, so the choices
            // below are made after the adapter is gone.
            while (adapter_.driver.GetHighestSupportedEncryption(&highest) == 0 &&
                   GetTickCount() - start < zwtest::kHungProgramMs)
                Sleep(20);
            // As the main sheet does when its adapter goes.
            adapter_.binding.association = nullptr;
            adapter_.binding.adapter = nullptr;
            adapter_.binding.driver = nullptr;
            // Choosing WPA rebuilds the encryption list without an adapter, and the next step
            // reads it.
            Choose(w, IDC_ASSOC_AUTHENTICATION, Text(IDS_AUTH_WPA));
        })
        .Then([&](zwtest::ModalWindow& w) {
            shown = Read(w);
            Choose(w, IDC_ASSOC_AUTHENTICATION, Text(IDS_AUTH_WPA_PSK));
            PressOnPage(w, IDC_ASSOC_AUTH_PROPERTIES);
        })
        .Then([&](zwtest::ModalWindow& psk) {
            // A key is typed but never confirmed, and the close message then ends both dialogs.
            psk.SetText(IDC_WPA_PSK_KEY, "never saved");
            PostMessageA(sheetWindow, WM_APP_CLOSE_DIALOGS, 0, 0);
        });
    EXPECT_EQ(sheet->DoModal(), IDCANCEL);
    EXPECT_TRUE(driver.AllStepsRun());
    EXPECT_EQ(driver.UnexpectedWindows(), 0);
    // Without an adapter AES is not offered.
    EXPECT_EQ(shown.encryptionItems, Texts({IDS_ENCRYPTION_WEP, IDS_ENCRYPTION_TKIP}));
    // Closing writes nothing to the profile, and the typed key never reaches the page's wpaPsk
    // value.
    EXPECT_TRUE(ProfileWritesSinceMark().empty());
    EXPECT_TRUE(sheet->associationPage.wpaPsk.empty());
}

}  // namespace
}  // namespace cardtest
