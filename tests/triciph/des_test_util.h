// Shared helpers of the block service tests: hex text, and OpenSSL's single
// DES as the independent peer.
#ifndef TESTS_TRICIPH_DES_TEST_UTIL_H
#define TESTS_TRICIPH_DES_TEST_UTIL_H

#include <array>
#include <string>
#include <vector>

namespace destest {

using Block = std::array<unsigned char, 8>;

std::vector<unsigned char> FromHex(const std::string& hex);
std::string ToHex(const unsigned char* data, std::size_t size);
inline std::string ToHex(const Block& b) { return ToHex(b.data(), b.size()); }

// One single-DES stage computed by OpenSSL with the 8 key bytes at key.
Block PeerEncrypt(const unsigned char* key, const Block& in);
Block PeerDecrypt(const unsigned char* key, const Block& in);

}  // namespace destest

#endif
