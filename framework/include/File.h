// A binary file over a Win32 handle. A failing write or seek throws
// CFileException; message handlers need not catch it (the window procedure does).
#pragma once

#include <windows.h>

#include <string>

class CFileException {
public:
    explicit CFileException(DWORD lastError) : m_lastError(lastError) {}
    DWORD m_lastError;
};

class CFile {
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareExclusive = 0x0010,
        shareDenyNone = 0x0040,
        modeNoTruncate = 0x1000,
        modeCreate = 0x2000,
    };
    enum SeekPosition : UINT { begin = FILE_BEGIN, current = FILE_CURRENT, end = FILE_END };

    CFile() = default;
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;
    ~CFile() { Close(); }

    // modeCreate alone truncates an existing file; with modeNoTruncate it keeps it.
    // Without modeCreate the file must exist. False when it cannot be opened.
    bool Open(const std::string& path, UINT flags);
    void Write(const void* data, UINT size);
    void Write(const std::string& text) { Write(text.data(), static_cast<UINT>(text.size())); }
    // The new position from the start.
    ULONGLONG Seek(LONGLONG offset, UINT from);
    ULONGLONG GetLength() const;
    void Close();
    bool IsOpen() const { return m_hFile != INVALID_HANDLE_VALUE; }

private:
    HANDLE m_hFile = INVALID_HANDLE_VALUE;
};

namespace zwf {

// A file's length and pointer as 64-bit numbers, through GetFileSize and
// SetFilePointer with their high words: Windows 9x has neither ...Ex form.
// False on failure, with the system's error code.
bool GetFileLength(HANDLE file, ULONGLONG& length);
// The new position from the start goes to position.
bool MoveFilePointer(HANDLE file, LONGLONG distance, DWORD from, ULONGLONG& position);

}  // namespace zwf
