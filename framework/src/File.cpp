#include "File.h"

bool CFile::Open(const std::string& path, UINT flags) {
    Close();
    DWORD access = (flags & modeReadWrite) ? GENERIC_READ | GENERIC_WRITE
                   : (flags & modeWrite)   ? GENERIC_WRITE
                                           : GENERIC_READ;
    DWORD share = (flags & shareDenyNone) ? FILE_SHARE_READ | FILE_SHARE_WRITE : 0;
    DWORD disposition = !(flags & modeCreate)       ? OPEN_EXISTING
                        : (flags & modeNoTruncate) ? OPEN_ALWAYS
                                                   : CREATE_ALWAYS;
    m_hFile = CreateFileA(path.c_str(), access, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    return IsOpen();
}

void CFile::Write(const void* data, UINT size) {
    DWORD written = 0;
    if (!WriteFile(m_hFile, data, size, &written, nullptr) || written != size) throw CFileException(GetLastError());
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from) {
    LARGE_INTEGER distance, position;
    distance.QuadPart = offset;
    if (!SetFilePointerEx(m_hFile, distance, &position, from)) throw CFileException(GetLastError());
    return static_cast<ULONGLONG>(position.QuadPart);
}

ULONGLONG CFile::GetLength() const {
    LARGE_INTEGER size;
    if (!GetFileSizeEx(m_hFile, &size)) throw CFileException(GetLastError());
    return static_cast<ULONGLONG>(size.QuadPart);
}

void CFile::Close() {
    if (IsOpen()) CloseHandle(m_hFile);
    m_hFile = INVALID_HANDLE_VALUE;
}
