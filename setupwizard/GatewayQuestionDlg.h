// Asks whether the gateway is the brand's own; the answer picks the flow.
#pragma once

#include "BrandedDialog.h"

class CGatewayQuestionDlg : public CBrandedDialog {
public:
    // gatewayIsZarvo receives the answer on Next (and 0 on Cancel).
    explicit CGatewayQuestionDlg(int& gatewayIsZarvo, CWnd* parent = nullptr);

    static const zwf::MessageMap& Handlers();

protected:
    const zwf::MessageMap& GetMessageMap() const override { return Handlers(); }
    BOOL OnInitDialog() override;

private:
    void OnNext();
    void OnCancelButton();
    LRESULT OnControlColour(WPARAM wParam, LPARAM lParam);

    int& m_gatewayIsZarvo;
};
