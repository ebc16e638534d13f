// The built-in texts of the page templates and strings are the ones the text table
// gives, byte for byte (odd spellings, double blanks and trailing blanks included).
#include <gtest/gtest.h>

#include <windows.h>

#include "UiTexts.h"
#include "UninstallerResourceIds.h"

namespace {

// Returns FALSE for each message, so the dialog's default handling runs and the template's texts
// stay as loaded.
INT_PTR CALLBACK KeepDialog(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

struct TemplateText {
    int dialog;
    int control;  // 0: the caption
    UiText text;
};

// Each page's caption, header, text lines and buttons; the wait dialog is checked without a
// caption, the about dialog by caption and button alone.
const TemplateText kTexts[] = {
    {IDD_START_PAGE, 0, uitext::kWindowTitle},
    {IDD_START_PAGE, IDC_HEADER, uitext::kStartHeader},
    {IDD_START_PAGE, IDC_TEXT, uitext::kStartInfo1},
    {IDD_START_PAGE, IDCANCEL, uitext::kStartCloseButton},
    {IDD_START_PAGE, IDOK, uitext::kNextButton},
    {IDD_ERROR_PAGE, 0, uitext::kWindowTitle},
    {IDD_ERROR_PAGE, IDC_HEADER, uitext::kErrorHeader},
    {IDD_ERROR_PAGE, IDC_TEXT, uitext::kErrorText},
    {IDD_ERROR_PAGE, IDCANCEL, uitext::kErrorCloseButton},
    {IDD_ERROR_PAGE, IDC_RETRY, uitext::kRetryButton},
    {IDD_UNINSTALL_PAGE, 0, uitext::kWindowTitle},
    {IDD_UNINSTALL_PAGE, IDC_HEADER, uitext::kUninstallHeader},
    {IDD_UNINSTALL_PAGE, IDC_TITLE_LINE, uitext::kUninstallTitle},
    {IDD_UNINSTALL_PAGE, IDC_INFO_LINE, uitext::kUninstallInfo},
    {IDD_UNINSTALL_PAGE, IDOK, uitext::kUninstallButton},
    {IDD_UNINSTALL_PAGE, IDCANCEL, uitext::kCancelButton},
    {IDD_COMPLETE_PAGE, 0, uitext::kWindowTitle},
    {IDD_COMPLETE_PAGE, IDC_HEADER, uitext::kCompleteHeader},
    {IDD_COMPLETE_PAGE, IDC_TITLE_LINE, uitext::kCompleteTitle},
    {IDD_COMPLETE_PAGE, IDC_INFO_LINE, uitext::kCompleteInfo},
    {IDD_COMPLETE_PAGE, IDOK, uitext::kExitButton},
    {IDD_REBOOT_DIALOG, 0, uitext::kWindowTitle},
    {IDD_REBOOT_DIALOG, IDC_REBOOT_TEXT, uitext::kRebootText},
    {IDD_REBOOT_DIALOG, IDC_REBOOT_QUESTION, uitext::kRebootQuestion},
    {IDD_REBOOT_DIALOG, IDOK, uitext::kYesButton},
    {IDD_REBOOT_DIALOG, IDCANCEL, uitext::kNoButton},
    {IDD_WAIT_DIALOG, IDC_WAIT_TEXT, uitext::kWaitText},
    {IDD_UNINSTALL_ABOUT, 0, uitext::kAboutCaption},
    {IDD_UNINSTALL_ABOUT, IDOK, uitext::kAboutOkButton},
};

TEST(TemplateTexts, MatchTheTextTable) {
    for (const TemplateText& row : kTexts) {
        // Templates come from the test program's own module, so the uninstaller's resources must
        // be built into it.
        HWND dialog = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(row.dialog), nullptr, KeepDialog, 0);
        ASSERT_NE(dialog, nullptr) << row.dialog;
        // Texts longer than 255 characters are cut off and so no longer match.
        char text[256] = "";
        // Control 0 reads the dialog's caption instead of a control's text.
        GetWindowTextA(row.control ? GetDlgItem(dialog, row.control) : dialog, text, sizeof text);
        EXPECT_EQ(std::string(text), row.text.builtIn) << row.dialog << "/" << row.control;
        // Each dialog is destroyed before the next row, so no windows pile up.
        DestroyWindow(dialog);
    }
}

TEST(TemplateTexts, StringsOfTheMenuItemAndTheListHeading) {
    char text[256] = "";
    // The same buffer serves both strings; each is compared right after loading.
    LoadStringA(GetModuleHandleA(nullptr), IDS_ABOUT_ITEM, text, sizeof text);
    EXPECT_EQ(std::string(text), uitext::kAboutMenuItem.builtIn);
    LoadStringA(GetModuleHandleA(nullptr), IDS_DEVICE_DESCRIPTION, text, sizeof text);
    EXPECT_EQ(std::string(text), uitext::kListHeading.builtIn);
}

}  // namespace
