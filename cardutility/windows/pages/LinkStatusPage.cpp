#include "LinkStatusPage.h"

#include <TarnuResourceIds.h>

CNolvaroLinkStatusPropertyPage::CNolvaroLinkStatusPropertyPage() : CPropertyPage(IDD_LINK_STATUS) {}
