#include "tests/kvd/kvd_runner.h"

RunningProgram StartKvd(const std::vector<std::string>& args, const std::string& cwd,
                        const std::string& input, long fileSizeLimit) {
  std::vector<std::string> argv = {KVD_PROGRAM};
  argv.insert(argv.end(), args.begin(), args.end());
  RunOptions options;
  options.input = input;
  options.fileSizeLimit = fileSizeLimit;
  return StartProgram(KVD_PROGRAM, argv, cwd, options);
}

RunResult RunKvd(const std::vector<std::string>& args, const std::string& cwd,
                 const std::string& input, long fileSizeLimit) {
  return FinishProgram(StartKvd(args, cwd, input, fileSizeLimit));
}
