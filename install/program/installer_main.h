#pragma once

// kvx-install: the window system's start, then the installation.
int InstallerMain(int argc, char** argv);
