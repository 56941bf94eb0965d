#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// Shortens a text to about the given number of characters, as a path is
// shortened for a field (ShortenPath).
using TextShortener = std::function<std::string(std::string_view text, std::size_t characters)>;
