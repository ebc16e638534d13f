// The rows of a list on the Wireless Networks page, and putting them on screen.
#pragma once

#include <Framework.h>

#include <string>
#include <vector>

struct NetworkRow {
    std::string text;
    int image = 0;
    DWORD_PTR data = 0;  // the network's scan-result entry in the available list; 0 otherwise

    bool operator==(const NetworkRow& other) const {
        return text == other.text && image == other.image && data == other.data;
    }
};

// The list shows these rows afterwards, with the row of the text selected before
// still selected, or row 0 when that text is gone or none was selected. A list that
// shows these rows already is not rewritten: a refill would only paint it again.
void ShowRows(CListCtrl& list, const std::vector<NetworkRow>& rows);
