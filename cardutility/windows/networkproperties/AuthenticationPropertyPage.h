// The Authentication page of the network properties sheet: IEEE 802.1X and its
// EAP method. For now only what the sheet and the Association page need of it.
#pragma once

#include <Framework.h>
#include <TarnuApi.h>

class CAuthenticationPropertyPage : public CPropertyPage {
public:
    CAuthenticationPropertyPage();

    // The profile the page reads and writes (not owned); the opener sets
    // profileLoaded when it is a stored one.
    void SetProfile(CWrapProfile* profile) { this->profile = profile; }
    void LoadFromProfile() {}
    // Writes the page's settings into the profile; always true.
    bool SaveToProfile() { return true; }

    CWrapProfile* profile = nullptr;
    bool profileLoaded = false;
    // Written by the Association page: its authentication, encryption and network kind.
    int associationAuth = 0;
    int associationEncryption = 2;
    int infrastructure = 1;
    // The EAP method dialog open at the moment; the sheet's close wait watches them.
    CDialog* tlsDialog = nullptr;
    CDialog* leapDialog = nullptr;
    CDialog* md5Dialog = nullptr;

    static const zwf::MessageMap& Handlers();

protected:
    const zwf::MessageMap& GetMessageMap() const override { return Handlers(); }

private:
    LRESULT OnCloseDialogs(WPARAM, LPARAM);
};
