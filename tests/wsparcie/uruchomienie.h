#pragma once
// The tests' application and run, for every test program's main.

// Offscreen unless QT_QPA_PLATFORM names another platform, with settings of
// the run's own.
int UruchomTesty(int argc, char** argv);
