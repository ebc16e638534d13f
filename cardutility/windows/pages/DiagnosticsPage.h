// The Diagnostics page of the main property sheet; so far only what the sheet hands it.
#pragma once

#include <Framework.h>

#include "AdapterBinding.h"

class CNolvaroDiagnosticsPropertyPage : public CPropertyPage {
public:
    CNolvaroDiagnosticsPropertyPage();

    void SetAdapterBinding(AdapterBinding* binding) { m_pBinding = binding; }

private:
    AdapterBinding* m_pBinding = nullptr;  // the sheet's
};
