// The shortcut in the user's Startup folder that starts the wizard again after
// a restart, with the words that tell it where to go on.
#pragma once

#include <string>

constexpr char kResumeShortcutName[] = "ZVWirelessConfig";
constexpr char kResumeShortcutDescription[] = "Launch Zarvo Wireless Setup";
constexpr int kStartupFolderId = 7;  // the current user's Startup folder

// The shell's special folder into a buffer of MAX_PATH characters; non-zero when found.
int GetSpecialFolderPath(char* path, int folderId);

// Saves a shell link to target with the arguments and description.
bool CreateShellLink(const std::string& target, const std::string& arguments, const std::string& linkPath,
                     const std::string& description);

// <Startup folder>\<name>.lnk; false for a null or empty target or an unknown folder.
bool CreateStartupShortcut(const char* target, const std::string& arguments, const std::string& name,
                           const std::string& description);

// True when the link file was there and is now deleted.
bool DeleteStartupShortcut(const std::string& name);

// <Startup folder>\<name>.lnk, empty when the folder is unknown.
std::string StartupShortcutPath(const std::string& name);
