#pragma once

// The program: start-up, the message loop until the main window closes,
// exit code 0.
int Kvx32Main(int argc, char** argv);
