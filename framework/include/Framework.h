// Everything of the application framework in one include.
#pragma once

#include "Controls.h"
#include "DataExchange.h"
#include "Dialog.h"
#include "File.h"
#include "FileDialog.h"
#include "FrameWnd.h"
#include "Menu.h"
#include "MessageMap.h"
#include "PropertySheet.h"
#include "Resources.h"
#include "ShutdownPrivilege.h"
#include "Sync.h"
#include "SystemFunction.h"
#include "WinApp.h"
#include "Wnd.h"
