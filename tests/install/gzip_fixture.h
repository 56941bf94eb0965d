#pragma once
#include <string>
#include <string_view>

// A gzip file's bytes, recording name in its header when it is not empty.
std::string Gzip(std::string_view data, const std::string& name);
