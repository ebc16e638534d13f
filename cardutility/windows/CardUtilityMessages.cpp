/*
 * Registers both instance message names at startup, so instances share the numbers.
 */
#include "CardUtilityMessages.h"

const UINT WM_UTILITY_STOP = RegisterWindowMessageA(kUtilityStopMessageName);
const UINT WM_UTILITY_LAUNCH = RegisterWindowMessageA(kUtilityLaunchMessageName);
