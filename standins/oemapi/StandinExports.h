// C-linkage declarations of every entry, so that each definition must match the
// shared header; the .def file made from that header exports them undecorated.
#pragma once

#include <string>

#include "ProfileStore.h"
#include "WlApiEntries.h"

extern "C" int WL_LOG_CALL WLLog(const char* format, ...);
#define OEMAPI_DECLARE_EXPORT(name, params) extern "C" int WL_API_CALL name params;
WL_API_ENTRIES(OEMAPI_DECLARE_EXPORT)
#undef OEMAPI_DECLARE_EXPORT

namespace oemapi {

// The profile the WLCurrentProfile entries read and write: loaded from the store by
// WLCurrentProfileGet or created by WLProfileIns, stored back by WLCurrentProfileSet.
struct CurrentProfile {
    int handle = 0;  // 0: none
    StoredProfile fields;
};

CurrentProfile& Current();
bool IsConnected();

// Copies text out the way every text getter does: *length is the buffer size on
// entry and the text's length on return.
int CopyTextOut(const std::string& text, char* buffer, int* length);

}  // namespace oemapi
