/*
 * Wraps a Win32 file handle, with INVALID_HANDLE_VALUE as the closed state. Open closes any
 * earlier handle and maps mode flags to access, sharing and creation disposition; Write, Seek and
 * GetLength throw CFileException with the last error code on failure. The zwf helpers split 64-bit
 * values into the high and low halves the older calls take.
 */
#include "File.h"

bool CFile::Open(const std::string& path, UINT flags) {
    Close();
    // modeReadWrite wins over modeWrite; neither means read only.
    DWORD access = (flags & modeReadWrite) ? GENERIC_READ | GENERIC_WRITE
                   : (flags & modeWrite)   ? GENERIC_WRITE
                                           : GENERIC_READ;
    // Without shareDenyNone other openers get no sharing at all.
    DWORD share = (flags & shareDenyNone) ? FILE_SHARE_READ | FILE_SHARE_WRITE : 0;
    // modeCreate with modeNoTruncate keeps an existing file's contents, modeCreate alone empties
    // it, and without modeCreate the file must already exist.
    DWORD disposition = !(flags & modeCreate)       ? OPEN_EXISTING
                        : (flags & modeNoTruncate) ? OPEN_ALWAYS
                                                   : CREATE_ALWAYS;
    m_hFile = CreateFileA(path.c_str(), access, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    return IsOpen();
}

void CFile::Write(const void* data, UINT size) {
    DWORD written = 0;
    // A short write counts as a failure too.
    if (!WriteFile(m_hFile, data, size, &written, nullptr) || written != size) throw CFileException(GetLastError());
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from) {
    ULONGLONG position = 0;
    if (!zwf::MoveFilePointer(m_hFile, offset, from, position)) throw CFileException(GetLastError());
    return position;
}

ULONGLONG CFile::GetLength() const {
    ULONGLONG length = 0;
    if (!zwf::GetFileLength(m_hFile, length)) throw CFileException(GetLastError());
    return length;
}

void CFile::Close() {
    if (IsOpen()) CloseHandle(m_hFile);
    // Resetting the handle makes Close safe to call again.
    m_hFile = INVALID_HANDLE_VALUE;
}

bool zwf::GetFileLength(HANDLE file, ULONGLONG& length) {
    DWORD high = 0;
    // GetFileSize does not clear the error code on success, so it is cleared first.
    SetLastError(NO_ERROR);
    const DWORD low = GetFileSize(file, &high);
    // All ones is a valid low word too; only the error code tells a failure.
    if (low == INVALID_FILE_SIZE && GetLastError() != NO_ERROR) return false;
    length = (static_cast<ULONGLONG>(high) << 32) | low;
    return true;
}

bool zwf::MoveFilePointer(HANDLE file, LONGLONG distance, DWORD from, ULONGLONG& position) {
    // Example: distance 0x100000010 gives high 1 and low 0x10; distance -1 gives high -1 and low
    // 0xFFFFFFFF.
    LONG high = static_cast<LONG>(distance >> 32);
    SetLastError(NO_ERROR);
    const DWORD low = SetFilePointer(file, static_cast<LONG>(distance & 0xFFFFFFFF), &high, from);
    if (low == INVALID_SET_FILE_POINTER && GetLastError() != NO_ERROR) return false;
    // high goes through DWORD first so it is not sign-extended into the upper bits.
    position = (static_cast<ULONGLONG>(static_cast<DWORD>(high)) << 32) | low;
    return true;
}
