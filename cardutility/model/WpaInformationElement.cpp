/*
 * Decodes the body of a WPA information element into four flags. They record that the element is
 * WPA, whether WEP-40 or TKIP appears among the group and pairwise cipher suites, and whether a
 * pre-shared-key AKM suite is listed. ElementReader hands out consecutive slices of the body. Take
 * does no bounds check, so the parser tests Remaining() before each take.
 */
#include "WpaInformationElement.h"

namespace {

constexpr size_t kSuiteLength = 4;
constexpr size_t kCountLength = 2;
constexpr unsigned char kCipherWep40 = 1;
constexpr unsigned char kCipherTkip = 2;
constexpr unsigned char kAkmPreSharedKey = 2;

bool IsWpaOui(const unsigned char* suite) {
    return suite[0] == 0x00 && suite[1] == 0x50 && suite[2] == 0xF2;
}

// Reads forward through the body; every take is checked by the caller against Remaining().
class ElementReader {
public:
    ElementReader(const unsigned char* data, size_t length) : data_(data), remaining_(length) {}
    size_t Remaining() const { return remaining_; }
    const unsigned char* Take(size_t count) {
        const unsigned char* at = data_;
        data_ += count;
        remaining_ -= count;
        return at;
    }

private:
    const unsigned char* data_;
    size_t remaining_;
};

}  // namespace

bool ParseWpaInformationElement(const unsigned char* body, size_t length, WpaElementFlags& flags) {
    flags = WpaElementFlags{};
    // The first six bytes are the OUI, the type and the version.
    if (body == nullptr || length < 6) return false;
    if (!IsWpaOui(body) || body[3] != 0x01) return false;
    flags.wpa = true;

    ElementReader reader(body, length);
    reader.Take(6);  // OUI, type, version
    if (reader.Remaining() < kSuiteLength) return false;

    // The group suite first, then the counted pairwise suites.
    int suitesLeft = 0;
    bool pairwiseCountRead = false;
    for (;;) {
        const unsigned char* suite = reader.Take(kSuiteLength);
        if (IsWpaOui(suite)) {
            if (suite[3] == kCipherWep40) flags.wep40Cipher = true;
            if (suite[3] == kCipherTkip) flags.tkipCipher = true;
        }
        if (!pairwiseCountRead && reader.Remaining() >= kCountLength) {
            // Only the low byte of the two-byte count is used. Example: a TKIP group suite, count
            // 1, one TKIP pairwise suite, AKM count 1 and a pre-shared-key suite. The loop ends
            // after the second suite, one AKM suite is read, and wpa, tkipCipher and wpaPsk are
            // set.
            suitesLeft = reader.Take(kCountLength)[0];
            pairwiseCountRead = true;
        } else {
            // Each suite after the group suite uses up one of the counted pairwise suites.
            --suitesLeft;
        }
        if (suitesLeft == 0) break;
        if (reader.Remaining() < kSuiteLength) return false;
    }

    // Two or fewer bytes left cannot hold an AKM count and suite, so the element counts as read to
    // its end.
    if (reader.Remaining() <= kCountLength) return true;
    int akmSuitesLeft = reader.Take(kCountLength)[0];
    // An AKM count larger than the suites present stops at the end of the body and still answers
    // true.
    while (akmSuitesLeft != 0 && reader.Remaining() >= kSuiteLength) {
        const unsigned char* suite = reader.Take(kSuiteLength);
        if (IsWpaOui(suite) && suite[3] == kAkmPreSharedKey) flags.wpaPsk = true;
        --akmSuitesLeft;
    }
    return true;
}
