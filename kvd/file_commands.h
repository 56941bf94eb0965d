#pragma once

// The locate and wipe commands over the mask operands; both return the run's
// match count. The wipe command first asks for confirmation; declined, it
// returns 0 without touching a file.
int LocateCommand(char** operands, int operandCount);
int WipeCommand(char** operands, int operandCount);
