// Registry values that name files the uninstaller deletes are trusted only as bare
// file names, so a damaged or hostile value cannot point anywhere else.
#pragma once

#include <string>

// Non-empty, without "\", "/" or ":", and neither "." nor "..".
bool IsPlainFileName(const std::string& name);
