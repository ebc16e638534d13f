#include "WpaElement.h"

namespace {

const size_t kSuiteSize = 4;
const size_t kCountSize = 2;
const uint8_t kWpaOui[3] = {0x00, 0x50, 0xF2};
const uint8_t kWpaOuiType = 1;
const uint8_t kTkipCipher = 2;
const uint8_t kPreSharedKey = 2;

bool IsWpaSuite(const uint8_t* suite, uint8_t type) {
    return suite[0] == kWpaOui[0] && suite[1] == kWpaOui[1] && suite[2] == kWpaOui[2] &&
           suite[3] == type;
}

}  // namespace

void ParseWpaElement(const uint8_t* body, size_t size, WpaSuiteFlags& flags) {
    if (!body || size < 6 || !IsWpaSuite(body, kWpaOuiType)) return;

    flags.pskSeen = 0;
    flags.tkipSeen = 0;
    const uint8_t* at = body + 6;  // OUI, type and version
    size_t left = size - 6;
    if (left < kSuiteSize) return;

    // The group suite, then the pairwise count (first byte only) and the pairwise suites.
    unsigned count = 0;
    bool countRead = false;
    for (;;) {
        if (IsWpaSuite(at, kTkipCipher)) flags.tkipSeen = 1;
        at += kSuiteSize;
        left -= kSuiteSize;
        if (left >= kCountSize && !countRead) {
            count = at[0];
            at += kCountSize;
            left -= kCountSize;
            countRead = true;
        } else {
            --count;
        }
        if (count == 0) break;
        if (left < kSuiteSize) return;
    }

    if (left <= kCountSize) return;
    const unsigned keyManagementCount = at[0];
    at += kCountSize;
    left -= kCountSize;
    if (keyManagementCount == 0) return;

    // Every whole suite that follows is looked at, whatever the count says.
    while (left >= kSuiteSize) {
        if (IsWpaSuite(at, kPreSharedKey)) flags.pskSeen = 1;
        at += kSuiteSize;
        left -= kSuiteSize;
    }
}
