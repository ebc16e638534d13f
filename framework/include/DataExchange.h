// Dialog data exchange: moving values between a dialog's controls and its members.
#pragma once

#include <windows.h>

#include <string>

class CWnd;

class CDataExchange {
public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate) : m_pDlgWnd(dialog), m_bSaveAndValidate(saveAndValidate) {}

    // The control with this id; remembered so that a refusal can focus it.
    HWND PrepareCtrl(int id);
    // Refuses the exchange: focuses the last prepared control and stops UpdateData.
    [[noreturn]] void Fail();

    CWnd* m_pDlgWnd;
    BOOL m_bSaveAndValidate;   // TRUE: controls to members; FALSE: members to controls

private:
    HWND m_lastControl = nullptr;
};

// Thrown by Fail and caught by UpdateData; it never leaves the framework.
struct DataExchangeRefused {};

// Text of an edit or static; the control is written only when its text differs.
void DDX_Text(CDataExchange* dx, int id, std::string& value);
// A whole integer; anything else shows string 61712 "Please enter an integer.".
void DDX_Text(CDataExchange* dx, int id, int& value);
// A check box: 0 clear, 1 checked, 2 indeterminate.
void DDX_Check(CDataExchange* dx, int id, int& value);
// A radio group, from the button with id (WS_GROUP) to the next WS_GROUP: the
// checked button's index, -1 for none.
void DDX_Radio(CDataExchange* dx, int id, int& value);
// Selected index of a combo box or list box, -1 for none.
void DDX_CBIndex(CDataExchange* dx, int id, int& value);
void DDX_LBIndex(CDataExchange* dx, int id, int& value);
// Binds a wrapper object to the control the first time (the control is subclassed).
void DDX_Control(CDataExchange* dx, int id, CWnd& control);
