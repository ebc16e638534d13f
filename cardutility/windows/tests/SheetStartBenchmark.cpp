// Opens the main property sheet on the stand-in's demo world, and a plain property
// sheet with the same four page templates, the same two lists with their image list
// and rows, and the same tab pictures, and compares the median time from Create until
// both lists of the Wireless Networks page are shown: filled and painted.
// Not part of the test run; from the repository:
//   tests/harness/wine-run --template build/x86_64/wine-template build/x86_64/bin/tarnucfg_sheet_start_benchmark.exe
#include <windows.h>

#include <TarnuResourceIds.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "NolvaroPropertySheet.h"

namespace {

constexpr int kRuns = 21;
constexpr int kWarmUpRuns = 2;  // the first runs load the code and the pictures
constexpr DWORD kGiveUpMs = 10000;
constexpr COLORREF kTransparent = RGB(255, 0, 255);

struct Row {
    std::string text;
    int image;
};

std::vector<Row> RowsOf(const CListCtrl& list) {
    std::vector<Row> rows;
    for (int i = 0; i < list.GetItemCount(); ++i) {
        LVITEMA item{};
        item.mask = LVIF_IMAGE;
        item.iItem = i;
        list.SendMessage(LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
        rows.push_back({list.GetItemText(i, 0), item.iImage});
    }
    return rows;
}

// On screen with its rows, and nothing of it left to paint.
bool IsShown(const CListCtrl& list) {
    return list.IsWindow() && list.IsWindowVisible() && list.GetItemCount() > 0 &&
           !::GetUpdateRect(list.m_hWnd, nullptr, FALSE);
}

// Each fill of the available list begins by emptying it; counted while a sheet opens.
int g_fills = 0;
HWND g_countedList = nullptr;

LRESULT CALLBACK CountFills(int code, WPARAM wParam, LPARAM lParam) {
    const auto* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && call->message == LVM_DELETEALLITEMS && call->hwnd == g_countedList) ++g_fills;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Handles the thread's messages, paints included, until `done` holds; false after kGiveUpMs.
template <typename Condition>
bool PumpUntil(Condition done) {
    const DWORD start = GetTickCount();
    while (!done()) {
        if (GetTickCount() - start > kGiveUpMs) return false;
        MSG msg;
        if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        } else {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
        }
    }
    return true;
}

// What a closed sheet left going (the stand-in's late callbacks) ends before the next run.
void LetSettle() {
    const DWORD start = GetTickCount();
    PumpUntil([&] { return GetTickCount() - start > 200; });
}

// The Wireless Networks page's template with its lists set up as the page sets them up,
// filled once with the rows given.
class PlainNetworksPage : public CPropertyPage {
public:
    PlainNetworksPage(const std::vector<Row>& available, const std::vector<Row>& preferred)
        : CPropertyPage(IDD_WIRELESS_NETWORKS), available_(available), preferred_(preferred) {}

    CListCtrl availableList;
    CListCtrl preferredList;

protected:
    void DoDataExchange(CDataExchange* dx) override {
        DDX_Control(dx, IDC_NETWORKS_MOVE_DOWN, moveDown_);
        DDX_Control(dx, IDC_NETWORKS_MOVE_UP, moveUp_);
        DDX_Control(dx, IDC_NETWORKS_AVAILABLE_LIST, availableList);
        DDX_Control(dx, IDC_NETWORKS_PREFERRED_LIST, preferredList);
    }

    BOOL OnInitDialog() override {
        CPropertyPage::OnInitDialog();
        images_.Create(16, 16, ILC_COLOR24 | ILC_MASK, 8, 1);
        moveUp_.SetIcon(zwf::LoadIcon(IDI_MOVE_UP));
        moveDown_.SetIcon(zwf::LoadIcon(IDI_MOVE_DOWN));
        images_.Add(IDB_LIST_IMAGES, kTransparent);
        for (auto [list, rows] : {std::pair{&availableList, &available_}, std::pair{&preferredList, &preferred_}}) {
            list->ModifyStyle(0, LVS_SHAREIMAGELISTS);
            list->SetImageList(&images_, LVSIL_SMALL);
            list->InsertColumn(0, "SSID", LVCFMT_LEFT, 200);
            list->SetExtendedStyle(list->GetExtendedStyle() | LVS_EX_FULLROWSELECT);
            for (const Row& row : *rows) list->InsertItem(list->GetItemCount(), row.text, row.image);
            list->SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        }
        return TRUE;
    }

private:
    std::vector<Row> available_;
    std::vector<Row> preferred_;
    CButton moveDown_;
    CButton moveUp_;
    CImageList images_;
};

// The four templates behind picture tabs, and nothing else of the main sheet.
class PlainSheet : public CPropertySheet {
public:
    PlainSheet(const std::vector<Row>& available, const std::vector<Row>& preferred)
        : CPropertySheet(IDS_APPLICATION_NAME), networks(available, preferred) {
        for (CPropertyPage* page : std::initializer_list<CPropertyPage*>{&networks, &linkStatus_, &diagnostics_, &about_})
            AddPage(page);
    }

    PlainNetworksPage networks;

protected:
    bool KeepsModalButtons() const override { return true; }

    BOOL OnInitDialog() override {
        const BOOL result = CPropertySheet::OnInitDialog();
        tabImages_.Create(139, 46, ILC_COLOR24 | ILC_MASK, 5, 1);
        tabImages_.Add(IDB_TAB_PICTURES, kTransparent);
        CTabCtrl* tabs = GetTabControl();
        tabs->SetImageList(&tabImages_);
        for (int tab = 0; tab < GetPageCount(); ++tab) {
            tabs->SetItemImage(tab, tab);
            tabs->SetItemText(tab, "");
        }
        return result;
    }

private:
    CPropertyPage linkStatus_{IDD_LINK_STATUS};
    CPropertyPage diagnostics_{IDD_DIAGNOSTICS};
    CPropertyPage about_{IDD_ABOUT};
    CImageList tabImages_;
};

double Seconds(LARGE_INTEGER from, LARGE_INTEGER to) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// One slow run (the scheduler, other programs) does not move a median.
double Median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    const size_t middle = times.size() / 2;
    return times.size() % 2 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
}

class Bench {
public:
    bool Prepare() {
        adapters_.Refresh();
        return adapters_.Item(0, &adapter_) == 0 && driver_.Attach(&adapter_) == 0;
    }

    // Seconds from Create until both lists are shown; negative when they never were.
    double OpenMainSheet() {
        auto sheet = std::make_unique<CNolvaroPropertySheet>(IDS_APPLICATION_NAME, nullptr, 0);
        sheet->BindAdapter(&adapter_, &driver_);
        CNolvaroWirelessNetworksPropertyPage& page = sheet->m_wirelessNetworksPage;
        LARGE_INTEGER start, end;
        QueryPerformanceCounter(&start);
        bool shown = sheet->Create(nullptr);
        // The fills run from posted messages, none inside Create.
        g_countedList = page.m_availableList.m_hWnd;
        g_fills = 0;
        shown = shown && PumpUntil([&] { return IsShown(page.m_availableList) && IsShown(page.m_preferredList); });
        QueryPerformanceCounter(&end);
        fills_.push_back(g_fills);
        g_countedList = nullptr;
        // The plain sheet shows the rows the main sheet showed.
        available_ = RowsOf(page.m_availableList);
        preferred_ = RowsOf(page.m_preferredList);
        sheet.reset();
        LetSettle();
        return shown ? Seconds(start, end) : -1;
    }

    double OpenPlainSheet() {
        PlainSheet sheet(available_, preferred_);
        LARGE_INTEGER start, end;
        QueryPerformanceCounter(&start);
        const bool shown = sheet.Create(nullptr) && PumpUntil([&] {
            return IsShown(sheet.networks.availableList) && IsShown(sheet.networks.preferredList);
        });
        QueryPerformanceCounter(&end);
        sheet.DestroyWindow();
        LetSettle();
        return shown ? Seconds(start, end) : -1;
    }

    // The fills of the available list before both lists were shown, fewest first.
    std::vector<int> Fills() const {
        std::vector<int> sorted = fills_;
        std::sort(sorted.begin(), sorted.end());
        return sorted;
    }
    size_t AvailableRows() const { return available_.size(); }
    size_t PreferredRows() const { return preferred_.size(); }

private:
    CWrapNetAdapters adapters_;
    CWrapNetAdapter adapter_;
    CWrapDriverInterface driver_;
    std::vector<Row> available_;
    std::vector<Row> preferred_;
    std::vector<int> fills_;
};

std::string ExeFolder() {
    char path[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder = path;
    return folder.erase(folder.find_last_of('\\'));
}

}  // namespace

int main() {
    SetEnvironmentVariableA("TARNUAPI_WORLD", (ExeFolder() + "\\TarnuDemoWorld.ini").c_str());
    AfxSetResourceHandle(LoadLibraryA("TARNUEUI.dll"));

    Bench bench;
    if (!bench.Prepare()) return 2;
    SetWindowsHookExA(WH_CALLWNDPROC, &CountFills, nullptr, GetCurrentThreadId());
    std::vector<double> mainTimes, plainTimes;
    for (int run = 0; run < kRuns + kWarmUpRuns; ++run) {
        const double mainTime = bench.OpenMainSheet();
        const double plainTime = bench.OpenPlainSheet();
        if (mainTime < 0 || plainTime < 0) return 2;
        if (run < kWarmUpRuns) continue;
        mainTimes.push_back(mainTime);
        plainTimes.push_back(plainTime);
    }

    std::printf("%d runs each, %zu networks in range and %zu in My networks\n", kRuns, bench.AvailableRows(),
                bench.PreferredRows());
    std::printf("median until both lists are shown, main sheet:  %.1f ms\n", Median(mainTimes) * 1e3);
    std::printf("median until both lists are shown, plain sheet: %.1f ms\n", Median(plainTimes) * 1e3);
    std::printf("ratio main/plain: %.2f\n", Median(mainTimes) / Median(plainTimes));
    std::printf("fills of the available list before it was shown, each run of the main sheet:");
    for (int fills : bench.Fills()) std::printf(" %d", fills);
    std::printf("\n");
    return 0;
}
