// Data exchange both ways between a dialog's controls and its members, and the
// refusal of text that is not an integer.
#include <gtest/gtest.h>

#include <string>

#include "Framework.h"
#include "ModalDriver.h"
#include "TestApp.h"
#include "TestResourceIds.h"

namespace {

// The members hold the values written into the controls at init and read back on OK; nameChanges
// counts EN_CHANGE from the name edit, and nameChangesAfterRefill stays -1 until IDC_OTHER is
// pressed.
class ExchangeDialog : public CDialog {
public:
    ExchangeDialog() : CDialog(IDD_EXCHANGE) {}

    std::string name = "abc";
    int count = 42;
    int enabled = 1;
    // A zero-based index in the radio group starting at IDC_RADIO_A; the test expects 2 to check
    // IDC_RADIO_C, and checking IDC_RADIO_A to read back 0.
    int radio = 2;
    // Indices into the lists filled in OnInitDialog: 1 is "wep" in the combo, 2 is "three" in the
    // list.
    int kind = 1;
    int choice = 2;
    int nameChanges = 0;
    int nameChangesAfterRefill = -1;
    CComboBox kindCombo;

    static const zwf::MessageMap& Handlers() {
        // Built once, on first use; Derived chains this table to CDialog's, so messages without an
        // entry here go on to the base.
        static const zwf::MessageMap map = zwf::MessageMap::Derived<ExchangeDialog, CDialog>({
            zwf::OnControl(EN_CHANGE, IDC_NAME, &ExchangeDialog::OnNameChange),
            zwf::OnCommand(IDC_OTHER, &ExchangeDialog::OnRefill),
        });
        return map;
    }

protected:
    const zwf::MessageMap& GetMessageMap() const override { return Handlers(); }

    BOOL OnInitDialog() override {
        // The lists are filled before the base writes the selections.
        for (const char* item : {"open", "wep", "wpa"}) ::SendDlgItemMessageA(m_hWnd, IDC_KIND, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
        for (const char* item : {"one", "two", "three"}) ::SendDlgItemMessageA(m_hWnd, IDC_CHOICES, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
        // Without the items, indices 1 and 2 would not exist when the exchange selects them.
        return CDialog::OnInitDialog();
    }
    void DoDataExchange(CDataExchange* dx) override {
        // Binds kindCombo to the combo for as long as the dialog exists; the test expects its
        // handle to be cleared afterwards.
        DDX_Control(dx, IDC_KIND, kindCombo);
        DDX_Text(dx, IDC_NAME, name);
        // On the way back the text must be an integer, or the exchange refuses it with a message
        // box and focuses the edit, as the last test checks.
        DDX_Text(dx, IDC_COUNT, count);
        DDX_Check(dx, IDC_ENABLE, enabled);
        DDX_Radio(dx, IDC_RADIO_A, radio);
        DDX_CBIndex(dx, IDC_KIND, kind);
        DDX_LBIndex(dx, IDC_CHOICES, choice);
    }
    void OnNameChange() { ++nameChanges; }
    // Writing equal values again must not touch the edit.
    void OnRefill() {
        UpdateData(FALSE);
        // Recorded right after the rewrite, so the test can see whether UpdateData(FALSE) raised a
        // further EN_CHANGE.
        nameChangesAfterRefill = nameChanges;
    }
};

TEST(DataExchange, MembersToControlsAndBack) {
    ExchangeDialog dialog;
    zwtest::ModalDriver driver;
    std::string shownName, shownCount;
    int shownCheck = -1, shownRadio = -1, shownKind = -1;
    // The first step reads what the init exchange wrote and then changes every control; the second
    // presses OK, which reads them back into the members.
    driver
        .Then([&](zwtest::ModalWindow& w) {
            shownName = w.GetText(IDC_NAME);
            shownCount = w.GetText(IDC_COUNT);
            shownCheck = w.GetCheck(IDC_ENABLE);
            shownRadio = w.GetCheck(IDC_RADIO_C);
            shownKind = w.GetComboSelection(IDC_KIND);
            w.SetText(IDC_NAME, "xyz");
            // The surrounding spaces are accepted, and the member becomes -17.
            w.SetText(IDC_COUNT, " -17 ");
            w.SetCheck(IDC_ENABLE, BST_UNCHECKED);
            w.SetCheck(IDC_RADIO_C, BST_UNCHECKED);
            w.SetCheck(IDC_RADIO_A, BST_CHECKED);
            w.SelectComboItem(IDC_KIND, 2);
            ::SendDlgItemMessageA(w.Handle(), IDC_CHOICES, LB_SETCURSEL, 0, 0);
        })
        .Then([](zwtest::ModalWindow& w) { w.Press(IDOK); });

    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(shownName, "abc");
    EXPECT_EQ(shownCount, "42");
    EXPECT_EQ(shownCheck, BST_CHECKED);
    EXPECT_EQ(shownRadio, BST_CHECKED);
    EXPECT_EQ(shownKind, 1);
    EXPECT_EQ(dialog.name, "xyz");
    EXPECT_EQ(dialog.count, -17);
    EXPECT_EQ(dialog.enabled, 0);
    EXPECT_EQ(dialog.radio, 0);
    EXPECT_EQ(dialog.kind, 2);
    EXPECT_EQ(dialog.choice, 0);
    EXPECT_EQ(dialog.kindCombo.m_hWnd, nullptr) << "the bound control ends with the dialog";
    EXPECT_EQ(driver.UnexpectedWindows(), 0);
}

TEST(DataExchange, EqualTextIsNotWrittenAgain) {
    ExchangeDialog dialog;
    zwtest::ModalDriver driver;
    driver.Then([](zwtest::ModalWindow& w) { w.Press(IDC_OTHER); })
        .Then([](zwtest::ModalWindow& w) { w.Press(IDCANCEL); });
    ASSERT_EQ(dialog.DoModal(), IDCANCEL);
    // The init exchange writes "abc" into the empty edit once; writing the same "abc" again raises
    // no second change.
    EXPECT_EQ(dialog.nameChanges, 1) << "only the first fill changes the edit";
    EXPECT_EQ(dialog.nameChangesAfterRefill, 1);
    EXPECT_EQ(dialog.name, "abc") << "Cancel reads nothing back";
}

TEST(DataExchange, TextThatIsNoIntegerIsRefusedAndFocused) {
    // Letters after digits, an empty field, a fraction, a number too big for int, and a
    // hexadecimal prefix are all refused.
    const char* refused[] = {"12a", "", "1.5", "99999999999", "0x10"};
    ExchangeDialog dialog;
    zwtest::ModalDriver driver;
    std::vector<std::string> messages;
    std::vector<bool> focused;
    // Each refusal takes three steps: enter the text and press OK; record the message box's text
    // and caption and dismiss it; then, back on the dialog, record whether the count edit has the
    // focus.
    for (const char* text : refused) {
        driver
            .Then([text](zwtest::ModalWindow& w) {
                w.SetText(IDC_COUNT, text);
                w.Press(IDOK);
            })
            .Then([&](zwtest::ModalWindow& w) {
                messages.push_back(w.StaticTexts() + " | " + w.Caption());
                w.Press(IDOK);
            })
            .Then([&](zwtest::ModalWindow& w) { focused.push_back(w.HasFocus(IDC_COUNT)); });
    }
    // Valid text at the end lets OK succeed, so DoModal returns IDOK and count becomes 12.
    driver
        .Then([](zwtest::ModalWindow& w) {
            w.SetText(IDC_COUNT, "12");
            w.Press(IDOK);
        });

    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.count, 12);
    ASSERT_EQ(messages.size(), std::size(refused));
    for (size_t i = 0; i < messages.size(); ++i) {
        SCOPED_TRACE(refused[i]);
        // Each refusal shows the same text, captioned with the application name.
        EXPECT_EQ(messages[i], std::string("Please enter an integer. | ") + frameworktest::kAppName);
        EXPECT_TRUE(focused[i]);
    }
    EXPECT_EQ(driver.UnexpectedWindows(), 0);
}

}  // namespace
