/*
 * Holds an HMENU, and m_owned says whether DestroyMenu may free it; submenus are views onto
 * handles the parent menu owns.
 */
#include "Menu.h"

#include "Resources.h"

BOOL CMenu::LoadMenu(UINT id) {
    DestroyMenu();
    m_hMenu = zwf::LoadMenu(id);
    m_owned = m_hMenu != nullptr;
    return m_owned;
}

void CMenu::DestroyMenu() {
    delete m_subMenuView;
    m_subMenuView = nullptr;
    if (m_owned && m_hMenu) ::DestroyMenu(m_hMenu);
    m_hMenu = nullptr;
    m_owned = false;
}

CMenu* CMenu::GetSubMenu(int position) {
    HMENU popup = ::GetSubMenu(m_hMenu, position);
    if (!popup) return nullptr;
    // A single view object is reused, so each call repoints it and earlier returned pointers
    // change too.
    if (!m_subMenuView) m_subMenuView = new CMenu;
    m_subMenuView->m_hMenu = popup;
    return m_subMenuView;
}
