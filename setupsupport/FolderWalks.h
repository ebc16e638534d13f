// Recursive walks over a folder tree, used to stage a setup in the Windows
// Temp folder and to remove it again. The walks go on past any entry they
// cannot copy, change or delete; an entry whose path would pass the Windows
// path limit is skipped.
#pragma once

#include <string>

// Copies the source tree into destination (created; a trailing "\" is
// dropped); copies are left with normal attributes. Returns non-zero when the
// source folder could be searched, 0 otherwise, and 0 without touching
// anything when the destination is the source or lies inside it.
int CopyDirectoryTree(std::string source, std::string destination);

// True when the two folders are one or one lies inside the other.
bool FoldersOverlap(const std::string& first, const std::string& second);

// Deletes everything inside folder; the folder itself stays. Returns 1 when
// the folder could be searched, else 0.
int DeleteDirectoryTree(const char* folder);

// Sets every file under folder to normal attributes (folders keep theirs).
// Returns 1 when the folder could be searched, else 0.
int ClearAttributesTree(const char* folder);
