/*
 * Sets the wait popup's text from the language file when it opens. If the measured text would come
 * within ten pixels of the label's edges, it first widens the dialog and re-centres the label.
 * With no text given, the template's text and size stay. If no device context can be had, the text
 * is set without resizing.
 */
#include "pages/WaitDialog.h"

#include "pages/TextFit.h"
#include "UiTexts.h"

BOOL CWaitDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    const std::string text = LanguageValue(uitext::kWaitText);
    if (text.empty()) return TRUE;

    HWND label = ::GetDlgItem(m_hWnd, IDC_WAIT_TEXT);
    LONG textWidth = 0;
    LONG labelWidth = 0;
    if (MeasureInControl(label, text, textWidth, labelWidth)) {
        const LONG excess = textWidth - labelWidth;
        // For example, a text 210 wide in a 200-wide label gives excess 10 and grow 20. The label
        // becomes 240 wide and the window 40 wider, 20 on each side. A text 11 or more pixels
        // narrower than the label moves nothing.
        if (excess >= -10) {
            // Ten pixels of air on each side of the text.
            const LONG grow = excess + 10;
            RECT labelRect{};
            ::GetClientRect(label, &labelRect);
            const LONG newLabelWidth = labelWidth + 2 * grow;
            const LONG labelHeight = labelRect.bottom - labelRect.top;

            RECT window = GetWindowRect();
            ::MoveWindow(m_hWnd, window.left - grow, window.top, window.right - window.left + 2 * grow,
                         window.bottom - window.top, TRUE);
            // The client rectangle is read after the move, so the label is centred in the widened
            // popup.
            const RECT client = GetClientRect();
            ::MoveWindow(label, (client.right - newLabelWidth) / 2, (client.bottom - labelHeight) / 2, newLabelWidth,
                         labelHeight, TRUE);
        }
    }
    SetDlgItemText(IDC_WAIT_TEXT, text);
    return TRUE;
}
