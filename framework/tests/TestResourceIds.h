// Ids of the test program's own small resources.
#pragma once

// Dialog ids sit in the 100s, control ids from 1001, string ids at 200 and the tray menu at 150.
#define IDD_EXCHANGE 100
#define IDD_PLAIN 101
#define IDD_PAGE_ONE 110
#define IDD_PAGE_TWO 111

#define IDC_NAME 1001
#define IDC_COUNT 1002
#define IDC_ENABLE 1003
#define IDC_RADIO_A 1004
#define IDC_RADIO_B 1005
#define IDC_RADIO_C 1006
#define IDC_KIND 1007
#define IDC_CHOICES 1008
#define IDC_OTHER 1009
#define IDC_PAGE_TEXT 1101

#define IDS_GREETING 200
#define IDS_SHEET_CAPTION 201

#define IDM_TRAY 150
