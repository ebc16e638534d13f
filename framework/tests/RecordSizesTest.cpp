// The records the framework hands the system, against what the oldest Windows of its
// programs takes. Wine takes the larger sizes too, so the sizes are compared, not
// the calls' results.
#include <gtest/gtest.h>

#include "Framework.h"
#include "TestResourceIds.h"

namespace {

// Keeps the size stated by the record the common controls made the page from.
class RecordSizePage : public CPropertyPage {
public:
    explicit RecordSizePage(UINT templateId) : CPropertyPage(templateId) {}
    DWORD recordSize = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_INITDIALOG) recordSize = reinterpret_cast<const PROPSHEETPAGEA*>(lParam)->dwSize;
        return CPropertyPage::WindowProc(message, wParam, lParam);
    }
};

TEST(RecordSizes, EachRecordHasASizeTheOldestWindowsAccepts) {
    CFileDialog saveAs(FALSE);
    RecordSizePage one(IDD_PAGE_ONE);
    RecordSizePage two(IDD_PAGE_TWO);
    CPropertySheet sheet("Record sizes");
    sheet.AddPage(&one);
    sheet.AddPage(&two);
    ASSERT_TRUE(sheet.Create());
    ASSERT_TRUE(sheet.SetActivePage(&two));  // made from the second record of the array
    sheet.DestroyWindow();

    struct Record {
        const char* kind;
        DWORD handed;
        DWORD smallestAccepted;
        DWORD largestAccepted;
    };
    const Record records[] = {
        // The file dialogs of Windows 95, 98 and NT 4.0 take their own size only.
        {"file dialog", saveAs.m_ofn.lStructSize, OPENFILENAME_SIZE_VERSION_400A, OPENFILENAME_SIZE_VERSION_400A},
        // The common controls of Windows 98 know the page up to the wizard header titles.
        {"first property page", one.recordSize, PROPSHEETPAGEA_V1_SIZE, PROPSHEETPAGEA_V2_SIZE},
        {"second property page", two.recordSize, PROPSHEETPAGEA_V1_SIZE, PROPSHEETPAGEA_V2_SIZE},
    };
    for (const Record& record : records) {
        SCOPED_TRACE(record.kind);
        EXPECT_GE(record.handed, record.smallestAccepted);
        EXPECT_LE(record.handed, record.largestAccepted);
    }
}

}  // namespace
