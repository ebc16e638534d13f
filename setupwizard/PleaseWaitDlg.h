// The modeless please-wait window shown while the wizard's thread waits for an
// install or a configuration run; it only shows its text.
#pragma once

#include <string>

#include "Framework.h"

class CPleaseWaitDlg : public CDialog {
public:
    // The text is kept without white space at either end.
    explicit CPleaseWaitDlg(const std::string& text, CWnd* parent = nullptr);

    // Creates the hidden window from its template.
    BOOL Create();
    // Shows it and paints it at once: the thread blocks right after.
    void ShowAndPaint();

protected:
    BOOL OnInitDialog() override;

private:
    std::string m_text;
};
