/*
 * Reads the screen and saves pictures of it. ScreenPixels copies an area from the screen's DC into
 * a 32-bit top-down DIB section and returns its pixels. SaveScreenshot takes those pixels for the
 * whole screen or for a window's rectangle. It rewrites them as 24-bit bottom-up rows and writes
 * the two headers and the rows to a file.
 */
#include "TestSupport.h"

#include <fstream>
#include <vector>

namespace zwtest {

std::vector<DWORD> ScreenPixels(const RECT& area) {
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    // An empty or inverted area returns no pixels without touching GDI.
    if (width <= 0 || height <= 0) return {};
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    std::vector<DWORD> pixels;
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    if (HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0)) {
        HGDIOBJ previous = SelectObject(memory, bitmap);
        if (BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY)) {
            // GdiFlush makes GDI finish its drawing into the section before the bits are read.
            GdiFlush();
            const DWORD* first = static_cast<const DWORD*>(bits);
            pixels.assign(first, first + static_cast<size_t>(width) * height);
            // Clears the unused top byte, so each pixel is exactly 0x00RRGGBB.
            for (DWORD& pixel : pixels) pixel &= 0xFFFFFF;
        }
        // The earlier bitmap is selected back first, since a bitmap still selected into a DC
        // cannot be deleted.
        SelectObject(memory, previous);
        DeleteObject(bitmap);
    }
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return pixels;
}

bool SaveScreenshot(const std::string& bmpPath, HWND window) {
    RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    // GetWindowRect gives screen coordinates, which is what ScreenPixels copies from.
    if (window) GetWindowRect(window, &area);
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    const std::vector<DWORD> screen = ScreenPixels(area);
    if (screen.empty()) return false;

    // A BMP file holds its rows bottom first, each padded to four bytes.
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = BI_RGB;
    // Worked example: a width of 5 gives 15 bytes, rounded up to a stride of 16.
    const DWORD stride = ((width * 3 + 3) / 4) * 4;
    std::vector<char> pixels(static_cast<size_t>(stride) * height);
    for (int row = 0; row < height; ++row) {
        // Screen row 0 goes to the last line of the buffer, because the positive biHeight makes
        // the file bottom-up.
        char* line = pixels.data() + static_cast<size_t>(stride) * (height - 1 - row);
        for (int column = 0; column < width; ++column) {
            const DWORD pixel = screen[static_cast<size_t>(row) * width + column];
            // Each 24-bit pixel is stored as blue, green, red, the low byte first.
            line[column * 3] = static_cast<char>(pixel & 0xFF);
            line[column * 3 + 1] = static_cast<char>((pixel >> 8) & 0xFF);
            line[column * 3 + 2] = static_cast<char>((pixel >> 16) & 0xFF);
        }
    }

    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42;
    // The pixels follow the two headers directly; 24-bit data has no palette.
    file.bfOffBits = sizeof file + sizeof header;
    file.bfSize = file.bfOffBits + static_cast<DWORD>(pixels.size());
    std::ofstream out(bmpPath, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof file);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(pixels.data(), static_cast<std::streamsize>(pixels.size()));
    // The stream only converts to true if it opened and every write succeeded.
    return static_cast<bool>(out);
}

}  // namespace zwtest
