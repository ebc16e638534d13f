// The agent's whole answer to its caller: the process exit code.
#pragma once

enum PelkExitCode : int {
    PELK_SUCCESS = 0,
    PELK_FRAMEWORK_FAILED = 1001,
    PELK_TOO_FEW_ARGUMENTS = 3001,
    PELK_BAD_SERIAL_NUMBER = 3005,
    PELK_BAD_KEY = 3006,
    PELK_WZC_NOT_DISABLED = 3007,
    // The client manager did not install; a configure run has configured the network all the same.
    PELK_CLIENT_MANAGER_NOT_INSTALLED = 3008,
    PELK_NO_ADAPTER = 4001,
    PELK_ATTACH_FAILED = 4002,
    PELK_SCAN_NOT_STARTED = 4003,
    PELK_PROFILE_STORE_FAILED = 4004,
    PELK_PROFILE_NAME_REFUSED = 4005,
    PELK_NETWORK_NOT_FOUND = 4007,
    PELK_COMMIT_FAILED = 4008,
    PELK_SAVE_FAILED = 4009,
    PELK_SUPPLICANT_NOT_LOADED = 4010,
    PELK_WZC_MANAGES_ADAPTER = 4011,
};
