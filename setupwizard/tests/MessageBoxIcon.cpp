#include "MessageBoxIcon.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

#include "TestSupport.h"

namespace wizardtest {

namespace {

// The system message box's icon control.
constexpr int kMessageBoxIconId = 0x0440;

// A picture drawn into a memory context of that size: rows top down, 0x00RRGGBB.
std::vector<DWORD> Picture(int width, int height, const std::function<void(HDC, DWORD*)>& draw) {
    std::vector<DWORD> pixels(static_cast<size_t>(width) * height);
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    if (HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0)) {
        HGDIOBJ old = SelectObject(memory, bitmap);
        draw(memory, static_cast<DWORD*>(bits));
        GdiFlush();
        memcpy(pixels.data(), bits, pixels.size() * sizeof(DWORD));
        SelectObject(memory, old);
        DeleteObject(bitmap);
    }
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return pixels;
}

std::vector<DWORD> ScreenPixels(const RECT& area) {
    return Picture(area.right - area.left, area.bottom - area.top, [&](HDC memory, DWORD*) {
        HDC screen = GetDC(nullptr);
        BitBlt(memory, 0, 0, area.right - area.left, area.bottom - area.top, screen, area.left, area.top, SRCCOPY);
        ReleaseDC(nullptr, screen);
    });
}

// The system icon as an icon control of that size draws it on that background.
std::vector<DWORD> DrawnIcon(LPCSTR icon, int width, int height, DWORD background) {
    return Picture(width, height, [&](HDC memory, DWORD* bits) {
        std::fill(bits, bits + static_cast<size_t>(width) * height, background);
        DrawIconEx(memory, 0, 0, LoadIconA(nullptr, icon), width, height, 0, nullptr, DI_NORMAL);
    });
}

// How far apart two pictures are, 0 for the same, 1 for every channel opposite.
double Distance(const std::vector<DWORD>& a, const std::vector<DWORD>& b) {
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i)
        for (int shift : {0, 8, 16}) sum += std::abs(int((a[i] >> shift) & 0xFF) - int((b[i] >> shift) & 0xFF));
    return a.empty() ? 1 : sum / (a.size() * 3 * 255.0);
}

// Any window above the box that overlaps the area would be read as part of the icon.
bool CoveredByAnotherWindow(HWND box, const RECT& area) {
    for (HWND above = GetWindow(box, GW_HWNDPREV); above; above = GetWindow(above, GW_HWNDPREV)) {
        RECT covers{}, overlap{};
        if (IsWindowVisible(above) && GetWindowRect(above, &covers) && IntersectRect(&overlap, &covers, &area))
            return true;
    }
    return false;
}

// The shown top-level windows other than the box, wherever they stand in the order.
std::vector<RECT> OtherWindowAreas(HWND box) {
    struct Search {
        HWND box;
        std::vector<RECT> areas;
    } search{box, {}};
    EnumWindows(
        [](HWND window, LPARAM context) -> BOOL {
            auto& found = *reinterpret_cast<Search*>(context);
            RECT area{};
            if (window != found.box && IsWindowVisible(window) && GetWindowRect(window, &area)) found.areas.push_back(area);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.areas;
}

bool Overlaps(const std::vector<RECT>& areas, const RECT& area) {
    RECT overlap{};
    return std::any_of(areas.begin(), areas.end(), [&](const RECT& other) { return IntersectRect(&overlap, &other, &area); });
}

// Raising the box is not always enough: a window kept always on top stays over it, and
// the screen's stacking can lag behind the window order after another program raised
// its own. Where the screen has room, the box is moved to where no other window is;
// false when there is none.
bool MoveIntoTheOpen(HWND box) {
    RECT boxArea{}, work{};
    GetWindowRect(box, &boxArea);
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    const int width = boxArea.right - boxArea.left, height = boxArea.bottom - boxArea.top;
    const std::vector<RECT> others = OtherWindowAreas(box);
    constexpr int kStep = 16;
    for (int top = work.top; top + height <= work.bottom; top += kStep) {
        for (int left = work.left; left + width <= work.right; left += kStep) {
            const RECT spot{left, top, left + width, top + height};
            if (Overlaps(others, spot)) continue;
            SetWindowPos(box, HWND_TOP, left, top, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_ASYNCWINDOWPOS);
            return true;
        }
    }
    return false;
}

// The icon control's place on screen while the box shows it uncovered.
std::optional<RECT> UncoveredIconArea(HWND box, HWND control) {
    RECT area{};
    if (!IsWindowVisible(box) || IsIconic(box) || !GetWindowRect(control, &area) || IsRectEmpty(&area))
        return std::nullopt;
    if (CoveredByAnotherWindow(box, area)) return std::nullopt;
    return area;
}

}  // namespace

// Each candidate is drawn on the control's background (its top-left pixel) and
// the nearest wins, once the box has painted one of them closely enough. The
// pixels count only when nothing covered the icon before and after they were read.
BoxIcon MessageBoxIcon(HWND box) {
    HWND control = GetDlgItem(box, kMessageBoxIconId);
    if (!control || !IsWindowVisible(control)) return BoxIcon::None;
    const struct {
        BoxIcon icon;
        LPCSTR resource;
    } candidates[] = {{BoxIcon::Information, IDI_INFORMATION}, {BoxIcon::Warning, IDI_WARNING},
                      {BoxIcon::Error, IDI_ERROR}, {BoxIcon::Question, IDI_QUESTION}};
    BoxIcon nearest = BoxIcon::Unknown;
    const bool matched = zwtest::WaitUntil(
        [&] {
            // A window that the run opened meanwhile (a client manager, say) may lie over the icon.
            RECT iconArea{};
            if (GetWindowRect(control, &iconArea) && Overlaps(OtherWindowAreas(box), iconArea) &&
                MoveIntoTheOpen(box))
                return false;
            const std::optional<RECT> area = UncoveredIconArea(box, control);
            if (!area) {
                SetWindowPos(box, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_ASYNCWINDOWPOS);
                return false;
            }
            const std::vector<DWORD> shown = ScreenPixels(*area);
            const std::optional<RECT> after = UncoveredIconArea(box, control);
            if (!after || !EqualRect(&*after, &*area)) return false;
            const int width = area->right - area->left, height = area->bottom - area->top;
            double best = 1;
            for (const auto& candidate : candidates) {
                const double distance = Distance(shown, DrawnIcon(candidate.resource, width, height, shown[0]));
                if (distance < best) best = distance, nearest = candidate.icon;
            }
            return best < 0.02;
        });
    return matched ? nearest : BoxIcon::Unknown;
}

const char* BoxIconName(BoxIcon icon) {
    switch (icon) {
        case BoxIcon::None: return "none";
        case BoxIcon::Information: return "information";
        case BoxIcon::Warning: return "warning";
        case BoxIcon::Error: return "error";
        case BoxIcon::Question: return "question";
        default: return "unknown";
    }
}

}  // namespace wizardtest
