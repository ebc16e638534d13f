/*
 * Shows the message under the application-name caption, OK only.
 */
#include "WarningBox.h"

#include <TarnuResourceIds.h>

void ShowWarning(CWnd& owner, UINT messageId) {
    owner.MessageBox(zwf::LoadString(messageId), zwf::LoadString(IDS_APPLICATION_NAME), MB_ICONEXCLAMATION | MB_OK);
}
