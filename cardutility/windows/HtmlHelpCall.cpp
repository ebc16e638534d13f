/*
 * Help calls go through a replaceable function pointer, which starts at a loader of HtmlHelpA from
 * hhctrl.ocx.
 */
#include "HtmlHelpCall.h"

namespace {

HWND WINAPI RealHtmlHelp(HWND owner, LPCSTR file, UINT command, DWORD_PTR data) {
    // Loaded once. If the load fails, every later call returns null without trying again.
    static HMODULE library = LoadLibraryA("hhctrl.ocx");
    if (!library) return nullptr;
    auto htmlHelp = reinterpret_cast<HtmlHelpFunction>(
        reinterpret_cast<void*>(GetProcAddress(library, "HtmlHelpA")));
    return htmlHelp ? htmlHelp(owner, file, command, data) : nullptr;
}

HtmlHelpFunction g_htmlHelp = &RealHtmlHelp;

}  // namespace

HWND CallHtmlHelp(HWND owner, const char* file, UINT command, DWORD_PTR data) {
    return g_htmlHelp(owner, file, command, data);
}

HtmlHelpFunction ReplaceHtmlHelp(HtmlHelpFunction replacement) {
    HtmlHelpFunction previous = g_htmlHelp;
    g_htmlHelp = replacement ? replacement : &RealHtmlHelp;
    return previous;
}
