// What the uninstaller's pages share in their look: the caption and icons, the
// side picture, the red header lines and the device lists.
#pragma once

#include <windows.h>

#include <initializer_list>

class CWnd;
class CDeviceListCtrl;

// The language file's window title as the page's caption, when it gives one.
void ApplyWindowTitle(CWnd& page);
// The logo as the page's large and then small icon; false when no logo was loaded.
bool ApplyLogoIcons(CWnd& page);

// Moves the side picture to the page's right edge, as tall as the page and at
// most 90 pixels wide, keeping `margin` pixels clear right of the reference button.
void PlaceSidePicture(CWnd& page, int pictureId, int referenceButtonId, int margin);

// The top picture is first in the template and reaches down to the buttons: clipped
// by the buttons put above it, it cannot paint over them. The buttons are raised
// last first, so they keep their tab order.
void KeepButtonsAbovePictures(CWnd& page, std::initializer_list<int> pictureIds,
                              std::initializer_list<int> buttonIdsLastFirst);

// For a page's WM_CTLCOLORSTATIC handler, after the application's colours were
// chosen: red text when the control is one of `redIds`.
void ColourRedIfListed(WPARAM dc, LPARAM control, std::initializer_list<int> redIds);

// The one-column device list of the Uninstall and Complete pages: its heading
// (the language file's, else string 102), the selection always shown, full-row
// select and header drag-and-drop.
void SetUpDeviceList(CDeviceListCtrl& list);
