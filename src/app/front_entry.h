#pragma once
// The zelvaronix executable on Linux and the BSD systems: a small program of
// Qt Core and SQLite. A start that finds the program running hands its links
// over and ends; a start that takes the lock replaces itself (same process,
// same lock) with the application program, which holds the interface.

namespace zdm::app {

// The name of the application program, beside the executable or in the
// installation's private program folder.
inline constexpr const char *kApplicationProgramName = "zelvaronix-app";

int runFrontEntry(int &argc, char **argv);

}  // namespace zdm::app
