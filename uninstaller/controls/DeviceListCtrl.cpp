/*
 * Adds heading, row and width helpers to the list control of the device pages. SetHeadings
 * rebuilds the columns and SetRowText fills the rows. AutoSizeColumns measures the rows already
 * present, so it is called after they are in.
 */
#include "controls/DeviceListCtrl.h"

#include <algorithm>

void CDeviceListCtrl::SetHeadings(const char* headings) {
    if (!headings) return;
    if (HWND header = ListView_GetHeader(m_hWnd)) {
        // Through the list, so that it forgets the columns together with the header.
        for (int column = Header_GetItemCount(header) - 1; column >= 0; --column)
            SendMessage(LVM_DELETECOLUMN, static_cast<WPARAM>(column));
    }
    std::string rest = headings;
    // Walks back from the last line feed and always inserts at column 0, so the columns end in the
    // given order. Example: "A\nB\nC" inserts C, then B before it, then A.
    for (size_t lineFeed = rest.rfind('\n'); lineFeed != std::string::npos; lineFeed = rest.rfind('\n')) {
        InsertColumn(0, rest.substr(lineFeed + 1));
        SetColumnWidth(0, LVSCW_AUTOSIZE_USEHEADER);
        rest.resize(lineFeed);
    }
    InsertColumn(0, rest);
}

int CDeviceListCtrl::SetRowText(int row, int column, const std::string& text) {
    // A row exists only once its column 0 text is inserted, so that column is set first for each
    // row.
    if (column == 0) return InsertItem(row, text);
    return SetItemText(row, column, text);
}

void CDeviceListCtrl::AutoSizeColumns() {
    HWND header = ListView_GetHeader(m_hWnd);
    if (!header) return;
    // Redraw stays off while the widths change back and forth; the final invalidate then shows
    // only the end result.
    SendMessage(WM_SETREDRAW, FALSE);
    const int columns = Header_GetItemCount(header);
    for (int column = 0; column < columns; ++column) {
        // LVSCW_AUTOSIZE fits the content alone, and LVSCW_AUTOSIZE_USEHEADER also fits the
        // heading; the larger of the two widths is kept.
        SetColumnWidth(column, LVSCW_AUTOSIZE);
        const int contentWidth = GetColumnWidth(column);
        SetColumnWidth(column, LVSCW_AUTOSIZE_USEHEADER);
        const int headingWidth = GetColumnWidth(column);
        SetColumnWidth(column, static_cast<short>(std::max(contentWidth, headingWidth)));
    }
    SendMessage(WM_SETREDRAW, TRUE);
    Invalidate(TRUE);
}
