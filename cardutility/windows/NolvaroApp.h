// The card utility's application object: resource library, identity strings and
// settings key, command line, language, single instance, help.
#pragma once

#include <Framework.h>

#include <memory>
#include <string>

#include "IdentityStrings.h"

class CNolvaroMasterControlWindow;

class CNolvaroApp : public CWinApp {
public:
    CNolvaroApp();
    ~CNolvaroApp() override;

    BOOL InitInstance() override;
    int ExitInstance() override;
    // Opens the help file of the chosen language; both arguments are ignored.
    void WinHelp(DWORD_PTR data, UINT command) override;

    bool m_bStop = false;
    bool m_bStart = false;
    bool m_bInstall = false;
    bool m_bRemove = false;
    unsigned m_languageId = 0x409;
    bool m_bLanguageGiven = false;
    HANDLE m_hInstanceMutex = nullptr;
    HMODULE m_hResourceLibrary = nullptr;

private:
    bool LoadIdentity();
    void ChooseLanguage();
    void TellRunningInstance() const;

    IdentityStrings m_identity;
    bool m_bResourceLibraryMissing = false;
    std::unique_ptr<CNolvaroMasterControlWindow> m_masterWindow;
};

class CNolvaroCommandLineInfo : public CCommandLineInfo {
public:
    explicit CNolvaroCommandLineInfo(CNolvaroApp& app) : m_app(app) {}
    void ParseParam(const char* param, BOOL flag, BOOL last) override;

private:
    CNolvaroApp& m_app;
};
