/*
 * Updates a network list control with new rows while keeping the user's selection. ShowRows
 * compares the rows shown with the new ones and rebuilds the list only when they differ. After a
 * rebuild it selects the row whose text matches the previous selection, or row 0 if there is no
 * match.
 */
#include "NetworkRows.h"

namespace {

// Each row's column-0 text, image and item data are read back so they can be compared with
// NetworkRow values by ==.
std::vector<NetworkRow> ShownRows(const CListCtrl& list) {
    std::vector<NetworkRow> rows;
    for (int i = 0; i < list.GetItemCount(); ++i) {
        LVITEMA item{};
        item.mask = LVIF_IMAGE | LVIF_PARAM;
        item.iItem = i;
        list.SendMessage(LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
        rows.push_back({list.GetItemText(i, 0), item.iImage, static_cast<DWORD_PTR>(item.lParam)});
    }
    return rows;
}

// A remembered row that is gone leaves row 0 selected: an index of -1 would select every row.
void Select(CListCtrl& list, const std::string& text) {
    // FindItem looks the row up by its text, so a network whose text changed loses its selection.
    int row = text.empty() ? 0 : list.FindItem(text);
    if (row < 0) row = 0;
    // An empty list gets no selection.
    if (row >= list.GetItemCount()) return;
    list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

}  // namespace

void ShowRows(CListCtrl& list, const std::vector<NetworkRow>& rows) {
    const int selected = list.GetNextItem(-1, LVNI_SELECTED);
    // When the rows are equal the list is left untouched, so nothing flickers; row 0 is selected
    // only if nothing is selected.
    if (ShownRows(list) == rows) {
        if (selected < 0) Select(list, "");
        return;
    }
    const std::string remembered = selected >= 0 ? list.GetItemText(selected, 0) : "";
    list.DeleteAllItems();
    for (const NetworkRow& row : rows) {
        const int index = list.InsertItem(list.GetItemCount(), row.text, row.image);
        if (row.data) list.SetItemData(index, row.data);
    }
    Select(list, remembered);
}
