/*
 * Loads the removal library from its path, resolves DelDevice, and forwards hardware ids to it;
 * Free releases the module and forgets the entry.
 */
#include "RemovalLibrary.h"

bool CRemovalLibrary::Load() {
    Free();
    m_module = LoadLibraryA(m_path.c_str());
    if (!m_module) return false;
    m_delDevice = reinterpret_cast<DelDeviceEntry>(reinterpret_cast<void*>(GetProcAddress(m_module, "DelDevice")));
    // A module without DelDevice is freed, so none stays loaded without its entry.
    if (!m_delDevice) {
        Free();
        return false;
    }
    return true;
}

bool CRemovalLibrary::DelDevice(const std::string& hardwareId) const {
    // The library's own arguments after the id: -1, 1 and 1.
    return m_delDevice && m_delDevice(hardwareId.c_str(), -1, 1, 1) != 0;
}

void CRemovalLibrary::Free() {
    if (m_module) FreeLibrary(m_module);
    m_module = nullptr;
    m_delDevice = nullptr;
}

std::string RemovalLibraryPath(const std::string& startFolder) {
    return startFolder + "\\Dostrel.dll";
}
