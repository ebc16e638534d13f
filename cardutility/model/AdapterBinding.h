// The vendor objects that bind a main property sheet to one adapter.
#pragma once

#include "TarnuApi.h"

// Owned elsewhere (the association by the sheet, the adapter and driver interface by
// the master control window); the model only borrows them.
struct AdapterBinding {
    CWrapAutoAssociate* association = nullptr;
    CWrapNetAdapter* adapter = nullptr;   // null: the sheet has no adapter
    CWrapDriverInterface* driver = nullptr;
};

// The sheet deletes its association object at shutdown while the adapter pointer
// stays, so a binding reaches the adapter's lists only with both.
inline bool CanReachAdapter(const AdapterBinding* binding) {
    return binding != nullptr && binding->adapter != nullptr && binding->association != nullptr;
}
