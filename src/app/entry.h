#pragma once
// What the zelvaronix executable does each time it starts: refuse the
// superuser, take the per-user lock, read the command line and a browser's
// message, hand links to the running instance, and, in the running
// instance, open the application.

namespace zdm::app {

// The whole start; its result is the process's exit code. `argc` must
// outlive the call (the application object keeps a reference to it).
int runEntry(int &argc, char **argv);

}  // namespace zdm::app
