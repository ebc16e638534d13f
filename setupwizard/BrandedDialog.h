// What the wizard's two captioned dialogs share: the program icon, the About
// item on the system menu, and a white client area (the icon when minimised).
#pragma once

#include "Framework.h"

class CBrandedDialog : public CDialog {
public:
    CBrandedDialog(UINT templateId, CWnd* parent);
    ~CBrandedDialog() override;

    static const zwf::MessageMap& Handlers();

protected:
    const zwf::MessageMap& GetMessageMap() const override { return Handlers(); }
    BOOL OnInitDialog() override;

    // White text ground in transparent mode and the white brush, for a control
    // that stands on the white area.
    LRESULT PaintOnWhite(HDC dc);

    HBRUSH m_whiteBrush;
    HICON m_icon;

private:
    LRESULT OnSysCommand(WPARAM wParam, LPARAM lParam);
    LRESULT OnPaint(WPARAM wParam, LPARAM lParam);
    LRESULT OnQueryDragIcon(WPARAM wParam, LPARAM lParam);
};
