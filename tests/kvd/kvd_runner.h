#pragma once
#include <string>
#include <vector>

#include "tests/support/program_runner.h"

// Runs the built kvd with args in directory cwd, as the general runner does
// (no controlling terminal, so keys come from input). fileSizeLimit, when not
// negative, is the most bytes kvd may write to any one file.
RunResult RunKvd(const std::vector<std::string>& args, const std::string& cwd,
                 const std::string& input = "", long fileSizeLimit = -1);

// Starts kvd with the given options without waiting; FinishProgram collects it.
RunningProgram StartKvd(const std::vector<std::string>& args, const std::string& cwd,
                        const RunOptions& options = {});
