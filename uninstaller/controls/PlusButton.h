// The uninstaller's round push button: owner-drawn with a grey gradient, an orange
// frame while the mouse is over it and a light-blue frame while it has the focus.
#pragma once

#include <windows.h>

#include "Framework.h"

class CPlusButton : public CButton {
public:
    CPlusButton() = default;
    ~CPlusButton() override;

    int m_bFocus = 0;  // keyboard focus, or the left button held down on it
    int m_bHover = 0;  // the mouse is over it and it holds the capture

    static const zwf::MessageMap& Handlers();

protected:
    const zwf::MessageMap& GetMessageMap() const override { return Handlers(); }
    // Makes the button owner-drawn and gives it its round region.
    void PreSubclassWindow() override;
    // The parent's draw request only repaints: all drawing is in the paint handler.
    void DrawItem(DRAWITEMSTRUCT*) override;

private:
    LRESULT OnMouseMove(WPARAM, LPARAM);
    LRESULT OnSetFocus(WPARAM, LPARAM);
    LRESULT OnKillFocus(WPARAM, LPARAM);
    LRESULT OnPaint(WPARAM, LPARAM);
    LRESULT OnEnable(WPARAM, LPARAM);
    LRESULT OnLButtonUp(WPARAM, LPARAM);
    LRESULT OnEraseBkgnd(WPARAM, LPARAM);
    LRESULT OnLButtonDown(WPARAM, LPARAM);

    void StartHover();
    void EndHover();
    void Repaint();
    void DrawButton(HDC dc);
    void DrawGradient(HDC dc);
    void DrawFrame(HDC dc, HPEN pen);

    // Made once when the button is bound, freed with it.
    HFONT m_captionFont = nullptr;
    HPEN m_hoverPen = nullptr;
    HPEN m_focusPen = nullptr;
};

// The grey of gradient row `row` (1 at the top) of a face `height` rows high.
int GradientGrey(int row, int height);
