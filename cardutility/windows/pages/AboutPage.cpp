#include "AboutPage.h"

#include <TarnuResourceIds.h>

CNolvaroAboutPropertyPage::CNolvaroAboutPropertyPage() : CPropertyPage(IDD_ABOUT) {}
