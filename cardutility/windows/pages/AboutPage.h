// The About page of the main property sheet: the adapter's board, firmware and driver
// versions, the card utility's own version, the rights line and the logo.
#pragma once

#include <Framework.h>

#include <string>

#include "AdapterBinding.h"
#include "TransparentBitmapStatic.h"

class CNolvaroAboutPropertyPage : public CPropertyPage {
public:
    CNolvaroAboutPropertyPage();

    // The sheet's adapter and driver interface (both null without adapter); not owned.
    // The page reads through a driver interface of its own and keeps the sheet's unused.
    void SetAdapter(CWrapNetAdapter* adapter, CWrapDriverInterface* driver) {
        m_adapter = adapter;
        m_driver = driver;
    }
    // Reads the three adapter texts again and shows every text.
    void RefreshVersions();

    // Reads the versions; always TRUE, without the framework's activation step.
    BOOL OnSetActive() override;

    static const zwf::MessageMap& Handlers();

protected:
    const zwf::MessageMap& GetMessageMap() const override { return Handlers(); }
    void DoDataExchange(CDataExchange* dx) override;

private:
    void ReadVersions(CWrapDriverInterface& driver);
    LRESULT OnAdapterChanged(WPARAM, LPARAM);

    std::string m_boardText;
    std::string m_firmwareVersionText;
    std::string m_utilityVersionText = "1.01.17";
    std::string m_driverVersionText;
    std::string m_rightsText;
    CTransparentBitmapStatic m_logo;
    CWrapNetAdapter* m_adapter = nullptr;
    CWrapDriverInterface* m_driver = nullptr;
};
