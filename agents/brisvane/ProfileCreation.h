// The one stored profile that a Brisvane run creates, replacing any of the same name.
#pragma once

#include <string>

#include "ProfileCredentials.h"

// Replaces or creates the profile and activates it on request. Returns 0,
// kBrisvaneEmptyProfileOrNetwork (profile name or network name empty, nothing touched)
// or kBrisvaneProfileNotCreated (the library refused it, or a name was only blanks).
int CreateAndActivateProfile(const std::string& profileName, const ProfileCredentials& credentials,
                             bool activate);

// Creates a profile from the trimmed texts; an empty key turns encryption off. Returns
// its handle, or 0: silently for an empty name or network name, after the box "Profile
// not created" when the library refuses it or the key does not fit a key slot.
int CreateWlProfileOptionalKey(std::string name, std::string ssid, std::string key);
