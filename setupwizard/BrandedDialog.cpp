/*
 * Gives the wizard's dialogs their shared frame. The constructor creates a white brush and loads
 * the program icon, and OnInitDialog adds the About item to the system menu and sets the icon. The
 * handlers open the About box, paint the client area white (or draw the icon when minimised), and
 * return the icon for dragging. Derived dialogs hand the brush to controls through PaintOnWhite,
 * and the brush lives until the destructor deletes it.
 */
#include "BrandedDialog.h"

#include "AboutDlg.h"
#include "LintoraResourceIds.h"

CBrandedDialog::CBrandedDialog(UINT templateId, CWnd* parent)
    : CDialog(templateId, parent),
      m_whiteBrush(CreateSolidBrush(RGB(255, 255, 255))),
      m_icon(zwf::LoadIcon(IDR_MAINFRAME)) {}

CBrandedDialog::~CBrandedDialog() { DeleteObject(m_whiteBrush); }

const zwf::MessageMap& CBrandedDialog::Handlers() {
    // Built once, on the first call, and shared by every instance.
    static const zwf::MessageMap map = zwf::MessageMap::Derived<CBrandedDialog, CDialog>({
        zwf::OnMessage(WM_SYSCOMMAND, &CBrandedDialog::OnSysCommand),
        zwf::OnMessage(WM_PAINT, &CBrandedDialog::OnPaint),
        zwf::OnMessage(WM_QUERYDRAGICON, &CBrandedDialog::OnQueryDragIcon),
    });
    return map;
}

BOOL CBrandedDialog::OnInitDialog() {
    BOOL focus = CDialog::OnInitDialog();
    const std::string aboutItem = zwf::LoadString(IDS_ABOUTBOX);
    HMENU systemMenu = GetSystemMenu(m_hWnd, FALSE);
    // Without a system menu or the string resource, no item is added.
    if (systemMenu && !aboutItem.empty()) {
        AppendMenuA(systemMenu, MF_SEPARATOR, 0, nullptr);
        AppendMenuA(systemMenu, MF_STRING, IDM_ABOUTBOX, aboutItem.c_str());
    }
    // The large and small icons both use the one loaded icon.
    SetIcon(m_icon, TRUE);
    SetIcon(m_icon, FALSE);
    return focus;
}

LRESULT CBrandedDialog::PaintOnWhite(HDC dc) {
    SetBkMode(dc, TRANSPARENT);
    SetBkColor(dc, RGB(255, 255, 255));
    // Returned as the control-colour result, the brush paints the control's ground white.
    return reinterpret_cast<LRESULT>(m_whiteBrush);
}

LRESULT CBrandedDialog::OnSysCommand(WPARAM wParam, LPARAM) {
    // Windows reserves the low four bits of a system command, so they are masked off before the
    // compare; IDM_ABOUTBOX is 16 and so leaves them clear.
    if ((wParam & 0xFFF0) == IDM_ABOUTBOX) {
        CAboutDlg about;
        about.DoModal();
        return 0;
    }
    return Default();
}

LRESULT CBrandedDialog::OnPaint(WPARAM, LPARAM) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(m_hWnd, &paint);
    RECT client = GetClientRect();
    if (IsIconic(m_hWnd)) {
        // Centres the icon, with the +1 rounding an odd difference up: a client 36 wide and an
        // icon 32 wide give x = 5/2 = 2.
        int x = (client.right - GetSystemMetrics(SM_CXICON) + 1) / 2;
        int y = (client.bottom - GetSystemMetrics(SM_CYICON) + 1) / 2;
        DrawIcon(dc, x, y, m_icon);
    } else {
        FillRect(dc, &client, m_whiteBrush);
    }
    EndPaint(m_hWnd, &paint);
    return 0;
}

LRESULT CBrandedDialog::OnQueryDragIcon(WPARAM, LPARAM) { return reinterpret_cast<LRESULT>(m_icon); }
