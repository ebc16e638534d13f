// The one application object of the process, which the framework's start-up needs.
#pragma once

class PelkApplication {
public:
    // Binds the object to this process (module handle, command line); false when it cannot.
    bool Initialize();
};
