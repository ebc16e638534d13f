// Every resource, control and command id of ZarvoUninstall, shared by its resource
// script, its code and its tests. Pages reuse control numbers, so a number may
// have one name per role.
#pragma once

// Dialogs
#define IDD_UNINSTALL_ABOUT 100
#define IDD_COMPLETE_PAGE 129
#define IDD_ERROR_PAGE 130
#define IDD_UNINSTALL_PAGE 131
#define IDD_START_PAGE 132
#define IDD_REBOOT_DIALOG 136
#define IDD_WAIT_DIALOG 137

// Strings
#define IDS_ABOUT_ITEM 101          // "&About ZarvoUninstaller..."
#define IDS_DEVICE_DESCRIPTION 102  // the device lists' column heading

// Pictures
#define IDI_PROGRAM 128
#define IDB_TOP_PICTURE 140
#define IDB_SIDE_PICTURE 142

// Controls shared by several pages
#define IDC_HEADER 1012      // the red header line
#define IDC_TEXT 1013        // main text; the taller, hidden info line on the list pages
#define IDC_TITLE_LINE 1014  // the red title line of the list pages
#define IDC_INFO_LINE 1015   // the one-line info text of the list pages

// Start page
#define IDC_START_TOP_PICTURE 1008
#define IDC_START_SIDE_PICTURE 1009

// Error page
#define IDC_RETRY 1001
#define IDC_ERROR_TOP_PICTURE 1010
#define IDC_ERROR_SIDE_PICTURE 1011

// Uninstall page
#define IDC_UNINSTALL_LIST 1004
#define IDC_UNINSTALL_PICTURE 1009  // empty, hidden, never shown

// Complete page
#define IDC_COMPLETE_LIST 1007
#define IDC_COMPLETE_PICTURE 1011  // empty, hidden, never shown

// Restart prompt
#define IDC_REBOOT_TEXT 1013
#define IDC_REBOOT_QUESTION 1012

// Please-wait popup
#define IDC_WAIT_TEXT 1013

// Frames and fixed texts
#define IDC_STATIC (-1)

// About box
#define IDC_ABOUT_ICON 1015

// The About item of the Start page's system menu.
#define IDM_ABOUTBOX 16
