// A bitmap static that leaves the bitmap's magenta pixels unpainted, so that the
// picture sits on its parent's background.
#pragma once

#include <Framework.h>

class CTransparentBitmapStatic : public CStatic {
public:
    ~CTransparentBitmapStatic() override = default;

    static const zwf::MessageMap& Handlers();

protected:
    const zwf::MessageMap& GetMessageMap() const override { return Handlers(); }

private:
    LRESULT OnPaint(WPARAM, LPARAM);
};

// MaskBlt, as the paint calls it; tests put in one that fails, as on systems without
// it. Null gives the system's back.
using MaskBltFunction = BOOL(WINAPI*)(HDC, int, int, int, int, HDC, int, int, HBITMAP, int, int, DWORD);
void ReplaceMaskBlt(MaskBltFunction maskBlt);
