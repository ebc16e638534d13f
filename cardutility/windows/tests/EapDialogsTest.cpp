// The LEAP, MD5-Challenge and TLS/TTLS/PEAP dialogs on their own: what each accepts,
// each refusal's message with the dialog left open, their control states and the
// certificate list from the stand-in's store.
#include <DialogRun.h>
#include <ModalDriver.h>
#include <TarnuResourceIds.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <utility>

#include "CardUtilityMessages.h"
#include "NetworkPropertiesFixture.h"
#include "networkproperties/LeapPropertiesDialog.h"
#include "networkproperties/Md5PropertiesDialog.h"
#include "networkproperties/TlsPropertiesDialog.h"

namespace cardtest {
namespace {

using Step = zwtest::ModalDriver::Step;
using zwtest::DialogRun;
using zwtest::EditTexts;
using zwtest::EnterText;

// Enters the texts, runs `act`, presses OK. The framework's own refusal is the
// application's box; the dialogs' warnings are ours.
DialogRun PressOk(CDialog& dialog, const EditTexts& texts, const Step& act = {},
                  EnterText enter = &zwtest::ModalWindow::SetText) {
    // RunDialog enters the texts, runs act and presses OK. Every box it recorded, except the
    // framework's integer-parse refusal, must carry the application's name as caption. A box with
    // any other caption fails the calling test.
    const DialogRun run = zwtest::RunDialog(dialog, texts, IDOK, act, enter);
    for (const zwtest::ShownBox& box : run.boxes) {
        if (box.text != zwf::LoadString(IDS_FRAMEWORK_PARSE_INT)) {
            EXPECT_EQ(box.caption, zwf::LoadString(IDS_APPLICATION_NAME));
        }
    }
    return run;
}

// Loads each resource string in the order given, duplicates kept, so an expected list compares
// element by element with the texts of the shown boxes.
std::vector<std::string> Messages(std::initializer_list<UINT> ids) {
    std::vector<std::string> texts;
    for (UINT id : ids) texts.push_back(zwf::LoadString(id));
    return texts;
}

// Checks a check box the way a click does.
void Click(zwtest::ModalWindow& w, int id, int state) {
    // Setting the state alone sends no notification. Pressing the button afterwards makes the
    // dialog run its click handler, which updates the dependent controls.
    w.SetCheck(id, state);
    w.Press(id);
}

void SelectRow(zwtest::ModalWindow& w, int row) {
    // Only the selected bit changes, because stateMask names LVIS_SELECTED alone. The row index
    // travels in wParam.
    LVITEMA item{};
    item.stateMask = LVIS_SELECTED;
    item.state = LVIS_SELECTED;
    SendMessageA(GetDlgItem(w.Handle(), IDC_TLS_CERTIFICATE_LIST), LVM_SETITEMSTATE, static_cast<WPARAM>(row),
                 reinterpret_cast<LPARAM>(&item));
}

std::vector<std::string> CertificateRows(HWND dialog) {
    HWND list = GetDlgItem(dialog, IDC_TLS_CERTIFICATE_LIST);
    std::vector<std::string> rows;
    // Each row becomes its first three columns joined by " | ", for example "CN=Alice | CN=Zarvo
    // CA | 2027-06-30", the form the certificate test expects.
    const int count = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < count; ++row) {
        std::string cells;
        for (int column = 0; column < 3; ++column) {
            // Each cell has a fresh 256-byte buffer. The list view truncates longer cell texts to
            // fit it.
            char text[256] = "";
            LVITEMA item{};
            item.iSubItem = column;
            item.pszText = text;
            item.cchTextMax = sizeof text;
            SendMessageA(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
            cells += (column ? " | " : "") + std::string(text);
        }
        rows.push_back(cells);
    }
    return rows;
}

std::string Certificate(const std::string& subject, const std::string& lines) {
    // Every certificate shares issuer and end date; only the subject and the extra lines vary.
    // Certificate("Bob", x) yields a [Certificate:Bob] section with Subject=CN=Bob, O=Zarvo,
    // followed by x.
    return "[Certificate:" + subject + "]\nSubject=CN=" + subject + ", O=Zarvo\nIssuer=CN=Zarvo CA, O=Zarvo\n" +
           "EndDate=2027-06-30\n" + lines;
}

// Twenty bytes counting up from `first`, as the world file writes them and as bytes.
std::string HashText(BYTE first) {
    // HashText(0x10) gives "10 11 12 … 23 " with a trailing space. The four-byte buffer holds two
    // hex digits, a space and the terminator.
    std::string text;
    char byte[4];
    for (int i = 0; i < 20; ++i) {
        // The BYTE cast wraps past FF, so a start near the top continues at 00.
        snprintf(byte, sizeof byte, "%02X ", static_cast<BYTE>(first + i));
        text += byte;
    }
    return text;
}

CertificateHash HashBytes(BYTE first) {
    CertificateHash hash{};
    // Counts up exactly like HashText, so HashBytes(0x10) is the hash expected after choosing the
    // row written with HashText(0x10).
    for (size_t i = 0; i < hash.size(); ++i) hash[i] = static_cast<BYTE>(first + i);
    return hash;
}

using EapDialogsTest = NetworkPropertiesFixture;

TEST_F(EapDialogsTest, LeapChecksCredentialsAndKeepsAnyTimeout) {
    struct Case {
        std::string username, password, timeout;
        std::vector<std::string> messages;  // empty: accepted
    };
    // Any number is accepted as timeout, 0 and 500 included. Only a non-number is refused, and
    // that refusal shows two parse boxes.
    const Case cases[] = {
        {"", "", "1", Messages({IDS_BAD_LEAP_USERNAME})},  // the password is tested only after the name
        {"bob", "", "1", Messages({IDS_BAD_LEAP_PASSWORD})},
        {"", "secret", "1", Messages({IDS_BAD_LEAP_USERNAME})},
        {"bob", "secret", "30", {}},
        {"bob", "secret", "0", {}},
        {"bob", "secret", "500", {}},
        // Read by the dialog's own OK and again by the framework's.
        {"bob", "secret", "soon", Messages({IDS_FRAMEWORK_PARSE_INT, IDS_FRAMEWORK_PARSE_INT})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.username + "\" / \"" + c.password + "\" / " + c.timeout);
        CLeapPropertiesDialog dialog(nullptr);
        const DialogRun outcome = PressOk(
            dialog, {{IDC_LEAP_USERNAME, c.username}, {IDC_LEAP_PASSWORD, c.password}, {IDC_LEAP_TIMEOUT, c.timeout}});
        // Refused cases stop after Accepted has judged the shown messages. Only accepted ones go
        // on to compare the stored members.
        if (!zwtest::Accepted(outcome, c.messages)) continue;
        EXPECT_EQ(dialog.username, c.username);
        EXPECT_EQ(dialog.password, c.password);
        // Reached only for accepted cases, whose timeouts are all numeric, so std::stoi gets a
        // number each time.
        EXPECT_EQ(dialog.authTimeout, std::stoi(c.timeout));
    }
}

TEST_F(EapDialogsTest, LeapTimeoutNeedsRogueDetectionAndRetry) {
    CLeapPropertiesDialog dialog(nullptr);
    // The edit must show 500 itself, not a clamped value. The clamping happens only when the
    // arrows are used.
    dialog.authTimeout = 500;  // a stored value outside the arrows' range is shown as it is
    struct State {
        bool retry, timeout;
    };
    std::vector<State> seen;
    // Runs at every step. It requires the spin and the label to follow the timeout edit's
    // enablement and the network-EAP box to stay enabled. It records whether retry and the timeout
    // are enabled.
    auto look = [&](zwtest::ModalWindow& w) {
        EXPECT_TRUE(w.IsEnabled(IDC_LEAP_USE_NETWORK_EAP));
        EXPECT_EQ(w.IsEnabled(IDC_LEAP_TIMEOUT), w.IsEnabled(IDC_LEAP_TIMEOUT_SPIN));
        EXPECT_EQ(w.IsEnabled(IDC_LEAP_TIMEOUT), w.IsEnabled(IDC_LEAP_TIMEOUT_LABEL));
        seen.push_back({w.IsEnabled(IDC_LEAP_ALLOW_RETRY), w.IsEnabled(IDC_LEAP_TIMEOUT)});
    };
    zwtest::ModalDriver driver;
    driver
        .Then([&](zwtest::ModalWindow& w) {
            EXPECT_EQ(w.GetText(IDC_LEAP_TIMEOUT), "500");
            look(w);
            // The steps check rogue detection, then retry, then clear rogue detection, so each
            // dependency is seen switching both on and off.
            Click(w, IDC_LEAP_ROGUE_AP_DETECTION, BST_CHECKED);
        })
        .Then([&](zwtest::ModalWindow& w) {
            look(w);
            Click(w, IDC_LEAP_ALLOW_RETRY, BST_CHECKED);
        })
        .Then([&](zwtest::ModalWindow& w) {
            look(w);
            Click(w, IDC_LEAP_ROGUE_AP_DETECTION, BST_UNCHECKED);
        })
        .Then([&](zwtest::ModalWindow& w) {
            look(w);
            w.Press(IDCANCEL);
        });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // Expected enablement: nothing at the start; rogue detection enables retry only; checking
    // retry also enables the timeout; clearing rogue detection disables both again, although retry
    // stays checked.
    const std::vector<std::pair<bool, bool>> expected = {{false, false}, {true, false}, {true, true}, {false, false}};
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].retry, expected[i].first) << i;
        EXPECT_EQ(seen[i].timeout, expected[i].second) << i;
    }
}

TEST_F(EapDialogsTest, LeapArrowsStepTheTimeoutWithinOneToSixty) {
    struct Case {
        std::string shown;
        int delta;
        std::string after;
    };
    // The arrows keep the value within 1 to 60. 30+1 gives 31, 1-1 stays 1, 60+1 stays 60, and 500
    // stepped down lands on 60 rather than 499.
    const Case cases[] = {{"30", 1, "31"}, {"1", -1, "1"}, {"60", 1, "60"}, {"500", -1, "60"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        CLeapPropertiesDialog dialog(nullptr);
        zwtest::ModalDriver driver;
        driver.Then([&](zwtest::ModalWindow& w) {
            w.SetText(IDC_LEAP_TIMEOUT, c.shown);
            // The notification is built and sent by hand as the spin control would send it, so the
            // dialog's UDN_DELTAPOS handler sees exactly the chosen delta.
            NMUPDOWN change{};
            change.hdr.hwndFrom = GetDlgItem(w.Handle(), IDC_LEAP_TIMEOUT_SPIN);
            change.hdr.idFrom = IDC_LEAP_TIMEOUT_SPIN;
            change.hdr.code = UDN_DELTAPOS;
            change.iDelta = c.delta;
            SendMessageA(w.Handle(), WM_NOTIFY, IDC_LEAP_TIMEOUT_SPIN, reinterpret_cast<LPARAM>(&change));
            EXPECT_EQ(w.GetText(IDC_LEAP_TIMEOUT), c.after);
            w.Press(IDCANCEL);
        });
        dialog.DoModal();
    }
}

TEST_F(EapDialogsTest, Md5ChecksNameThenPassword) {
    struct Case {
        std::string username, password;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"", "", Messages({IDS_BAD_MD5_USERNAME})},
        {"carol", "", Messages({IDS_BAD_MD5_PASSWORD})},
        {"carol", "pw", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.username + "/" + c.password);
        CMd5PropertiesDialog dialog(nullptr);
        const DialogRun outcome = PressOk(dialog, {{IDC_MD5_USERNAME, c.username}, {IDC_MD5_PASSWORD, c.password}});
        // A refused OK leaves the dialog open with the typed texts in place, and the run ends in
        // IDCANCEL only when the driver gives up. typedKept is required in the accepted case too.
        EXPECT_EQ(zwtest::BoxTexts(outcome), c.messages);
        EXPECT_TRUE(outcome.typedKept);
        EXPECT_EQ(outcome.result, c.messages.empty() ? IDOK : IDCANCEL);
    }
}

TEST_F(EapDialogsTest, OnlyPasswordsAreMasked) {
    // Every test here that opens the TLS dialog writes a world first; this one is empty.
    WriteWorld("");
    struct Case {
        std::function<CDialog*()> make;
        std::vector<int> edits;
        std::vector<int> masked;
    };
    CLeapPropertiesDialog leap(nullptr);
    leap.password = "stored";
    CMd5PropertiesDialog md5(nullptr);
    md5.password = "stored";
    CTlsPropertiesDialog tls(nullptr);
    tls.SetMethod(IDS_EAP_PEAP);
    tls.tunneledPassword = "stored";
    // A masked edit must still show the stored value, so masking hides the password without
    // dropping it. Unmasked edits are checked only for not being masked.
    const Case cases[] = {
        {[&] { return &leap; }, {IDC_LEAP_USERNAME, IDC_LEAP_PASSWORD}, {IDC_LEAP_PASSWORD}},
        {[&] { return &md5; }, {IDC_MD5_USERNAME, IDC_MD5_PASSWORD}, {IDC_MD5_PASSWORD}},
        {[&] { return &tls; },
         {IDC_TLS_USERNAME, IDC_TLS_SERVER_NAME, IDC_TLS_TUNNELED_USERNAME, IDC_TLS_TUNNELED_PASSWORD},
         {IDC_TLS_TUNNELED_PASSWORD}},
    };
    for (const Case& c : cases) {
        zwtest::ModalDriver driver;
        driver.Then([&](zwtest::ModalWindow& w) {
            for (int id : c.edits) {
                const bool masked = std::find(c.masked.begin(), c.masked.end(), id) != c.masked.end();
                EXPECT_EQ(IsMasked(w.Handle(), id), masked) << id;
                if (masked) {
                    EXPECT_EQ(w.GetText(id), "stored") << id;
                }
            }
            w.Press(IDCANCEL);
        });
        // The three dialogs are built once, outside the cases; each make lambda only returns an
        // address.
        c.make()->DoModal();
    }
}

// A credential pasted or typed is kept whole up to what the vendor's store keeps, and
// a longer one is refused with a word, never cut.
TEST_F(EapDialogsTest, CredentialsPastedOrTypedAreTakenWhole) {
    WriteWorld("");
    const EnterText pasted = &zwtest::ModalWindow::PasteText;
    const EnterText typed = &zwtest::ModalWindow::TypeText;
    // longest is exactly TARNU_MAX_TEXT characters and must be stored unchanged. tooLong, one more
    // character, must be refused.
    const std::string longest(TARNU_MAX_TEXT, 'n');
    const std::string tooLong = longest + "x";
    using Stored = std::function<std::vector<std::string>(CDialog&)>;
    const Stored leapMembers = [](CDialog& d) {
        auto& leap = static_cast<CLeapPropertiesDialog&>(d);
        return std::vector<std::string>{leap.username, leap.password};
    };
    const Stored md5Members = [](CDialog& d) {
        auto& md5 = static_cast<CMd5PropertiesDialog&>(d);
        return std::vector<std::string>{md5.username, md5.password};
    };
    const Stored tlsMembers = [](CDialog& d) {
        auto& tls = static_cast<CTlsPropertiesDialog&>(d);
        return std::vector<std::string>{tls.username, tls.serverName, tls.tunneledUsername, tls.tunneledPassword};
    };
    const auto leap = [] { return std::make_unique<CLeapPropertiesDialog>(nullptr); };
    const auto md5 = [] { return std::make_unique<CMd5PropertiesDialog>(nullptr); };
    const auto peap = [] {
        auto dialog = std::make_unique<CTlsPropertiesDialog>(nullptr);
        dialog->SetMethod(IDS_EAP_PEAP);
        return dialog;
    };
    const auto tlsTexts = [](const std::string& username, const std::string& server, const std::string& tunneledName,
                             const std::string& tunneledPassword) {
        return EditTexts{{IDC_TLS_USERNAME, username},
                     {IDC_TLS_SERVER_NAME, server},
                     {IDC_TLS_TUNNELED_USERNAME, tunneledName},
                     {IDC_TLS_TUNNELED_PASSWORD, tunneledPassword}};
    };
    const auto tooLongText = Messages({IDS_FRAMEWORK_TEXT_TOO_LONG});
    struct Case {
        const char* name;
        std::function<std::unique_ptr<CDialog>()> make;
        EditTexts texts;
        EnterText enter;
        std::vector<std::string> messages;  // empty: ends with IDOK
        Stored stored;                      // the members of the texts, in their order
    };
    // The refusal differs by field. LEAP and MD5 credentials and the PEAP user name get the
    // dialog's own message. The server name and the tunneled fields get the framework's
    // text-too-long refusal.
    const Case cases[] = {
        {"LEAP, user name too long, pasted", leap, {{IDC_LEAP_USERNAME, tooLong}, {IDC_LEAP_PASSWORD, "pw"}}, pasted,
         Messages({IDS_BAD_LEAP_USERNAME}), leapMembers},
        {"LEAP, password too long, typed", leap, {{IDC_LEAP_USERNAME, "bob"}, {IDC_LEAP_PASSWORD, tooLong}}, typed,
         Messages({IDS_BAD_LEAP_PASSWORD}), leapMembers},
        {"LEAP, the longest pasted", leap, {{IDC_LEAP_USERNAME, longest}, {IDC_LEAP_PASSWORD, longest}}, pasted, {},
         leapMembers},
        {"MD5, user name too long, typed", md5, {{IDC_MD5_USERNAME, tooLong}, {IDC_MD5_PASSWORD, "pw"}}, typed,
         Messages({IDS_BAD_MD5_USERNAME}), md5Members},
        {"MD5, password too long, pasted", md5, {{IDC_MD5_USERNAME, "carol"}, {IDC_MD5_PASSWORD, tooLong}}, pasted,
         Messages({IDS_BAD_MD5_PASSWORD}), md5Members},
        {"MD5, the longest typed", md5, {{IDC_MD5_USERNAME, longest}, {IDC_MD5_PASSWORD, longest}}, typed, {},
         md5Members},
        {"PEAP, user name too long, pasted", peap, tlsTexts(tooLong, "", "", ""), pasted,
         Messages({IDS_BAD_PEAP_USERNAME}), tlsMembers},
        {"PEAP, server name too long, pasted", peap, tlsTexts("dave", tooLong, "", ""), pasted, tooLongText,
         tlsMembers},
        {"PEAP, tunneled user name too long, typed", peap, tlsTexts("dave", "", tooLong, ""), typed, tooLongText,
         tlsMembers},
        {"PEAP, tunneled password too long, pasted", peap, tlsTexts("dave", "", "", tooLong), pasted, tooLongText,
         tlsMembers},
        {"PEAP, the longest pasted", peap, tlsTexts(longest, longest, longest, longest), pasted, {}, tlsMembers},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CDialog> dialog = c.make();
        // Pasting and typing reach the edit by different routes, so each case picks one. Between
        // them the cases cover both routes for long texts.
        const DialogRun outcome = PressOk(*dialog, c.texts, {}, c.enter);
        if (!zwtest::Accepted(outcome, c.messages)) continue;
        std::vector<std::string> entered;
        // The texts are listed in the same order the Stored lambda returns members, so entered and
        // stored line up element by element.
        for (const auto& [id, text] : c.texts) entered.push_back(text);
        EXPECT_EQ(c.stored(*dialog), entered);
    }
}

TEST_F(EapDialogsTest, TlsDialogServesEachMethod) {
    struct Case {
        int method;
        const char* caption;
        bool tunneled;
        UINT badUsername;
    };
    const Case cases[] = {
        {IDS_EAP_TLS, "TLS/Smart Card Properties", false, IDS_BAD_TLS_USERNAME},
        {IDS_EAP_TTLS, "TTLS Properties", true, IDS_BAD_TTLS_USERNAME},
        {IDS_EAP_PEAP, "Protected EAP (PEAP) Properties", true, IDS_BAD_PEAP_USERNAME},
    };
    WriteWorld("");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        CTlsPropertiesDialog dialog(nullptr);
        dialog.SetMethod(c.method);
        // The empty user name makes OK refuse, so the act step only inspects the layout. The run
        // ends in IDCANCEL with the method's own user-name message.
        const DialogRun outcome = PressOk(dialog, {{IDC_TLS_USERNAME, ""}}, [&](zwtest::ModalWindow& w) {
            EXPECT_EQ(w.Caption(), c.caption);
            // Tunneled controls are enabled only for TTLS and PEAP. The method list holds the same
            // five entries for all three methods, TLS included.
            for (int id : {IDC_TLS_TUNNELED_GROUP, IDC_TLS_TUNNELED_USERNAME_LABEL, IDC_TLS_TUNNELED_PASSWORD_LABEL,
                           IDC_TLS_TUNNELED_METHOD_LABEL, IDC_TLS_TUNNELED_USERNAME, IDC_TLS_TUNNELED_PASSWORD,
                           IDC_TLS_TUNNELED_METHOD})
                EXPECT_EQ(w.IsEnabled(id), c.tunneled) << id;
            EXPECT_EQ(ComboItems(w.Handle(), IDC_TLS_TUNNELED_METHOD),
                      (std::vector<std::string>{"Chap", "MS-CHAP", "MS-CHAPv2", "PAP", "EAP-MD5"}));
        });
        EXPECT_EQ(zwtest::BoxTexts(outcome), Messages({c.badUsername}));
        EXPECT_EQ(outcome.result, IDCANCEL);
    }
}

TEST_F(EapDialogsTest, TlsTunneledTypeStoredValueKeptWithoutSelection) {
    struct Case {
        _TUNNELED_AUTH_TYPE stored;
        const char* shown;
        int choose;  // -1: leave the list alone
        _TUNNELED_AUTH_TYPE after;
    };
    // Nine lies outside the list's five entries. The list then shows no selection, yet the value
    // must survive OK untouched unless the user picks an entry.
    const auto invalid = static_cast<_TUNNELED_AUTH_TYPE>(9);
    // Choices index the list order checked above: 3 is PAP and 4 is EAP-MD5. Picking an entry
    // overrides whatever was stored.
    const Case cases[] = {
        {TUNNELED_AUTH_MSCHAPV2, "MS-CHAPv2", -1, TUNNELED_AUTH_MSCHAPV2},
        {TUNNELED_AUTH_CHAP, "Chap", 3, TUNNELED_AUTH_PAP},
        {invalid, "", -1, invalid},  // not turned into -1
        {invalid, "", 4, TUNNELED_AUTH_EAP_MD5},
    };
    WriteWorld("");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        CTlsPropertiesDialog dialog(nullptr);
        dialog.SetMethod(IDS_EAP_TTLS);
        dialog.tunneledAuthType = c.stored;
        const DialogRun outcome = PressOk(dialog, {{IDC_TLS_USERNAME, "dave"}}, [&](zwtest::ModalWindow& w) {
            EXPECT_EQ(ComboSelection(w.Handle(), IDC_TLS_TUNNELED_METHOD), c.shown);
            if (c.choose >= 0) w.SelectComboItem(IDC_TLS_TUNNELED_METHOD, c.choose);
        });
        ASSERT_EQ(outcome.result, IDOK);
        EXPECT_EQ(dialog.tunneledAuthType, c.after);
    }
}

TEST_F(EapDialogsTest, TlsChangeFlagsFollowTheTunneledEdits) {
    struct Case {
        std::string storedUsername, storedPassword;
        std::string typedPassword;  // empty: left alone
        bool usernameChanged, passwordChanged;
    };
    // The flags are set only by what reaches the tunneled edits, stored or typed. With nothing in
    // either, both stay false.
    const Case cases[] = {
        {"", "", "", false, false},
        // Showing a stored value counts as a change.
        {"inner", "stored", "", true, true},
        {"", "", "typed", false, true},
    };
    WriteWorld("");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedUsername + "/" + c.typedPassword);
        CTlsPropertiesDialog dialog(nullptr);
        dialog.SetMethod(IDS_EAP_PEAP);
        dialog.tunneledUsername = c.storedUsername;
        dialog.tunneledPassword = c.storedPassword;
        EditTexts texts = {{IDC_TLS_USERNAME, "erin"}};
        if (!c.typedPassword.empty()) texts.push_back({IDC_TLS_TUNNELED_PASSWORD, c.typedPassword});
        ASSERT_EQ(PressOk(dialog, texts).result, IDOK);
        // In the last case only the password is typed, so only its flag turns on.
        EXPECT_EQ(dialog.tunneledUsernameChanged, c.usernameChanged);
        EXPECT_EQ(dialog.tunneledPasswordChanged, c.passwordChanged);
    }
}

TEST_F(EapDialogsTest, CertificateListShowsValidCertificatesAndTakesTheSelectedHash) {
    // Alice and Bob are valid with hashes counting from 0x10 and 0x50. Expired is marked not valid
    // now, and NoHash has a hash line that is not hex.
    const std::string certificates = Certificate("Alice", "Sha1=" + HashText(0x10) + "\n") +
                                     Certificate("Expired", "ValidNow=0\nSha1=" + HashText(0x30) + "\n") +
                                     Certificate("NoHash", "Sha1=fail\n") +
                                     Certificate("Bob", "Sha1=" + HashText(0x50) + "\n");
    // The list shows Alice, Bob, NoHash. The expired certificate is dropped, while the one with
    // the bad hash line is still listed, after Bob.
    const std::vector<std::string> rows = {"CN=Alice | CN=Zarvo CA | 2027-06-30", "CN=Bob | CN=Zarvo CA | 2027-06-30",
                                           "CN=NoHash | CN=Zarvo CA | 2027-06-30"};
    struct Case {
        const char* name;
        std::string store;
        bool useCertificate;
        int row;  // -1: none selected
        std::vector<std::string> messages;
        CertificateHash hash;  // clientCertHash after OK
    };
    const CertificateHash zero{};
    // Row 2, NoHash, is listed but yields no hash, so choosing it is refused like choosing
    // nothing. With the box cleared, a selection is ignored and the hash stays as constructed.
    const Case cases[] = {
        {"first row", certificates, true, 0, {}, HashBytes(0x10)},
        {"second row", certificates, true, 1, {}, HashBytes(0x50)},
        {"a row without a hash", certificates, true, 2, Messages({IDS_NO_USER_CERTIFICATE}), zero},
        {"no row", certificates, true, -1, Messages({IDS_NO_USER_CERTIFICATE}), zero},
        {"selection ignored without the check box", certificates, false, 1, {}, zero},
        {"empty store", "", true, -1, Messages({IDS_NO_USER_CERTIFICATE}), zero},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteWorld(c.store);
        CTlsPropertiesDialog dialog(nullptr);
        dialog.SetMethod(IDS_EAP_TLS);
        const DialogRun outcome = PressOk(dialog, {{IDC_TLS_USERNAME, "frank"}}, [&](zwtest::ModalWindow& w) {
            EXPECT_EQ(CertificateRows(w.Handle()), c.store.empty() ? std::vector<std::string>{} : rows);
            // No row starts selected, so the user always has to pick one.
            EXPECT_EQ(SendDlgItemMessageA(w.Handle(), IDC_TLS_CERTIFICATE_LIST, LVM_GETSELECTEDCOUNT, 0, 0), 0);
            if (c.row >= 0) SelectRow(w, c.row);
            // The check box is set after the selection, just before PressOk presses OK, so the
            // dialog reads both together.
            w.SetCheck(IDC_TLS_USE_CLIENT_CERTIFICATE, c.useCertificate ? BST_CHECKED : BST_UNCHECKED);
        });
        EXPECT_EQ(zwtest::BoxTexts(outcome), c.messages);
        EXPECT_EQ(outcome.result, c.messages.empty() ? IDOK : IDCANCEL);
        EXPECT_EQ(dialog.clientCertHash, c.hash);
    }
}

// The close chain waits for no one: the warning ends with its dialog, and no
// further warning of the same OK press shows.
TEST_F(EapDialogsTest, CloseMessageEndsTheWarningAndTheDialog) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<CDialog>()> make;
        EditTexts texts;
        std::function<void(HWND)> act;
        UINT warning;
    };
    auto leap = [] { return std::make_unique<CLeapPropertiesDialog>(nullptr); };
    auto tls = [] {
        auto dialog = std::make_unique<CTlsPropertiesDialog>(nullptr);
        dialog->SetMethod(IDS_EAP_TLS);
        return dialog;
    };
    // Checked straight on the window, so OK sees a certificate wanted while no row is selected.
    const auto useCertificate = [](HWND dialog) { CheckDlgButton(dialog, IDC_TLS_USE_CLIENT_CERTIFICATE, BST_CHECKED); };
    // Each case's first check warns. Only that warning may appear, even where later checks of the
    // same OK press would also warn.
    const Case cases[] = {
        // The user-name check and the second read of the timeout would warn next.
        {"LEAP, timeout not a number", leap, {{IDC_LEAP_TIMEOUT, "x"}}, {}, IDS_FRAMEWORK_PARSE_INT},
        {"LEAP, no user name", leap, {}, {}, IDS_BAD_LEAP_USERNAME},
        {"MD5, no password", [] { return std::make_unique<CMd5PropertiesDialog>(nullptr); },
         {{IDC_MD5_USERNAME, "frank"}}, {}, IDS_BAD_MD5_PASSWORD},
        {"TLS, no user name", tls, {}, {}, IDS_BAD_TLS_USERNAME},
        {"TLS, no certificate chosen", tls, {{IDC_TLS_USERNAME, "frank"}}, useCertificate, IDS_NO_USER_CERTIFICATE},
    };
    WriteWorld("");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CDialog> dialog = c.make();
        // The outcome must show the dialog ended as Cancel, exactly the one warning, every driver
        // step run and no window the steps did not expect.
        const ClosedDuringWarning outcome = CloseWhileWarningShows(*dialog, c.texts, c.act);
        EXPECT_EQ(outcome.result, IDCANCEL);
        EXPECT_EQ(outcome.boxes, Messages({c.warning}));
        EXPECT_TRUE(outcome.allStepsRun);
        EXPECT_EQ(outcome.unexpectedWindows, 0);
    }
}

TEST_F(EapDialogsTest, CloseMessageEndsEachDialogAsCancel) {
    CLeapPropertiesDialog leap(nullptr);
    CMd5PropertiesDialog md5(nullptr);
    CTlsPropertiesDialog tls(nullptr);
    tls.SetMethod(IDS_EAP_TLS);
    WriteWorld("");
    for (CDialog* dialog : std::initializer_list<CDialog*>{&leap, &md5, &tls}) {
        zwtest::ModalDriver driver;
        // Posted, not sent, so it arrives through the dialog's own message loop. Each dialog must
        // end as IDCANCEL with no unexpected window appearing.
        driver.Then([](zwtest::ModalWindow& w) { PostMessageA(w.Handle(), WM_APP_CLOSE_DIALOGS, 0, 0); });
        EXPECT_EQ(dialog->DoModal(), IDCANCEL);
        EXPECT_EQ(driver.UnexpectedWindows(), 0);
    }
}

}  // namespace
}  // namespace cardtest
