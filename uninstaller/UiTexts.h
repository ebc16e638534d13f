// The uninstaller's visible texts: where the language file keeps each one, and its
// built-in English form (kept as it has always read, odd spellings included).
#pragma once

#include <string>

class CWnd;

struct UiText {
    const char* section;
    const char* key;
    const char* builtIn;
};

namespace uitext {

inline constexpr UiText kWindowTitle{"Window Info", "Title", "Zarvo 802.11g Wireless Uninstaller"};

inline constexpr UiText kStartHeader{"Start Page", "Head1", "DISCOVER YOUR APADTER(S)"};
inline constexpr UiText kStartInfo1{"Start Page", "Info1", "This uninstaller scans for your Zarvo Adapter(s)"};
inline constexpr UiText kStartInfo2{"Start Page", "Info2", ""};

inline constexpr UiText kUninstallHeader{"Uninstall Page", "Head1", "ZARVO WIRELESS ADAPTER(S)"};
inline constexpr UiText kUninstallTitle{"Uninstall Page", "Head2", "WARNING"};
inline constexpr UiText kUninstallInfo{"Uninstall Page", "Info1", "The following devices will no longer  function."};
inline constexpr UiText kWaitText{"Uninstall Page", "Info2", "Uninstalling,  please wait......"};

inline constexpr UiText kCompleteHeader{"Complete Page", "Head1", "ZARVO WIRELESS ADAPTER(S)"};
inline constexpr UiText kCompleteTitle{"Complete Page", "Head2", "Complete"};
inline constexpr UiText kCompleteInfo{"Complete Page", "Info1", "The following devices have successfully been removed. "};
inline constexpr UiText kRebootText{"Complete Page", "Info2",
                                    "Your computer must reboot in order for these settings to take effect."};
inline constexpr UiText kRebootQuestion{"Complete Page", "Info3", "Reboot now..."};

inline constexpr UiText kErrorHeader{"Error Page", "Head1", "Error"};
inline constexpr UiText kErrorText{"Error Page", "Info1", "Zarvo Wireless devices not found!"};

inline constexpr UiText kStartCloseButton{"Button", "Info1", "Close"};
inline constexpr UiText kExitButton{"Button", "Info1", "EXIT"};
inline constexpr UiText kNextButton{"Button", "Info2", "Next"};
inline constexpr UiText kCancelButton{"Button", "Info3", "Cancel"};
inline constexpr UiText kUninstallButton{"Button", "Info4", "Uninstall"};
inline constexpr UiText kErrorCloseButton{"Button", "Info5", "Close"};
inline constexpr UiText kRetryButton{"Button", "Info6", "Retry"};
inline constexpr UiText kAboutOkButton{"Button", "Info7", "OK"};
inline constexpr UiText kYesButton{"Button", "Info8", "Yes"};
inline constexpr UiText kNoButton{"Button", "Info9", "No"};

// The built-in forms of these two are resource strings 101 and 102.
inline constexpr UiText kAboutMenuItem{"Others", "Info1", "&About ZarvoUninstaller..."};
inline constexpr UiText kAboutCaption{"Others", "Info2", "About Zarvo 802.11g Wireless Uninstaller..."};
inline constexpr UiText kListHeading{"Others", "Info3", "Device Description"};
inline constexpr UiText kLogoWarningCaption{"Others", "Info4", "Warning"};
inline constexpr UiText kLogoWarningText{"Others", "Info5", "Cannot load logo file, please check it!"};

}  // namespace uitext

// The language file's value for the text; empty when it keeps its built-in form.
std::string LanguageValue(const UiText& text);
// The language file's value, or the built-in form when that is empty.
std::string LocalText(const UiText& text);
// Puts the language file's value into a control of the page; an empty value leaves
// the control's built-in text. True when the text was replaced.
bool ReplaceControlText(CWnd& page, int controlId, const UiText& text);
