// The shutdown privilege of this process's token, which the NT family wants
// enabled before a restart. Windows 9x has no tokens: its functions are looked
// up at run time, and there the first step fails.
#pragma once

namespace zwf {

enum class ShutdownPrivilegeStep { Enabled, TokenNotOpened, PrivilegeNotFound, PrivilegeNotAdjusted };

// Enabled, or the step that failed.
ShutdownPrivilegeStep EnableShutdownPrivilege();

}  // namespace zwf
