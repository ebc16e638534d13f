// The restart the wizard offers; never forced, so a program can refuse it.
#pragma once

// On the NT family the shutdown privilege is enabled first; a step that fails
// is logged and nothing is restarted. The caller ends its run afterwards.
void RebootSystem();

// The NT family's step before the restart: SeShutdownPrivilege enabled in the
// process's token. False, after the failing step's log line, when opening the
// token, looking the privilege up or adjusting the token failed; a token without
// the privilege at all adjusts without failing, and the restart is refused later.
bool EnableShutdownPrivilege();
