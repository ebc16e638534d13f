/*
 * Runs the advanced scan dialog: a list of scan results, a monitoring timer that asks for a new
 * scan each period, and an optional log that grows with every update. A timer tick kills the
 * timer, asks scanResults for a scan and raises the wait cursor. The WM_APP_SCAN_LIST_UPDATED that
 * follows refills the list, appends to the log, restarts the timer while monitoring, lowers the
 * cursor and updates the buttons. CurrentEnvironment supplies the save question, the clock and the
 * storage, and a null scanResults gives an empty list and no scan.
 */
#include "AdvancedScanDialog.h"

#include <TarnuResourceIds.h>

#include <cstdio>

#include "CardUtilityMessages.h"
#include "ClosingWindows.h"

namespace {

struct Column {
    UINT heading;
    int width;
};
// Headings and pixel widths of the seven list columns, in the order RefillList fills them.
const Column kColumns[] = {{IDS_COLUMN_SSID, 120},     {IDS_COLUMN_BSSID, 100}, {IDS_COLUMN_FREQUENCY, 100},
                           {IDS_COLUMN_PRIVACY, 50},   {IDS_COLUMN_TYPE, 75},   {IDS_COLUMN_SIGNAL, 75},
                           {IDS_COLUMN_RATES, 172}};

std::string AskLogPathWithSaveDialog(CWnd& owner) {
    std::string extension = zwf::LoadString(IDS_LOG_EXTENSION);
    // The file dialog wants the default extension without its dot, so a leading dot in the
    // resource is dropped.
    if (!extension.empty() && extension[0] == '.') extension.erase(0, 1);
    CFileDialog dialog(FALSE, extension, zwf::LoadString(IDS_LOG_DEFAULT_NAME),
                       OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST, {}, &owner);
    // Cancel answers an empty path, and OnStartLogging takes that as no log.
    return dialog.DoModal() == IDOK ? dialog.GetPathName() : std::string();
}

DiskScanLogStorage g_diskStorage;

}  // namespace

CAdvancedScanDialog::Environment& CAdvancedScanDialog::CurrentEnvironment() {
    // Built on first use and kept for the program's life: the save dialog asks for the path,
    // time() gives the clock, and the disk storage writes the log.
    static Environment environment{AskLogPathWithSaveDialog, [] { return time(nullptr); }, &g_diskStorage};
    return environment;
}

CAdvancedScanDialog::CAdvancedScanDialog(CWnd* parent) : CDialog(IDD_ADVANCED_SCAN, parent) {}

void CAdvancedScanDialog::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_SCAN_LIST, m_list); }

BOOL CAdvancedScanDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    for (int column = 0; column < static_cast<int>(std::size(kColumns)); ++column) {
        m_list.InsertColumn(column, zwf::LoadString(kColumns[column].heading), LVCFMT_LEFT, kColumns[column].width);
    }
    // The first fill comes as a posted update, so it runs after initialization returns, along the
    // same path as every later scan.
    PostMessage(WM_APP_SCAN_LIST_UPDATED);
    // Monitoring starts at once, and the first scan is requested when the first tick arrives.
    OnStartMonitoring();
    CenterWindow();
    return TRUE;
}

void CAdvancedScanDialog::UpdateButtons() {
    struct Button {
        int id;
        bool shown;
    };
    // Only one button of each start/stop pair is shown, and all four are disabled while a scan is
    // pending.
    const Button buttons[] = {{IDC_SCAN_START_LOGGING, !logging},
                              {IDC_SCAN_STOP_LOGGING, logging},
                              {IDC_SCAN_START_MONITORING, !monitoring},
                              {IDC_SCAN_STOP_MONITORING, monitoring}};
    for (const Button& button : buttons) {
        CWnd* control = GetDlgItem(button.id);
        if (!control) continue;
        control->EnableWindow(!scanPending);
        control->ShowWindow(button.shown ? SW_SHOW : SW_HIDE);
    }
}

void CAdvancedScanDialog::OnStartMonitoring() {
    // The returned id is kept, and OnTimer ignores ticks with any other id.
    timerId = SetTimer(ADVANCED_SCAN_TIMER, kAdvancedScanMs);
    monitoring = true;
    UpdateButtons();
}

void CAdvancedScanDialog::OnStopMonitoring() {
    if (timerId) KillTimer(timerId);
    timerId = 0;
    monitoring = false;
    UpdateButtons();
}

void CAdvancedScanDialog::OnTimer(UINT_PTR id) {
    // A tick already queued when the timer was killed or restarted is stale.
    if (id != timerId || timerId == 0) return;
    // The timer is restarted by OnScanListUpdated and not here, so the next period counts from the
    // update.
    KillTimer(timerId);
    timerId = 0;
    monitoring = true;
    RequestScan();
}

void CAdvancedScanDialog::RequestScan() {
    AfxGetApp()->DoWaitCursor(1);
    // Counted so that each raise can be matched by one lower, however the dialog ends.
    ++waitCursorLevels;
    UpdateButtons();
    if (scanResults && scanResults->StartScan()) {
        scanPending = true;
    } else {
        // No update will answer a failed request, so the cursor comes down now.
        LowerWaitCursor();
    }
}

void CAdvancedScanDialog::LowerWaitCursor() {
    // Never lowers more often than this dialog has raised.
    if (waitCursorLevels == 0) return;
    --waitCursorLevels;
    AfxGetApp()->DoWaitCursor(-1);
}

void CAdvancedScanDialog::RefillList() {
    // The list is rebuilt from scratch on each update, so a network that has left the results
    // drops out.
    m_list.DeleteAllItems();
    const std::vector<ScanLogRow> rows = LockedVisibleRows();
    for (int index = 0; index < static_cast<int>(rows.size()); ++index) {
        const ScanLogRow& row = rows[index];
        m_list.InsertItem(index, row.ssid);
        int column = 1;
        for (const std::string* text : {&row.bssid, &row.frequency, &row.privacy, &row.type, &row.signal, &row.rates})
            m_list.SetItemText(index, column++, *text);
    }
}

std::vector<ScanLogRow> CAdvancedScanDialog::LockedVisibleRows() {
    // The rows are copied out under the table's lock, so the list and the log work on a snapshot;
    // a missing table or a failed lock gives no rows.
    if (!scanResults || !scanResults->Lock()) return {};
    std::vector<ScanLogRow> rows = VisibleScanLogRows(scanResults->GetEntries());
    scanResults->Unlock();
    return rows;
}

std::string CAdvancedScanDialog::TimeStamp() const {
    return FormatScanLogTime(zwf::LoadString(IDS_LOG_TIME_FORMAT), CurrentEnvironment().now());
}

LRESULT CAdvancedScanDialog::OnScanListUpdated(WPARAM, LPARAM) {
    RefillList();
    if (logging) AppendUpdateToLog();
    // A stopped monitor lets an update refill the list without scheduling another scan.
    if (monitoring) timerId = SetTimer(ADVANCED_SCAN_TIMER, kAdvancedScanMs);
    // Only a scan this dialog asked for lowers the cursor; the initial posted update and any other
    // updates leave it alone.
    if (scanPending) {
        scanPending = false;
        LowerWaitCursor();
    }
    UpdateButtons();
    return 0;
}

void CAdvancedScanDialog::AppendUpdateToLog() {
    CScanLogWriter writer(*CurrentEnvironment().storage);
    // A log that cannot be opened now (moved, locked, no longer complete) misses
    // this update only; the next one tries again.
    if (!writer.OpenLogForAppend(logPath)) return;
    writer.WriteLogRows(TimeStamp(), LockedVisibleRows());
    // Only a failed write or close stops logging and tells the user.
    if (!writer.WriteLogFooterAndClose()) StopLoggingAfterWriteFailure();
}

void CAdvancedScanDialog::OnStartLogging() {
    const std::string path = CurrentEnvironment().askLogPath(*this);
    // Closed while the question was open: a path picked since starts no log.
    const bool closing = IsClosing(*this);
    CScanLogWriter writer(*CurrentEnvironment().storage);
    // logPath and logging change only when the log is created; it then starts with a header and
    // the rows shown now.
    if (!closing && !path.empty() && writer.CreateLog(path)) {
        logPath = path;
        logging = true;
        writer.WriteLogHeader();
        writer.WriteLogRows(TimeStamp(), LockedVisibleRows());
        if (!writer.WriteLogFooterAndClose()) StopLoggingAfterWriteFailure();
    }
    UpdateButtons();
}

void CAdvancedScanDialog::StopLoggingAfterWriteFailure() {
    logging = false;
    UpdateButtons();
    char text[MAX_PATH + 256];
    // The format's %s takes the log path; the buffer holds a full path plus the message, and
    // snprintf cuts anything longer.
    std::snprintf(text, sizeof text, zwf::LoadString(IDS_FRAMEWORK_WRITE_FAILED).c_str(), logPath.c_str());
    MessageBox(text, zwf::LoadString(IDS_APPLICATION_NAME), MB_OK | MB_ICONEXCLAMATION);
}

void CAdvancedScanDialog::OnStopLogging() {
    logging = false;
    UpdateButtons();
}

void CAdvancedScanDialog::OnOK() {
    // The timer is killed and logging stopped before the dialog ends.
    if (timerId) KillTimer(timerId);
    timerId = 0;
    if (logging) OnStopLogging();
    CDialog::OnOK();
}

LRESULT CAdvancedScanDialog::OnCloseDialogs(WPARAM, LPARAM) {
    BeginClosing(*this);  // the save question or a write-failure box ends too
    OnOK();
    return 0;
}

// However the dialog ends (Close, Escape, the close box, the shutdown message), the
// wait cursor of a scan still pending is the dialog's to lower.
LRESULT CAdvancedScanDialog::OnDestroy(WPARAM, LPARAM) {
    while (waitCursorLevels > 0) LowerWaitCursor();
    return Default();
}

const zwf::MessageMap& CAdvancedScanDialog::Handlers() {
    static const zwf::MessageMap map = zwf::MessageMap::Derived<CAdvancedScanDialog, CDialog>({
        zwf::OnCommand(IDC_SCAN_START_LOGGING, &CAdvancedScanDialog::OnStartLogging),
        zwf::OnCommand(IDC_SCAN_STOP_LOGGING, &CAdvancedScanDialog::OnStopLogging),
        zwf::OnCommand(IDC_SCAN_START_MONITORING, &CAdvancedScanDialog::OnStartMonitoring),
        zwf::OnCommand(IDC_SCAN_STOP_MONITORING, &CAdvancedScanDialog::OnStopMonitoring),
        zwf::OnTimer(&CAdvancedScanDialog::OnTimer),
        zwf::OnMessage(WM_APP_SCAN_LIST_UPDATED, &CAdvancedScanDialog::OnScanListUpdated),
        zwf::OnMessage(WM_APP_CLOSE_DIALOGS, &CAdvancedScanDialog::OnCloseDialogs),
        zwf::OnMessage(WM_APP_SESSION_INACTIVE, &CAdvancedScanDialog::OnSessionMessage),
        zwf::OnMessage(WM_APP_SESSION_ACTIVE, &CAdvancedScanDialog::OnSessionMessage),
        zwf::OnMessage(WM_DESTROY, &CAdvancedScanDialog::OnDestroy),
    });
    return map;
}
