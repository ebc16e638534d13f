// The card utility's own window messages, timers and the messages between instances.
#pragma once

#include <windows.h>

#define WM_APP_TRAY_NOTIFY (WM_APP + 10)
#define WM_APP_ADAPTER_CHANGED (WM_APP + 12)
#define WM_APP_WZC_STATE_CHANGED (WM_APP + 13)
#define WM_APP_CLOSE_DIALOGS (WM_APP + 14)
#define WM_APP_SCAN_LIST_UPDATED (WM_APP + 15)
#define WM_APP_BSSID_LIST_CHANGED (WM_APP + 16)
#define WM_APP_MEDIA_STATE_CHANGED (WM_APP + 17)
#define WM_APP_SESSION_INACTIVE (WM_APP + 19)
#define WM_APP_SESSION_ACTIVE (WM_APP + 20)

constexpr UINT_PTR STATUS_POLL_TIMER = 0xBABE0022;
constexpr UINT_PTR NETWORKS_AVAILABLE_TIMER = 0xBABE0023;
constexpr UINT_PTR CLOSE_WAIT_TIMER = 0x0BABE003;
constexpr UINT kStatusPollMs = 1000;
constexpr UINT kNetworksAvailableMs = 20000;
constexpr UINT kCloseWaitMs = 100;

// Registered window messages, broadcast between instances.
constexpr char kUtilityStopMessageName[] = "TARNUSTA.EXE STOP";
constexpr char kUtilityLaunchMessageName[] = "Wireless Client Card Utility LAUNCH ";
constexpr char kInstanceMutexName[] = "Wireless Card Utility";

// Their numbers, registered once at program start.
extern const UINT WM_UTILITY_STOP;
extern const UINT WM_UTILITY_LAUNCH;
