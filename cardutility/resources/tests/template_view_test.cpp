// Shows every dialog and page template of TARNUEUI.dll in every language,
// the way the card utility will, and checks what a person would see:
// every text fits its control, no two controls overlap, nothing sticks out
// of the window. With ZW_TEMPLATE_SHOTS naming a folder it also saves one
// screenshot per template, state and language there, for people to look at.
#include <gtest/gtest.h>

#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "ExpectedResources.h"
#include "ResourceReader.h"
#include "TestSupport.h"

using namespace tarnueui;

namespace {

// A state of a template as the code shows it: some controls shown, others hidden.
struct View {
    // Dialog resource id that is created from the language's own bytes.
    WORD templateId;
    // Suffix for failure messages and screenshot names; it is empty for the plain template.
    const char* state;
    // Control ids are shown before the hidden ones are hidden, so an id in both lists ends up
    // hidden.
    std::vector<int> show;
    std::vector<int> hide;
};

// Adds one plain view per expected template, then the extra states. Templates 106 and 135 are
// therefore checked twice: once plain and once in their changed state.
std::vector<View> Views() {
    std::vector<View> views;
    for (const auto& expected : ExpectedTemplates()) views.push_back({expected.id, "", {}, {}});
    // Windows Zero Configuration manages the adapter: the page shows the notice instead.
    views.push_back({106, "wzc", {1001, 1220, 1221, 1222},
                     {1038, 1041, 1037, 1166, 1167, 1042, 1168, 1169, 1040, 1039, 1008, 1007, 1036, 1002, 1233}});
    // Monitoring and logging: the Stop buttons in place of the Start buttons.
    views.push_back({135, "running", {1065, 1066}, {1063, 1064}});
    return views;
}

// List columns as the pages set them: header string and width in pixels.
// The widths are the code's, so headers are shown but not measured.
struct Column {
    UINT stringId;
    // Width in pixels, passed as the LVCOLUMN cx.
    int width;
};
// Keyed by template id and control id. FillLikeThePages walks the whole map and skips the keys of
// other templates, so one template may have several lists.
const std::map<std::pair<WORD, int>, std::vector<Column>> kColumns = {
    {{135, 1061}, {{128, 120}, {129, 100}, {130, 100}, {131, 50}, {132, 75}, {133, 75}, {134, 172}}},
    {{132, 1003}, {{135, 300}, {136, 120}}},
    {{146, 1128}, {{223, 100}, {224, 100}, {225, 100}}},
};
// These rows are inserted as list-view items; only list 1003 of template 132 gets any.
const std::map<std::pair<WORD, int>, std::vector<UINT>> kListRows = {
    {{132, 1003}, {187, 188, 189, 190}},
};

// Drop-down lists and the strings the pages fill them with.
const std::map<std::pair<WORD, int>, std::vector<UINT>> kComboItems = {
    {{136, 1196}, {174, 181, 178, 176}},
    {{136, 1200}, {179, 180, 183, 196}},
    {{137, 1075}, {148, 149, 151, 152, 153}},
    {{146, 1134}, {155, 156, 157, 158, 159}},
};

// A string missing from the language's table becomes empty. TextProblem passes empty statics and
// buttons, and an empty combo item measures zero wide.
std::wstring Text(LANGID language, UINT id) { return StringInLanguage(ResourceLibrary(), id, language).value_or(L""); }

// Returns TRUE only for WM_INITDIALOG, so the dialog manager does its default handling. Nothing a
// real page does at start runs; FillLikeThePages stands in for that.
INT_PTR CALLBACK QuietDialogProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

// Makes a captioned top-level window to hold a child page template. The class is registered on the
// first call; a failed registration leaves the flag false, so the next call tries again.
HWND CreateHost() {
    static const wchar_t* kHostClass = L"TarnueuiPageHost";
    static bool registered = false;
    if (!registered) {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
        windowClass.lpszClassName = kHostClass;
        registered = RegisterClassW(&windowClass) != 0;
    }
    // The 100x100 size is only a start; the test resizes the host to the page plus its frame.
    return CreateWindowExW(0, kHostClass, L"", WS_OVERLAPPED | WS_CAPTION, 20, 20, 100, 100, nullptr, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
}

// Fills the lists the way the pages do, in the template's language.
void FillLikeThePages(HWND dialog, WORD templateId, LANGID language) {
    for (const auto& [key, columns] : kColumns) {
        if (key.first != templateId) continue;
        HWND list = GetDlgItem(dialog, key.second);
        // Columns are inserted at index i in order, so column 0 gets the first header.
        for (size_t i = 0; i < columns.size(); ++i) {
            std::wstring header = Text(language, columns[i].stringId);
            LVCOLUMNW column{};
            column.mask = LVCF_TEXT | LVCF_WIDTH;
            column.cx = columns[i].width;
            // header lives to the end of this iteration, past the synchronous send that reads it.
            column.pszText = header.data();
            SendMessageW(list, LVM_INSERTCOLUMNW, i, reinterpret_cast<LPARAM>(&column));
        }
    }
    for (const auto& [key, rows] : kListRows) {
        if (key.first != templateId) continue;
        HWND list = GetDlgItem(dialog, key.second);
        // The check box and full-row styles are set before any row is inserted.
        SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
        for (size_t i = 0; i < rows.size(); ++i) {
            std::wstring text = Text(language, rows[i]);
            LVITEMW item{};
            item.mask = LVIF_TEXT;
            item.iItem = static_cast<int>(i);
            item.pszText = text.data();
            SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
        }
    }
    for (const auto& [key, items] : kComboItems) {
        if (key.first != templateId) continue;
        for (UINT id : items)
            SendDlgItemMessageW(dialog, key.second, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Text(language, id).c_str()));
        // Selects item 0 so the closed box shows text. TextProblem still measures every item, not
        // just this one.
        SendDlgItemMessageW(dialog, key.second, CB_SETCURSEL, 0, 0);
    }
    if (templateId == 136) {
        wchar_t channel[64];
        // String 177 is a format given the two numbers 11 and 2462000. The result is cut to 63
        // characters.
        swprintf(channel, 64, Text(language, 177).c_str(), 11, 2462000);
        SendDlgItemMessageW(dialog, 1012, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(channel));
        SendDlgItemMessageW(dialog, 1012, CB_SETCURSEL, 0, 0);
    }
    // The dialogs give the up-downs their buddies at start.
    for (auto [spin, buddy] : {std::pair<int, int>{1109, 1108}, {1210, 1209}}) {
        // GetDlgItem is null in templates without the up-down, so only templates that have it get
        // a buddy. Once set, CheckLayout lets the pair overlap.
        if (GetDlgItem(dialog, spin))
            SendDlgItemMessageW(dialog, spin, UDM_SETBUDDY, reinterpret_cast<WPARAM>(GetDlgItem(dialog, buddy)), 0);
    }
    // The Link Status page labels the BSSID row with string 126 or 127.
    if (templateId == 149) SetDlgItemTextW(dialog, 1176, Text(language, 126).c_str());
    if (templateId == 106) {
        for (auto [button, icon] : {std::pair<int, WORD>{1039, 157}, {1040, 158}}) {
            // Icons 157 and 158 are loaded at 32x32 from the resource library. A failed load sends
            // a null image.
            HANDLE picture = LoadImageW(ResourceLibrary(), MAKEINTRESOURCEW(icon), IMAGE_ICON, 32, 32, 0);
            SendDlgItemMessageW(dialog, button, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(picture));
        }
    }
}

// ---- what a person would see ----

std::wstring ClassOf(HWND window) {
    wchar_t name[64] = L"";
    GetClassNameW(window, name, 64);
    return name;
}

// Case-insensitive, so "Static" and "STATIC" both match.
bool IsClass(HWND window, const wchar_t* name) { return lstrcmpiW(ClassOf(window).c_str(), name) == 0; }

// At most 511 characters are read; a longer caption is measured cut.
std::wstring WindowText(HWND window) {
    wchar_t text[512] = L"";
    GetWindowTextW(window, text, 512);
    return text;
}

// DT_CALCRECT grows the empty rectangle to the size of one line in the selected font. Without
// DT_NOPREFIX, "&OK" measures as "OK".
SIZE LineExtent(HDC dc, const std::wstring& text) {
    RECT box{0, 0, 0, 0};
    DrawTextW(dc, text.c_str(), -1, &box, DT_CALCRECT | DT_SINGLELINE);
    return {box.right, box.bottom};
}

// Room the text needs when wrapped to the width: overflowing when a word is
// wider than the width or the lines are taller than the height.
bool WrappedTextFits(HDC dc, const std::wstring& text, int width, int height, UINT prefix) {
    // The width is fixed and the height starts at zero. DT_WORDBREAK grows the bottom to the
    // wrapped height and widens the right only for a word that cannot break. Example: three
    // 13-pixel lines give a bottom of 39, which fails a 30-pixel control.
    RECT box{0, 0, width, 0};
    DrawTextW(dc, text.c_str(), -1, &box, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | prefix);
    return box.right <= width && box.bottom <= height;
}

// Why the control's text does not fit, or empty when it does.
std::string TextProblem(HWND control, HDC dc) {
    // The client rectangle is used, so borders are already taken off.
    const std::wstring text = WindowText(control);
    const LONG style = GetWindowLongW(control, GWL_STYLE);
    RECT client;
    GetClientRect(control, &client);
    const int width = client.right, height = client.bottom;
    if (IsClass(control, L"Static")) {
        const LONG type = style & SS_TYPEMASK;
        // Only left, right and centred text statics are measured. Other static types, empty
        // statics and statics still reading "Static" pass.
        if (text.empty() || text == L"Static" || (type != SS_LEFT && type != SS_RIGHT && type != SS_CENTER)) return "";
        // With SS_NOPREFIX the & is drawn, so it must be measured too.
        const UINT prefix = (style & SS_NOPREFIX) ? DT_NOPREFIX : 0;
        return WrappedTextFits(dc, text, width, height, prefix) ? "" : "text clipped";
    }
    if (IsClass(control, L"Button")) {
        const LONG type = style & BS_TYPEMASK;
        // Icon and bitmap buttons show no caption, so nothing is measured.
        if (text.empty() || (style & (BS_ICON | BS_BITMAP))) return "";
        const SIZE line = LineExtent(dc, text);
        switch (type) {
            case BS_PUSHBUTTON:
            case BS_DEFPUSHBUTTON:
                // A push button needs the line plus 8 pixels of width and 4 of height. Example: a
                // 40-pixel line fits a 48-pixel button but not a 47-pixel one.
                return line.cx + 8 <= width && line.cy + 4 <= height ? "" : "button text clipped";
            case BS_GROUPBOX:
                // The caption of a group box must leave 16 pixels of margin; only its width is
                // checked.
                return line.cx + 16 <= width ? "" : "group caption clipped";
            case BS_CHECKBOX:
            case BS_AUTOCHECKBOX:
            case BS_RADIOBUTTON:
            case BS_AUTORADIOBUTTON: {
                // The check mark and a 4-pixel gap come off the width. Example: with a 13-pixel
                // mark, a 100-pixel control leaves 83 pixels for text.
                const int room = width - GetSystemMetrics(SM_CXMENUCHECK) - 4;
                if (style & BS_MULTILINE) return WrappedTextFits(dc, text, room, height, 0) ? "" : "check text clipped";
                return line.cx <= room && line.cy <= height ? "" : "check text clipped";
            }
            // Other button types, such as owner-drawn ones, are not measured.
            default:
                return "";
        }
    }
    if (IsClass(control, L"ComboBox")) {
        // Room is the width less the vertical scroll bar width and 6 pixels. Every item is
        // measured, since any of them may be chosen.
        const int room = width - GetSystemMetrics(SM_CXVSCROLL) - 6;
        const int count = static_cast<int>(SendMessageW(control, CB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            wchar_t item[256] = L"";
            // Items of 255 characters or more would not fit the 256-character buffer, so they are
            // reported instead of read.
            if (SendMessageW(control, CB_GETLBTEXTLEN, i, 0) >= 255) return "list item too long";
            SendMessageW(control, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(item));
            if (LineExtent(dc, item).cx > room) return "list item clipped: " + Narrow(item);
        }
        return "";
    }
    return "";
}

// Converts the screen rectangle to the dialog's client coordinates; the two corners are passed as
// two POINTs.
RECT RectInDialog(HWND control, HWND dialog) {
    RECT box;
    GetWindowRect(control, &box);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&box), 2);
    return box;
}

// An up-down overlaps the border of its buddy by design.
bool IsUpDownWithBuddy(HWND a, HWND b) {
    // Only an up-down whose buddy is the other control is excused; CheckLayout tries both orders.
    return IsClass(a, L"msctls_updown32") && reinterpret_cast<HWND>(SendMessageW(a, UDM_GETBUDDY, 0, 0)) == b;
}

// Group boxes enclose other controls, so they are left out of the overlap test.
bool IsGroupBox(HWND window) {
    return IsClass(window, L"Button") && (GetWindowLongW(window, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
}

// Measures with the dialog's font. Every child has its text checked, hidden ones too. Only visible
// children are held to the window bounds, and only visible ones other than group boxes are tested
// for overlap.
void CheckLayout(HWND dialog, const std::string& where) {
    HDC dc = GetDC(dialog);
    // The old font is selected back before the DC is released.
    HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0)));
    RECT client;
    GetClientRect(dialog, &client);
    std::vector<HWND> shown;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const int id = GetDlgCtrlID(child);
        const std::string problem = TextProblem(child, dc);
        EXPECT_EQ(problem, "") << where << ", control " << id << " \"" << Narrow(WindowText(child)) << "\"";
        // Hidden controls must still fit their text, but they may lie under visible ones.
        if (!IsWindowVisible(child)) continue;
        const RECT box = RectInDialog(child, dialog);
        EXPECT_TRUE(box.left >= 0 && box.top >= 0 && box.right <= client.right && box.bottom <= client.bottom)
            << where << ", control " << id << " sticks out of the window";
        if (!IsGroupBox(child)) shown.push_back(child);
    }
    // Each pair is tested once: 10 controls give 45 tests.
    for (size_t i = 0; i < shown.size(); ++i) {
        for (size_t j = i + 1; j < shown.size(); ++j) {
            if (IsUpDownWithBuddy(shown[i], shown[j]) || IsUpDownWithBuddy(shown[j], shown[i])) continue;
            const RECT a = RectInDialog(shown[i], dialog), b = RectInDialog(shown[j], dialog);
            RECT both;
            // Right and bottom edges are exclusive, so controls that only touch do not count as
            // overlapping.
            EXPECT_FALSE(IntersectRect(&both, &a, &b))
                << where << ": controls " << GetDlgCtrlID(shown[i]) << " and " << GetDlgCtrlID(shown[j]) << " overlap";
        }
    }
    SelectObject(dc, oldFont);
    ReleaseDC(dialog, dc);
}

// Registers the list-view, up-down and progress classes once before the suite runs. Templates
// naming those classes need them to be created.
class TemplateViewTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES | ICC_UPDOWN_CLASS | ICC_PROGRESS_CLASS};
        InitCommonControlsEx(&controls);
    }
};

// For each language and view, this creates the template from its bytes, sets the state, fills it,
// lets it paint, checks it, and can save a picture. Each window is destroyed before the next view.
TEST_F(TemplateViewTest, EveryTemplateShowsWithoutClippingOrOverlap) {
    ASSERT_NE(ResourceLibrary(), nullptr);
    const char* shots = std::getenv("ZW_TEMPLATE_SHOTS");
    for (LANGID language : kLanguages) {
        for (const auto& view : Views()) {
            char where[64];
            // Language 0x040A with view 106 "wzc" gives the name 040A_106_wzc.
            std::snprintf(where, sizeof where, "%04X_%u%s%s", language, view.templateId, *view.state ? "_" : "",
                          view.state);
            const auto bytes = FindExact(ResourceLibrary(), ResourceType::Dialog, view.templateId, language);
            ASSERT_TRUE(bytes.has_value()) << where;
            const auto parsed = ParseDialogTemplate(*bytes);
            ASSERT_TRUE(parsed.has_value()) << where;
            // A WS_CHILD template is a page that needs a parent, so it gets a host frame; a dialog
            // is its own frame.
            const bool page = (parsed->style & WS_CHILD) != 0;

            HWND host = page ? CreateHost() : nullptr;
            HWND dialog = CreateDialogIndirectParamW(ResourceLibrary(), reinterpret_cast<LPCDLGTEMPLATEW>(bytes->data), host,
                                                     QuietDialogProc, 0);
            ASSERT_NE(dialog, nullptr) << where << ": the template could not be created";
            // frame is what gets painted, saved and destroyed. Destroying the host also destroys
            // the page inside it.
            HWND frame = page ? host : dialog;
            if (page) {
                SetWindowTextW(host, parsed->caption.c_str());
                RECT size;
                GetWindowRect(dialog, &size);
                RECT outer, inner;
                GetWindowRect(host, &outer);
                GetClientRect(host, &inner);
                // The frame size is the outer size less the client size, so the host's client area
                // equals the page. Example: an outer width of 100 and a client width of 92 give 8.
                const int frameWidth = (outer.right - outer.left) - inner.right;
                const int frameHeight = (outer.bottom - outer.top) - inner.bottom;
                // HWND_TOPMOST keeps the window above others for the screenshot.
                SetWindowPos(host, HWND_TOPMOST, 20, 20, size.right - size.left + frameWidth,
                             size.bottom - size.top + frameHeight, 0);
                // The page is enabled and shown explicitly rather than left to its template style.
                EnableWindow(dialog, TRUE);
                ShowWindow(dialog, SW_SHOW);
                ShowWindow(host, SW_SHOW);
            } else {
                // SWP_NOSIZE keeps the template's own size and only moves the window.
                SetWindowPos(dialog, HWND_TOPMOST, 20, 20, 0, 0, SWP_NOSIZE);
                ShowWindow(dialog, SW_SHOW);
            }
            for (int id : view.show) ShowWindow(GetDlgItem(dialog, id), SW_SHOW);
            for (int id : view.hide) ShowWindow(GetDlgItem(dialog, id), SW_HIDE);
            // Filled after the state is set and before painting, so the measured lists hold the
            // language's items.
            FillLikeThePages(dialog, view.templateId, language);
            UpdateWindow(frame);
            // Lets the windows paint; the pump runs longer when screenshots are saved.
            zwtest::PumpMessages(shots ? 300 : 30);

            CheckLayout(dialog, where);
            // One bitmap per language and view, named after where.
            if (shots) zwtest::SaveScreenshot(std::string(shots) + "\\" + where + ".bmp", frame);
            DestroyWindow(frame);
        }
    }
}

}  // namespace
