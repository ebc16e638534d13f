#include "TransparentBitmapStatic.h"

#include <algorithm>

namespace {

constexpr COLORREF kTransparent = RGB(255, 0, 255);
// Where the mask is 1 the screen stays, where it is 0 the image is copied.
constexpr DWORD kKeepScreenWhereMaskIsSet = 0xCCAA0020;

// Null: the system's. MaskBlt is the NT family's, so it is looked up, and on
// Windows 9x the four blits below stand in for it.
MaskBltFunction g_maskBlt = nullptr;

MaskBltFunction CurrentMaskBlt() {
    return g_maskBlt ? g_maskBlt : zwf::FindSystemFunction<MaskBltFunction>("gdi32.dll", "MaskBlt");
}

}  // namespace

void ReplaceMaskBlt(MaskBltFunction maskBlt) { g_maskBlt = maskBlt; }

LRESULT CTransparentBitmapStatic::OnPaint(WPARAM, LPARAM) {
    HBITMAP picture = GetBitmap();
    if (!picture) return Default();

    PAINTSTRUCT paint;
    HDC screen = ::BeginPaint(m_hWnd, &paint);
    const RECT client = GetClientRect();
    const int w = client.right;
    const int h = client.bottom;

    HDC image = ::CreateCompatibleDC(screen);
    HBITMAP imageBitmap = ::CreateCompatibleBitmap(screen, w, h);
    HGDIOBJ imageBefore = ::SelectObject(image, imageBitmap);
    HBRUSH magenta = ::CreateSolidBrush(kTransparent);
    ::FillRect(image, &client, magenta);
    ::DeleteObject(magenta);

    HDC mask = ::CreateCompatibleDC(screen);
    HBITMAP maskBitmap = ::CreateBitmap(w, h, 1, 1, nullptr);
    HGDIOBJ maskBefore = ::SelectObject(mask, maskBitmap);

    // Beyond the picture's own size the image stays magenta.
    BITMAP size{};
    ::GetObject(picture, sizeof size, &size);
    HDC source = ::CreateCompatibleDC(screen);
    HGDIOBJ sourceBefore = ::SelectObject(source, picture);
    ::BitBlt(image, 0, 0, std::min(w, static_cast<int>(size.bmWidth)), std::min(h, static_cast<int>(size.bmHeight)),
             source, 0, 0, SRCCOPY);
    ::SelectObject(source, sourceBefore);
    ::DeleteDC(source);

    // Colour to monochrome: pixels of the background colour become 1, all others 0.
    const COLORREF background = ::SetBkColor(image, kTransparent);
    ::BitBlt(mask, 0, 0, w, h, image, 0, 0, SRCCOPY);
    ::SetBkColor(image, background);

    const MaskBltFunction maskBlt = CurrentMaskBlt();
    if (!maskBlt || !maskBlt(screen, 0, 0, w, h, image, 0, 0, maskBitmap, 0, 0, kKeepScreenWhereMaskIsSet)) {
        HDC merged = ::CreateCompatibleDC(screen);
        HBITMAP mergedBitmap = ::CreateCompatibleBitmap(screen, w, h);
        HGDIOBJ mergedBefore = ::SelectObject(merged, mergedBitmap);
        ::BitBlt(merged, 0, 0, w, h, screen, 0, 0, SRCCOPY);
        ::BitBlt(merged, 0, 0, w, h, mask, 0, 0, SRCAND);         // the screen only where magenta
        ::BitBlt(image, 0, 0, w, h, mask, 0, 0, 0x00220326);      // the picture's magenta made black
        ::BitBlt(merged, 0, 0, w, h, image, 0, 0, SRCPAINT);
        ::BitBlt(screen, 0, 0, w, h, merged, 0, 0, SRCCOPY);
        ::SelectObject(merged, mergedBefore);
        ::DeleteObject(mergedBitmap);
        ::DeleteDC(merged);
    }

    ::SelectObject(image, imageBefore);
    ::SelectObject(mask, maskBefore);
    ::DeleteObject(imageBitmap);
    ::DeleteObject(maskBitmap);
    ::DeleteDC(image);
    ::DeleteDC(mask);
    ::EndPaint(m_hWnd, &paint);
    return 0;
}

const zwf::MessageMap& CTransparentBitmapStatic::Handlers() {
    static const zwf::MessageMap map = zwf::MessageMap::Derived<CTransparentBitmapStatic, CStatic>({
        zwf::OnMessage(WM_PAINT, &CTransparentBitmapStatic::OnPaint),
    });
    return map;
}
