// Deleting one file that may be read-only, as the clean-up after a removal does.
#pragma once

#include <string>

// Deletes the file at path, first setting a read-only file to normal attributes
// (its times stay). A missing file or a folder deletes nothing; a file whose
// attributes cannot be reset stays. Failures are not reported: the clean-up
// goes on with the next file.
void DeleteFileClearingReadOnly(const std::string& path);
