// Packing side of the stub's compression (pack_model.h): the bytes of an
// image into the stream that Unpack turns back into them.
#pragma once

#include <cstddef>
#include <vector>

std::vector<unsigned char> PackImage(const unsigned char* data, std::size_t size);
