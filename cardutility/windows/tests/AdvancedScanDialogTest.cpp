// The Advanced Scan dialog in-process over the vendor stand-in: its list, the
// monitoring timer and the scan log, with the save question, the clock and the
// log's writes replaced.
#include "dialogs/AdvancedScanDialog.h"

#include <ModalDriver.h>
#include <TarnuResourceIds.h>
#include <TestSupport.h>
#include <gtest/gtest.h>

#include <commctrl.h>
#include <dlgs.h>

#include <algorithm>
#include <vector>

#include "CardUtilityMessages.h"
#include "StandInWorld.h"

namespace {

// Application object whose wait cursor state WaitCursor reads through AfxGetApp.
CWinApp g_app("TARNUCFG");  // the wait cursor is the application's

// An SSID with markup, an apostrophe, an ampersand and double quotes: the list must show it as
// typed, and the HTML log must hold only its escaped form.
const std::string kHostileSsid = "<b>Joe's & \"Cafe\"</b>";

// Fails one write, as a full disk would; the bytes it frees let the next one through.
class FailingStorage : public DiskScanLogStorage {
public:
    // Each true failNextWrite refuses exactly one write and clears itself, so a test that fails a
    // write sees later writes reach the disk again.
    bool WriteAt(ULONGLONG position, const std::string& bytes) override {
        if (failNextWrite) {
            failNextWrite = false;
            return false;
        }
        return DiskScanLogStorage::WriteAt(position, bytes);
    }
    bool failNextWrite = false;
};

// Reads every row of the list as seven column strings, the number of columns the first test
// expects in the header; cells longer than 255 characters come back cut short.
std::vector<std::vector<std::string>> ListRows(HWND list) {
    std::vector<std::vector<std::string>> rows;
    const int count = ListView_GetItemCount(list);
    for (int item = 0; item < count; ++item) {
        std::vector<std::string> row;
        for (int column = 0; column < 7; ++column) {
            char text[256] = "";
            ListView_GetItemText(list, item, column, text, sizeof text);
            row.push_back(text);
        }
        rows.push_back(row);
    }
    return rows;
}

// Counts overlapping matches too, since each search resumes one character past the last hit:
// Count("aaa", "aa") is 2. The tests use it to count log rows ("  <tr>\n") and escaped SSIDs.
int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// The file name box of the save dialog: a combo box in the newer layout, an edit in
// the older one; 0 for a window that is no file dialog.
int FileNameField(const zwtest::ModalWindow& window) {
    // Tries the combo box id before the edit id and returns the first one the window has.
    for (int id : {cmb13, edt1}) {
        if (GetDlgItem(window.Handle(), id)) return id;
    }
    return 0;
}

class AdvancedScanDialogTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Loaded once for the whole suite and kept for the life of the process, so every test
        // finds the dialog templates and strings in the same module.
        static HMODULE resources = LoadLibraryA("TARNUEUI.dll");
        AfxSetResourceHandle(resources);
    }

    void SetUp() override {
        // Clears the store key the world names in StoreKey, so nothing a previous test stored
        // survives into this one.
        zwtest::DeleteRegTree(HKEY_LOCAL_MACHINE, "SOFTWARE\\TarnuApi\\AdvancedScanTest");
        world.Write(
            "[World]\nJournal=journal.txt\nScanDelayMs=10\nStoreKey=SOFTWARE\\TarnuApi\\AdvancedScanTest\n"
            "[Adapter:ZV1]\nVendorDescription=ZARVO Wireless Adapter\nMac=00:0a:bc:00:00:01\n" +
            NetworkSection("home", "Home", "00:1B:2C:00:00:01", "Channel=6\nRssi=-50\nRates=82 84 0B 16\n") +
            NetworkSection("cafe", kHostileSsid, "00:1B:2C:00:00:02", "Channel=11\nRssi=-70\nSecurity=wep\n") +
            worldExtra);
        ASSERT_TRUE(adapter.Attach());
        table.binding = &adapter.binding;
        cursor.Attach(&adapter.binding);
        ASSERT_TRUE(adapter.ScanAndWait());
        ASSERT_EQ(table.Rebuild(cursor), 2);

        // The dialog reads its save question, clock and storage from this shared environment; the
        // copy is put back in TearDown so the replacements never leak into other tests.
        auto& environment = CAdvancedScanDialog::CurrentEnvironment();
        saved = environment;
        // Counts every question and answers with chosenPath, which tests may clear to act as a
        // cancelled question.
        environment.askLogPath = [this](CWnd&) { ++questions; return chosenPath; };
        // A fixed clock, so every write of the log carries the same time.
        environment.now = [] { return time_t(1075539907); };
        environment.storage = &storage;
    }

    void TearDown() override {
        CAdvancedScanDialog::CurrentEnvironment() = saved;
    }

    // DoModal returns only after the driver's steps have ended the dialog; the two checks then
    // confirm that every step ran and that no window appeared which the steps did not expect.
    INT_PTR Run() {
        CAdvancedScanDialog dialog(nullptr);
        dialog.SetScanResultTable(&table);
        INT_PTR result = dialog.DoModal();
        EXPECT_TRUE(driver.AllStepsRun());
        EXPECT_EQ(driver.UnexpectedWindows(), 0);
        return result;
    }

    // Each StartDriverScan call found in the journal counts, including the fixture's own scan in
    // SetUp.
    int ScanRequests() const { return static_cast<int>(world.JournalCalls("CWrapAutoAssociate::StartDriverScan").size()); }
    std::string Log() const { return folder.ReadFile("MonitorLog.html").value_or(""); }
    static bool WaitCursor() { return AfxGetApp()->IsWaitCursorShown(); }

    // Members are initialised in declaration order: worldExtra must exist before a derived
    // constructor sets it, and folder must come before world and logPath, which are built from its
    // path.
    std::string worldExtra;
    zwtest::TempDir folder;
    StandInWorld world{folder.Path()};
    AttachedAdapter adapter;
    CScanResultTable table;
    CBssidListCursor cursor;
    FailingStorage storage;
    CAdvancedScanDialog::Environment saved;
    std::string logPath = folder / "MonitorLog.html";
    // By default the question picks the same file Log() reads.
    std::string chosenPath = logPath;
    int questions = 0;
    zwtest::ModalDriver driver;
};

TEST_F(AdvancedScanDialogTest, ListsTheNetworksLiterallyAndOpensMonitoring) {
    driver.Then([](zwtest::ModalWindow& window) {
        HWND list = GetDlgItem(window.Handle(), IDC_SCAN_LIST);
        EXPECT_EQ(Header_GetItemCount(ListView_GetHeader(list)), 7);
        const auto rows = ListRows(list);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0], (std::vector<std::string>{"Home", "00:1b:2c:00:00:01", "2.437 GHz (6)", "Off", "BSS", "-50",
                                                     "1(b), 2(b), 5.5, 11"}));
        EXPECT_EQ(rows[1][0], kHostileSsid);
        EXPECT_FALSE(window.IsVisible(IDC_SCAN_START_MONITORING));
        EXPECT_TRUE(window.IsVisible(IDC_SCAN_STOP_MONITORING));
        EXPECT_TRUE(window.IsVisible(IDC_SCAN_START_LOGGING));
        EXPECT_FALSE(window.IsVisible(IDC_SCAN_STOP_LOGGING));
        window.Press(IDOK);
    });
    EXPECT_EQ(Run(), IDOK);
    // Opening the dialog alone requests no scan; only ticks of the monitoring timer do.
    EXPECT_EQ(ScanRequests(), 1);  // the fixture's own: none at opening
}

TEST_F(AdvancedScanDialogTest, MonitoringScansOnEachTickAndArmsAgainOnEachUpdate) {
    driver
        .Then([this](zwtest::ModalWindow& window) {
            HWND dialog = window.Handle();
            // The first tick asks for a scan and raises the wait cursor until the list update
            // arrives.
            SendMessageA(dialog, WM_TIMER, ADVANCED_SCAN_TIMER, 0);
            EXPECT_EQ(ScanRequests(), 2);
            EXPECT_TRUE(WaitCursor());
            SendMessageA(dialog, WM_TIMER, ADVANCED_SCAN_TIMER, 0);  // stale: the timer is one-shot
            EXPECT_EQ(ScanRequests(), 2);
            // The update lowers the cursor and sets the one-shot timer again, so the next tick is
            // the third request.
            SendMessageA(dialog, WM_APP_SCAN_LIST_UPDATED, 0, 0);
            EXPECT_FALSE(WaitCursor());
            SendMessageA(dialog, WM_TIMER, ADVANCED_SCAN_TIMER, 0);
            EXPECT_EQ(ScanRequests(), 3);
            // Stopping swaps the visible buttons, which the next step checks.
            window.Press(IDC_SCAN_STOP_MONITORING);
        })
        .Then([this](zwtest::ModalWindow& window) {
            EXPECT_TRUE(window.IsVisible(IDC_SCAN_START_MONITORING));
            EXPECT_FALSE(window.IsVisible(IDC_SCAN_STOP_MONITORING));
            // The update of the scan still under way arms nothing.
            SendMessageA(window.Handle(), WM_APP_SCAN_LIST_UPDATED, 0, 0);
            EXPECT_FALSE(WaitCursor());
            SendMessageA(window.Handle(), WM_TIMER, ADVANCED_SCAN_TIMER, 0);
            EXPECT_EQ(ScanRequests(), 3);
            window.Press(IDOK);
        });
    EXPECT_EQ(Run(), IDOK);
}

// The dialog's first request is the driver's second scan.
class AdvancedScanRefusedScanTest : public AdvancedScanDialogTest {
protected:
    // The fault applies to the second StartDriverScan call; SetUp makes the first, so the dialog's
    // first tick is the one refused.
    AdvancedScanRefusedScanTest() { worldExtra = "[Faults]\nCWrapAutoAssociate::StartDriverScan=0x80004005@2\n"; }
};

TEST_F(AdvancedScanRefusedScanTest, RefusedScanRequestDropsTheWaitCursorAndArmsNothing) {
    driver.Then([this](zwtest::ModalWindow& window) {
        // The refused request is still journaled, which is why the count below is 2, but it leaves
        // the wait cursor down and the timer unset.
        SendMessageA(window.Handle(), WM_TIMER, ADVANCED_SCAN_TIMER, 0);
        EXPECT_FALSE(WaitCursor());
        SendMessageA(window.Handle(), WM_TIMER, ADVANCED_SCAN_TIMER, 0);  // no timer runs
        EXPECT_EQ(ScanRequests(), 2);
        // An update sets the timer again even after a refusal, so the following tick makes the
        // third request.
        SendMessageA(window.Handle(), WM_APP_SCAN_LIST_UPDATED, 0, 0);
        SendMessageA(window.Handle(), WM_TIMER, ADVANCED_SCAN_TIMER, 0);
        EXPECT_EQ(ScanRequests(), 3);
        window.Press(IDOK);
    });
    EXPECT_EQ(Run(), IDOK);
}

// However the dialog ends, with a scan still pending: the log is complete and the
// wait cursor it raised is down.
TEST_F(AdvancedScanDialogTest, LogIsCompleteAfterEveryUpdateAndAfterClosing) {
    struct Ending {
        const char* name;
        UINT message;
        WPARAM wParam;
        INT_PTR result;
    };
    // Each way out together with the result DoModal must return: the shutdown message and Close
    // end with IDOK, Escape and the close box with IDCANCEL.
    const Ending endings[] = {
        {"shutdown message", WM_APP_CLOSE_DIALOGS, 0, IDOK},
        {"Close", WM_COMMAND, IDOK, IDOK},
        {"Escape", WM_COMMAND, IDCANCEL, IDCANCEL},
        {"close box", WM_SYSCOMMAND, SC_CLOSE, IDCANCEL},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        // Reset on each pass so every ending shows that exactly one question was asked.
        questions = 0;
        driver
            .Then([](zwtest::ModalWindow& window) { window.Press(IDC_SCAN_START_LOGGING); })
            .Then([&](zwtest::ModalWindow& window) {
                EXPECT_TRUE(window.IsVisible(IDC_SCAN_STOP_LOGGING));
                EXPECT_FALSE(window.IsVisible(IDC_SCAN_START_LOGGING));
                // Starting the log writes the title row and one row per network, then the footer.
                EXPECT_EQ(Count(Log(), "  <tr>\n"), 3);  // titles and two networks
                EXPECT_EQ(Log().substr(Log().size() - kScanLogFooter.size()), kScanLogFooter);
                SendMessageA(window.Handle(), WM_APP_SCAN_LIST_UPDATED, 0, 0);
                // Each update appends one row per network, so the two networks give 5 rows.
                EXPECT_EQ(Count(Log(), "  <tr>\n"), 5);
                // This tick leaves a scan pending, so the ending below arrives while the wait
                // cursor is raised.
                SendMessageA(window.Handle(), WM_TIMER, ADVANCED_SCAN_TIMER, 0);
                EXPECT_TRUE(WaitCursor());
                // Posted rather than sent, so the ending is handled by the dialog's own loop after
                // this step has returned.
                PostMessageA(window.Handle(), ending.message, ending.wParam, 0);
            });
        EXPECT_EQ(Run(), ending.result);
        EXPECT_FALSE(WaitCursor());
        EXPECT_EQ(questions, 1);
        const std::string log = Log();
        ASSERT_GE(log.size(), kScanLogFooter.size());
        EXPECT_EQ(log.substr(log.size() - kScanLogFooter.size()), kScanLogFooter);
        EXPECT_EQ(Count(log, "  <tr>\n"), 5);
        EXPECT_EQ(Count(log, "<b>"), 0);
        // The hostile SSID is written once by the start and once by the update, so its escaped
        // form appears twice and the raw "<b>" never does.
        EXPECT_EQ(Count(log, "&lt;b&gt;Joe's &amp; &quot;Cafe&quot;&lt;/b&gt;"), 2);
    }
}

// The shutdown message while a box of the dialog waits for an answer: the box ends
// with the dialog, and a path picked meanwhile starts no log. The real file dialog
// is slow to appear on a loaded machine, so each step waits for its own window.
TEST_F(AdvancedScanDialogTest, ShutdownEndsTheSaveQuestionAndTheWriteFailureBox) {
    using Step = zwtest::ModalDriver::WaitingStep;
    HWND dialog = nullptr;
    // The dialog itself is excluded because only another window that has a file name box counts as
    // the save question.
    auto isSaveQuestion = [&](zwtest::ModalWindow& window) {
        return window.Handle() != dialog && FileNameField(window) != 0;
    };
    // Records the dialog's handle so later steps can post to it while one of its boxes is modal.
    Step startLogging = [&](zwtest::ModalWindow& window) {
        dialog = window.Handle();
        window.Press(IDC_SCAN_START_LOGGING);
        return true;
    };
    // Builds a waiting step that returns false, and so is tried again, until the window matching
    // isBox is up; it then posts the shutdown message to the dialog, not to the box.
    auto closeDialogOver = [&](std::function<bool(zwtest::ModalWindow&)> isBox) -> Step {
        return [&, isBox](zwtest::ModalWindow& window) {
            if (!isBox(window)) return false;
            PostMessageA(dialog, WM_APP_CLOSE_DIALOGS, 0, 0);
            return true;
        };
    };
    auto isMessageBox = [](zwtest::ModalWindow& window) { return window.IsMessageBox(); };
    // Saved only once the path stands in the file name box: a path the dialog never
    // took would save a new log in its own folder, and no question would come.
    Step replaceExistingLog = [&](zwtest::ModalWindow& question) {
        if (!isSaveQuestion(question)) return false;
        const int field = FileNameField(question);
        // Returns false after setting the text, so the step runs again and presses OK only once
        // the box reads back the path.
        if (question.GetText(field) != logPath) {
            question.SetText(field, logPath);
            return false;
        }
        question.Press(IDOK);
        return true;
    };
    struct Case {
        const char* name;
        bool realQuestion;
        std::string existingLog;       // what the file holds before, "" for none
        std::vector<Step> steps;       // from the dialog on
        std::string logAfter;          // "" for no file
    };
    const std::string oldLog = "an older log\n";
    // The first two cases use the real save question. In the second, an existing file raises a
    // replace question, and closing over it must leave the older log as it was. In the third, a
    // question that delivers the shutdown before returning a path must create no file.
    const Case cases[] = {
        {"save question", true, "", {startLogging, closeDialogOver(isSaveQuestion)}, ""},
        {"overwrite question", true, oldLog, {startLogging, replaceExistingLog, closeDialogOver(isMessageBox)}, oldLog},
        {"path picked after the close", false, "", {startLogging}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case with no log unless the case writes one.
        DeleteFileA(logPath.c_str());
        if (!c.existingLog.empty()) {
            ASSERT_TRUE(folder.WriteFile("MonitorLog.html", c.existingLog));
        }
        auto& environment = CAdvancedScanDialog::CurrentEnvironment();
        if (c.realQuestion) {
            environment.askLogPath = saved.askLogPath;
        } else {
            environment.askLogPath = [&](CWnd& owner) {
                // Sent, not posted, so the dialog has already been told to close when the path
                // comes back.
                owner.SendMessage(WM_APP_CLOSE_DIALOGS);
                return chosenPath;
            };
        }
        for (const auto& step : c.steps) driver.ThenWhenReady(step);
        EXPECT_EQ(Run(), IDOK);
        EXPECT_EQ(folder.ReadFile("MonitorLog.html").value_or(""), c.logAfter);
    }

    // The last case: a write failure box is up when the shutdown message arrives, and it must end
    // together with the dialog.
    CAdvancedScanDialog::CurrentEnvironment().askLogPath = [this](CWnd&) { return chosenPath; };
    driver.ThenWhenReady(startLogging)
        .Then([&](zwtest::ModalWindow&) {
            // Fails the write of the update posted next, which brings up the failure box that
            // closeDialogOver waits for.
            storage.failNextWrite = true;
            PostMessageA(dialog, WM_APP_SCAN_LIST_UPDATED, 0, 0);
        })
        .ThenWhenReady(closeDialogOver(isMessageBox));
    EXPECT_EQ(Run(), IDOK);
}

TEST_F(AdvancedScanDialogTest, CancelledSaveQuestionChangesNothing) {
    // An empty path stands for a question the user cancelled.
    chosenPath.clear();
    driver
        .Then([](zwtest::ModalWindow& window) { window.Press(IDC_SCAN_START_LOGGING); })
        .Then([](zwtest::ModalWindow& window) {
            // Logging did not start, so the start button is still visible and no file is written.
            EXPECT_TRUE(window.IsVisible(IDC_SCAN_START_LOGGING));
            window.Press(IDOK);
        });
    EXPECT_EQ(Run(), IDOK);
    EXPECT_EQ(questions, 1);
    EXPECT_FALSE(folder.Exists("MonitorLog.html"));
}

// Held open without sharing by another program (a read-only file would do under
// Windows, but Wine run as root writes read-only files).
TEST_F(AdvancedScanDialogTest, LogThatCannotBeReopenedMissesTheUpdateSilently) {
    std::string complete;
    HANDLE lock = INVALID_HANDLE_VALUE;
    driver
        .Then([](zwtest::ModalWindow& window) { window.Press(IDC_SCAN_START_LOGGING); })
        .Then([&](zwtest::ModalWindow& window) {
            complete = Log();
            // Share mode 0 opens the file exclusively, so the dialog cannot reopen it for the
            // update posted next.
            lock = CreateFileA(logPath.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
            ASSERT_NE(lock, INVALID_HANDLE_VALUE);
            PostMessageA(window.Handle(), WM_APP_SCAN_LIST_UPDATED, 0, 0);
        })
        .Then([&](zwtest::ModalWindow& window) {
            // The update failed while the lock was held; once it is released the dialog must have
            // shown no box, left the log untouched and kept logging.
            CloseHandle(lock);
            EXPECT_FALSE(window.IsMessageBox());
            EXPECT_EQ(Log(), complete);
            EXPECT_TRUE(window.IsVisible(IDC_SCAN_STOP_LOGGING));
            SendMessageA(window.Handle(), WM_APP_SCAN_LIST_UPDATED, 0, 0);
            // The next update succeeds and adds its two rows to the three from the start.
            EXPECT_EQ(Count(Log(), "  <tr>\n"), 5);
            window.Press(IDOK);
        });
    EXPECT_EQ(Run(), IDOK);
}

TEST_F(AdvancedScanDialogTest, FailedWriteStopsLoggingAndTellsTheUserOnce) {
    std::string complete;
    driver
        .Then([](zwtest::ModalWindow& window) { window.Press(IDC_SCAN_START_LOGGING); })
        .Then([&](zwtest::ModalWindow& window) {
            complete = Log();
            // Storage refuses the update's write, so the next step must be the message box.
            storage.failNextWrite = true;
            PostMessageA(window.Handle(), WM_APP_SCAN_LIST_UPDATED, 0, 0);
        })
        .Then([&](zwtest::ModalWindow& box) {
            EXPECT_TRUE(box.IsMessageBox());
            // The box text must name the file that could not be written.
            EXPECT_NE(box.StaticTexts().find(logPath), std::string::npos) << box.StaticTexts();
            box.Press(IDOK);
        })
        .Then([&](zwtest::ModalWindow& window) {
            // After the failure logging has stopped, so a later update must neither write nor warn
            // again.
            EXPECT_TRUE(window.IsVisible(IDC_SCAN_START_LOGGING));
            PostMessageA(window.Handle(), WM_APP_SCAN_LIST_UPDATED, 0, 0);
        })
        .Then([&](zwtest::ModalWindow& window) {
            EXPECT_FALSE(window.IsMessageBox());
            window.Press(IDOK);
        });
    EXPECT_EQ(Run(), IDOK);
    // The failed update left no partial rows behind.
    EXPECT_EQ(Log(), complete);
}

}  // namespace

namespace {

// Pictures for people: ZW_SHOTS names a folder (a Windows path) for one per language.
TEST_F(AdvancedScanDialogTest, Pictures) {
    // Without the folder there is nothing to save, so the test is skipped rather than failed.
    const char* shots = std::getenv("ZW_SHOTS");
    if (!shots) GTEST_SKIP() << "ZW_SHOTS not set";
    const LCID original = GetThreadLocale();
    for (LANGID language : {MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN)}) {
        // The thread locale chooses the resource language the dialog loads for each picture.
        SetThreadLocale(MAKELCID(language, SORT_DEFAULT));
        driver
            .Then([](zwtest::ModalWindow& window) { window.Press(IDC_SCAN_START_LOGGING); })
            .Then([&](zwtest::ModalWindow& window) {
                // Lets the dialog finish painting before it is captured.
                zwtest::PumpMessages(300);
                zwtest::SaveScreenshot(std::string(shots) + "\\advanced_scan_" + std::to_string(language) + ".bmp",
                                       window.Handle());
                window.Press(IDOK);
            });
        Run();
    }
    // Restores the locale so tests that run later see the original one.
    SetThreadLocale(original);
}

}  // namespace
