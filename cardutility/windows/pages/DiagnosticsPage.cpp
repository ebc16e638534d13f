#include "DiagnosticsPage.h"

#include <TarnuResourceIds.h>

CNolvaroDiagnosticsPropertyPage::CNolvaroDiagnosticsPropertyPage() : CPropertyPage(IDD_DIAGNOSTICS) {}
