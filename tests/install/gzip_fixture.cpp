/*
 * Compresses the input with a single deflate call into a buffer sized beforehand, then trims it to
 * the bytes produced.
 */
#include "tests/install/gzip_fixture.h"

#include <zlib.h>

#include <vector>

std::string Gzip(std::string_view data, const std::string& name) {
  z_stream stream{};
  // Adding 16 to the 15 window bits selects the gzip wrapper, without which deflateSetHeader would
  // be refused.
  deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
  gz_header header{};
  std::vector<Bytef> nameBytes(name.begin(), name.end());
  nameBytes.push_back(0);
  if (!name.empty()) header.name = nameBytes.data();
  deflateSetHeader(&stream, &header);
  std::string out(deflateBound(&stream, data.size()) + name.size() + 64, '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}
