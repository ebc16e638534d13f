// The Advanced Scan dialog: every network of the sheet's scan-result table in seven
// columns, a scan every ten seconds while monitoring, and the HTML scan log.
//
// The opener (the Wireless Networks page) creates it on the heap with itself as
// parent, calls SetScanResultTable, runs DoModal, forwards WM_APP_SCAN_LIST_UPDATED
// and WM_APP_CLOSE_DIALOGS to it while it runs, and deletes it afterwards; the
// result of the modal run is not used.
#pragma once

#include <Framework.h>

#include <ctime>
#include <functional>
#include <string>

#include "ScanLog.h"
#include "ScanResultTable.h"

// One-shot while monitoring: each list update starts it again.
constexpr UINT_PTR ADVANCED_SCAN_TIMER = 670;
constexpr UINT kAdvancedScanMs = 10000;

class CAdvancedScanDialog : public CDialog {
public:
    explicit CAdvancedScanDialog(CWnd* parent);

    // The sheet's table; not owned. Set before the dialog runs.
    void SetScanResultTable(CScanResultTable* table) { scanResults = table; }

    // What the dialog asks of the outside world; tests replace each part.
    struct Environment {
        // The path the user chose to log to, or empty when the question was cancelled.
        std::function<std::string(CWnd& owner)> askLogPath;
        std::function<time_t()> now;
        ScanLogStorage* storage;
    };
    static Environment& CurrentEnvironment();

    static const zwf::MessageMap& Handlers();

protected:
    const zwf::MessageMap& GetMessageMap() const override { return Handlers(); }
    void DoDataExchange(CDataExchange* dx) override;
    // Sets up the columns, posts the first fill to itself and starts monitoring.
    BOOL OnInitDialog() override;
    // Close and the shutdown message: stops the timer and logging, then ends with IDOK.
    // Escape and the close box end through Cancel without these steps.
    void OnOK() override;

private:
    void OnStartLogging();
    void OnStopLogging();
    void OnStartMonitoring();
    void OnStopMonitoring();
    void OnTimer(UINT_PTR id);
    LRESULT OnScanListUpdated(WPARAM, LPARAM);
    LRESULT OnCloseDialogs(WPARAM, LPARAM);
    LRESULT OnSessionMessage(WPARAM, LPARAM) { return 0; }
    LRESULT OnDestroy(WPARAM, LPARAM);

    void UpdateButtons();
    void RequestScan();
    void RefillList();
    void LowerWaitCursor();
    std::vector<ScanLogRow> LockedVisibleRows();
    std::string TimeStamp() const;
    void AppendUpdateToLog();
    void StopLoggingAfterWriteFailure();

    CListCtrl m_list;
    UINT_PTR timerId = 0;
    bool scanPending = false;
    bool monitoring = false;
    bool logging = false;
    int waitCursorLevels = 0;
    CScanResultTable* scanResults = nullptr;
    std::string logPath;
};
