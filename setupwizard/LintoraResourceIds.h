// Every resource and control id of the setup wizard, shared by its resource
// script, its code and its tests.
#pragma once

// Dialog templates.
#define IDD_ABOUTBOX 100
#define IDD_SETUPWIZARD_DIALOG 102
#define IDD_PLEASE_WAIT 133
#define IDD_GATEWAY_QUESTION 134

// Strings, icon and bitmap.
#define IDS_ABOUTBOX 101
#define IDR_MAINFRAME 128
#define IDB_GATEWAY_STICKER 132

// The system-menu command that opens the About box.
#define IDM_ABOUTBOX 16

// Controls of the key dialog (102).
#define IDC_SERIAL_NUMBER 1001
#define IDC_ENCRYPTION_KEY 1002
#define IDC_BEGIN_CONFIGURATION 1003
#define IDC_SERIAL_LABEL 1010
#define IDC_KEY_LABEL 1011
#define IDC_FIELDS_FRAME 1013
// The instruction of 102 and the question of 134.
#define IDC_INSTRUCTION 1014
#define IDC_STICKER_PICTURE 1020

// Controls of the gateway question (134).
#define IDC_GATEWAY_YES 1015
#define IDC_GATEWAY_NO 1016
#define IDC_GATEWAY_NEXT 1017
#define IDC_GATEWAY_CANCEL 1018

// The please-wait window's text (133).
#define IDC_WAIT_TEXT 1019

// The About box's second line (100).
#define IDC_ABOUT_DETAILS 1008
