/*
 * Turns kvd arguments into a program run: StartKvd puts the program path in front as argv[0], and
 * RunKvd adds input and size limit, then waits for the result.
 */
#include "tests/kvd/kvd_runner.h"

RunningProgram StartKvd(const std::vector<std::string>& args, const std::string& cwd,
                        const RunOptions& options) {
  std::vector<std::string> argv = {KVD_PROGRAM};
  argv.insert(argv.end(), args.begin(), args.end());
  return StartProgram(KVD_PROGRAM, argv, cwd, options);
}

RunResult RunKvd(const std::vector<std::string>& args, const std::string& cwd,
                 const std::string& input, long fileSizeLimit) {
  RunOptions options;
  options.input = input;
  options.fileSizeLimit = fileSizeLimit;
  return FinishProgram(StartKvd(args, cwd, options));
}
