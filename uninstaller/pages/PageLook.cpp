/*
 * Helpers that each page calls from OnInitDialog or from its colour handler, so the uninstaller's
 * dialogs share one look. They read the caption and logo kept on the application object, place and
 * restack pictures and buttons by control id, and set up a device list's heading and styles. None
 * keeps state of its own. Each works on the window it is given, so it can only be called once the
 * dialog's controls exist.
 */
#include "pages/PageLook.h"

#include "controls/DeviceListCtrl.h"
#include "Framework.h"
#include "UiTexts.h"
#include "UninstallApp.h"
#include "UninstallerResourceIds.h"

void ApplyWindowTitle(CWnd& page) {
    const std::string& title = UninstallApp().m_windowTitle;
    // An empty title leaves the caption from the dialog template.
    if (!title.empty()) page.SetWindowText(title);
}

bool ApplyLogoIcons(CWnd& page) {
    HICON logo = UninstallApp().m_logoIcon;
    if (!logo) return false;
    page.SetIcon(logo, TRUE);
    page.SetIcon(logo, FALSE);
    return true;
}

void PlaceSidePicture(CWnd& page, int pictureId, int referenceButtonId, int margin) {
    HWND picture = ::GetDlgItem(page, pictureId);
    HWND button = ::GetDlgItem(page, referenceButtonId);
    // If either control is missing, the picture stays where the template put it.
    if (!picture || !button) return;

    RECT window = page.GetWindowRect();
    // The screen left is kept before the mapping below turns the rectangle into page client
    // coordinates.
    const LONG windowLeftOnScreen = window.left;
    MapWindowPoints(nullptr, page, reinterpret_cast<POINT*>(&window), 2);
    RECT buttonRect;
    ::GetWindowRect(button, &buttonRect);
    // The button's right edge is counted from the window's outer left edge. For example, a window
    // at screen x 200 and a button ending at screen x 520 give 320.
    const LONG buttonRight = buttonRect.right - windowLeftOnScreen;

    LONG width = window.right - (buttonRight + margin);
    // The cap keeps the picture narrow on a wide page. A smaller width leaves more than `margin`
    // pixels clear of the button.
    if (width > 90) width = 90;
    ::MoveWindow(picture, window.right - width, 0, width, window.bottom, TRUE);
}

void KeepButtonsAbovePictures(CWnd& page, std::initializer_list<int> pictureIds,
                              std::initializer_list<int> buttonIdsLastFirst) {
    for (int id : pictureIds) {
        HWND picture = ::GetDlgItem(page, id);
        // The style is ORed into the existing value, so the picture's other styles are kept.
        SetWindowLongPtrA(picture, GWL_STYLE, GetWindowLongPtrA(picture, GWL_STYLE) | WS_CLIPSIBLINGS);
    }
    for (int id : buttonIdsLastFirst) {
        ::SetWindowPos(::GetDlgItem(page, id), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

void ColourRedIfListed(WPARAM dc, LPARAM control, std::initializer_list<int> redIds) {
    HWND window = reinterpret_cast<HWND>(control);
    // For WM_CTLCOLORSTATIC the LPARAM is the control's handle. A value that is not a window
    // leaves the DC untouched.
    if (!::IsWindow(window)) return;
    const int id = ::GetDlgCtrlID(window);
    for (int redId : redIds) {
        // Only the text colour changes; the brush and background chosen before this call still
        // apply.
        if (id == redId) SetTextColor(reinterpret_cast<HDC>(dc), RGB(255, 0, 0));
    }
}

void SetUpDeviceList(CDeviceListCtrl& list) {
    std::string heading = LanguageValue(uitext::kListHeading);
    if (heading.empty()) heading = zwf::LoadString(IDS_DEVICE_DESCRIPTION);
    list.SetHeadings(heading.c_str());
    list.ModifyStyle(0, LVS_SHOWSELALWAYS);
    // ORing keeps any extended styles the list already has.
    list.SetExtendedStyle(list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP);
}
