#include "CommitSignal.h"

namespace {

// One name for every store: a commit to another store costs the others one read.
constexpr char kMappingName[] = "TarnuApiDriverCommits";

}  // namespace

CommitSignal::CommitSignal() {
    mapping_ = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(LONG), kMappingName);
    if (!mapping_) return;
    // The view of a new mapping starts zeroed; a later process maps the same page.
    raised_ = static_cast<volatile LONG*>(MapViewOfFile(mapping_, FILE_MAP_WRITE, 0, 0, sizeof(LONG)));
    if (raised_) seen_ = *raised_;
}

CommitSignal::~CommitSignal() {
    if (raised_) UnmapViewOfFile(const_cast<LONG*>(raised_));
    if (mapping_) CloseHandle(mapping_);
}

void CommitSignal::Raise() {
    if (raised_) InterlockedIncrement(raised_);
}

bool CommitSignal::RaisedSinceLastLook() {
    if (!raised_) return true;
    const LONG now = *raised_;
    if (now == seen_) return false;
    seen_ = now;
    return true;
}
