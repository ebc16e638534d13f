// Measuring a text the way the pages decide where it goes: in the control's
// plain device context, whose default font is not the control's own.
#pragma once

#include <windows.h>

#include <string>

class CWnd;

// The text's width and the control's client width; false when no device
// context could be had.
bool MeasureInControl(HWND control, const std::string& text, LONG& textWidth, LONG& clientWidth);

// The list pages' info line: a non-empty text goes into the one-line control
// when it fits, else into the taller control, which is shown in its place.
void FitInfoLine(CWnd& page, const std::string& text);
