/*
 * Passes the arguments to InstallerMain and returns its exit code.
 */
#include "install/program/installer_main.h"

int main(int argc, char** argv) { return InstallerMain(argc, argv); }
