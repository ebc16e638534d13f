// The process's one resource module and loading from it in the thread's language.
#pragma once

#include <windows.h>

#include <string>

// The module every template, string, menu, icon and bitmap comes from
// (the program itself until the application sets another).
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE module);

namespace zwf {

// The language resources are looked up in: the thread locale's language.
LANGID ResourceLanguage();

// A resource of the resource module in the thread's language, falling back to
// another form of the same language, the neutral language, then whatever the
// system picks.
HRSRC FindResourceInLanguage(LPCSTR type, LPCSTR name);
const void* LockResourceInLanguage(LPCSTR type, LPCSTR name, DWORD* size = nullptr);

const DLGTEMPLATE* FindDialogTemplate(UINT id);

// A string of the string table; empty when missing.
std::string LoadString(UINT id);
bool TryLoadString(UINT id, std::string& text);

// A menu or a bitmap; the caller frees them. Null when missing.
HMENU LoadMenu(UINT id);
HBITMAP LoadBitmap(UINT id);
// An icon of the resource module at its default size (shared, never freed).
HICON LoadIcon(UINT id);

}  // namespace zwf
