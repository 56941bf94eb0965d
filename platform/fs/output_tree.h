#pragma once

// The directories an output file of a decryption needs, below the current
// directory. path is relative, with "/" between its directories; its last
// component (the file) is not looked at. Each directory that exists must be
// a directory of its own: a symbolic link could lead out of the output tree
// and a file cannot hold one. Without create the walk ends at the first that
// does not exist yet; with create that one and the rest are made. False when
// one is not a directory or cannot be made. path is restored before return.
bool WalkOutputDirectories(char* path, bool create);
