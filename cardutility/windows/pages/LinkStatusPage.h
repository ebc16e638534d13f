// The Link Status page of the main property sheet; so far only what the sheet hands it.
#pragma once

#include <Framework.h>

#include "AdapterBinding.h"

class CNolvaroLinkStatusPropertyPage : public CPropertyPage {
public:
    CNolvaroLinkStatusPropertyPage();

    void SetAdapter(CWrapNetAdapter* adapter, CWrapDriverInterface* driver) {
        m_adapter = adapter;
        m_driver = driver;
    }

private:
    CWrapNetAdapter* m_adapter = nullptr;  // not owned
    CWrapDriverInterface* m_driver = nullptr;
};
