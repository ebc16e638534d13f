// The restart the wizard offers; never forced, so a program can refuse it.
#pragma once

// On the NT family the shutdown privilege is enabled first; a step that fails
// is logged and nothing is restarted. The caller ends its run afterwards.
void RebootSystem();
