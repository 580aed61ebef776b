/*
 * Entry point of the test program; `UruchomTesty` does all the work.
 */
#include "uruchomienie.h"

int main(int argc, char** argv) { return UruchomTesty(argc, argv); }
