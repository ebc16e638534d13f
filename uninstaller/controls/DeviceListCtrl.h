// The list of device descriptions on the Uninstall and Complete pages.
#pragma once

#include <string>

#include "Framework.h"

class CDeviceListCtrl : public CListCtrl {
public:
    // Replaces the columns by the headings of `headings`, separated by line feeds,
    // in their order; a null text changes nothing.
    void SetHeadings(const char* headings);
    // Column 0 inserts a new row at `row`; any other column sets that column's text
    // of row `row`. Answers what the list answers (the new row's index, or success).
    int SetRowText(int row, int column, const std::string& text);
    // Makes each column as wide as the wider of its content and its heading.
    void AutoSizeColumns();
};
