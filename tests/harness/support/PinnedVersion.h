// The Windows version a test program runs under, when it pins one (PINNED in
// zw_add_test, which links the definition).
#pragma once

namespace zwtest {

extern const char kPinnedWindowsVersion[];

}  // namespace zwtest
