/*
 * Hands the process arguments to Kvx32Main and returns its result as the exit status.
 */
#include "kvx32/shell/startup.h"

int main(int argc, char** argv) { return Kvx32Main(argc, argv); }
