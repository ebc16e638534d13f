// The one door to HTML Help, so tests can record which help file is opened.
#pragma once

#include <windows.h>

using HtmlHelpFunction = HWND(WINAPI*)(HWND owner, LPCSTR file, UINT command, DWORD_PTR data);

// HtmlHelpA of hhctrl.ocx, loaded on first use; null when it is not there.
HWND CallHtmlHelp(HWND owner, const char* file, UINT command, DWORD_PTR data);

// Tests put a recorder in place (null puts HTML Help back); answers the one it replaced.
HtmlHelpFunction ReplaceHtmlHelp(HtmlHelpFunction replacement);
