// Brisvane's whole answer is its process exit code. There is no 1001 (a failed framework
// start-up): Brisvane starts no application framework.
#pragma once

enum BrisvaneExitCode : int {
    kBrisvaneSuccess = 0,
    kBrisvaneUsage = 3000,
    kBrisvaneEmptyProfileOrNetwork = 3001,
    kBrisvaneNoCard = 3002,
    kBrisvaneNoApiLibrary = 3003,
    kBrisvaneProfileNotCreated = 3004,
    kBrisvaneBadSerialNumber = 3005,
    kBrisvaneBadKey = 3006,
    kBrisvaneWirelessServiceNotDisabled = 3007,
    kBrisvaneUnsupportedCardType = 3008,
    kBrisvaneClientManagerNotInstalled = 3009,
};
