/*
 * Moves values between a dialog's controls and the caller's variables, in the direction chosen by
 * m_bSaveAndValidate: true reads the controls into the variables, false writes the variables into
 * the controls. Each DDX_ function first calls PrepareCtrl, which looks the control up by id and
 * remembers it, and a missing control is skipped without error. A refused integer shows a message
 * and calls Fail, which focuses and selects the remembered control and throws DataExchangeRefused
 * for UpdateData to catch.
 */
#include "DataExchange.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "Resources.h"
#include "WinApp.h"
#include "Wnd.h"

namespace {

// The framework's own message for a refused integer.
const UINT kEnterIntegerString = 61712;

// The text is trimmed to the count actually copied, so a failed or zero-length copy gives an empty
// string rather than one holding terminator characters.
std::string WindowText(HWND hwnd) {
    int length = GetWindowTextLengthA(hwnd);
    std::string text(static_cast<size_t>(length) + 1, '\0');
    int copied = GetWindowTextA(hwnd, text.data(), length + 1);
    text.resize(static_cast<size_t>(copied > 0 ? copied : 0));
    return text;
}

// Leading and trailing blanks are allowed around the digits, nothing else.
bool ParseInteger(const std::string& text, int& value) {
    const char* start = text.c_str();
    char* end = nullptr;
    errno = 0;
    // strtol skips leading blanks and takes an optional sign itself; errno is cleared first so a
    // stale ERANGE is not mistaken for overflow.
    long parsed = std::strtol(start, &end, 10);
    // Refuses text with no digits (end stays at start) and values outside int. Example: " -42 \t"
    // parses to -42 and the trailing blanks are skipped below, while "4 2" stops at the blank and
    // fails on the '2'.
    if (end == start || errno == ERANGE || parsed < INT_MIN || parsed > INT_MAX) return false;
    while (*end == ' ' || *end == '\t') ++end;
    if (*end != '\0') return false;
    // value is written only on success, so a refused entry leaves the caller's variable as it was.
    value = static_cast<int>(parsed);
    return true;
}

bool IsRadioButton(HWND hwnd) {
    // The control's own dialog code decides, so a radio button is recognised whatever its class
    // name.
    return (SendMessageA(hwnd, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) != 0;
}

}  // namespace

// Every DDX_ function calls this first, because Fail focuses the handle stored here.
HWND CDataExchange::PrepareCtrl(int id) {
    m_lastControl = ::GetDlgItem(m_pDlgWnd->m_hWnd, id);
    return m_lastControl;
}

// Only controls reporting DLGC_HASSETSEL get their text selected; others just get the focus. The
// throw unwinds out of DoDataExchange and does not return.
void CDataExchange::Fail() {
    if (m_lastControl) {
        ::SetFocus(m_lastControl);
        if (SendMessageA(m_lastControl, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
            SendMessageA(m_lastControl, EM_SETSEL, 0, -1);
    }
    throw DataExchangeRefused{};
}

void DDX_Text(CDataExchange* dx, int id, std::string& value) {
    HWND control = dx->PrepareCtrl(id);
    if (!control) return;
    if (dx->m_bSaveAndValidate) {
        value = WindowText(control);
    } else if (WindowText(control) != value) {
        // Rewriting equal text would move the caret and send a needless EN_CHANGE.
        SetWindowTextA(control, value.c_str());
    }
}

void DDX_Text(CDataExchange* dx, int id, int& value) {
    HWND control = dx->PrepareCtrl(id);
    if (!control) return;
    if (!dx->m_bSaveAndValidate) {
        std::string text = std::to_string(value);
        if (WindowText(control) != text) SetWindowTextA(control, text.c_str());
        return;
    }
    // On success the parsed number is already stored and nothing else happens.
    if (ParseInteger(WindowText(control), value)) return;
    std::string message;
    // Falls back to built-in text when the resource module lacks the string.
    if (!zwf::TryLoadString(kEnterIntegerString, message)) message = "Please enter an integer.";
    AfxMessageBox(message, MB_ICONEXCLAMATION | MB_OK);
    dx->Fail();
}

void DDX_Check(CDataExchange* dx, int id, int& value) {
    HWND control = dx->PrepareCtrl(id);
    if (!control) return;
    // The raw check state is stored, so a three-state box can give 2 for indeterminate.
    if (dx->m_bSaveAndValidate)
        value = static_cast<int>(SendMessageA(control, BM_GETCHECK, 0, 0));
    else
        SendMessageA(control, BM_SETCHECK, static_cast<WPARAM>(value), 0);
}

// The group runs from the control with this id through its following siblings up to the next
// WS_GROUP window; non-radio siblings take no index. Saving gives -1 when none is checked and the
// last checked index if several are; loading with -1 or an index past the end unchecks them all.
// Example: buttons A, B, C with B checked save as 1.
void DDX_Radio(CDataExchange* dx, int id, int& value) {
    HWND first = dx->PrepareCtrl(id);
    if (!first) return;
    if (dx->m_bSaveAndValidate) value = -1;
    int index = 0;
    for (HWND button = first; button; button = GetWindow(button, GW_HWNDNEXT)) {
        // The first button is exempt because it normally carries WS_GROUP itself.
        if (button != first && (GetWindowLongPtrA(button, GWL_STYLE) & WS_GROUP)) break;
        if (!IsRadioButton(button)) continue;
        if (dx->m_bSaveAndValidate) {
            if (SendMessageA(button, BM_GETCHECK, 0, 0) == BST_CHECKED) value = index;
        } else {
            SendMessageA(button, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
        }
        ++index;
    }
}

void DDX_CBIndex(CDataExchange* dx, int id, int& value) {
    HWND control = dx->PrepareCtrl(id);
    if (!control) return;
    // CB_GETCURSEL yields -1 when nothing is selected, and setting -1 clears the selection.
    if (dx->m_bSaveAndValidate)
        value = static_cast<int>(SendMessageA(control, CB_GETCURSEL, 0, 0));
    else
        SendMessageA(control, CB_SETCURSEL, static_cast<WPARAM>(value), 0);
}

void DDX_LBIndex(CDataExchange* dx, int id, int& value) {
    HWND control = dx->PrepareCtrl(id);
    if (!control) return;
    if (dx->m_bSaveAndValidate)
        value = static_cast<int>(SendMessageA(control, LB_GETCURSEL, 0, 0));
    else
        SendMessageA(control, LB_SETCURSEL, static_cast<WPARAM>(value), 0);
}

// Once the object holds a window, later exchanges in either direction do nothing, so repeated
// UpdateData calls never subclass twice.
void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
    if (control.m_hWnd) return;
    HWND item = dx->PrepareCtrl(id);
    if (item) control.SubclassWindow(item);
}
