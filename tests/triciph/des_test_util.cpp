/*
 * Turns hex text into bytes and back, and runs one DES stage through OpenSSL, building the key
 * schedule anew on each call so that no key state passes between calls.
 */
#include "tests/triciph/des_test_util.h"

#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/des.h>

#include <cstdio>
#include <cstring>

namespace destest {

std::vector<unsigned char> FromHex(const std::string& hex) {
  std::vector<unsigned char> bytes;
  // Stops before an unpaired last digit, so "ABC" gives the one byte AB; a pair that does not
  // start with a hex digit makes stoi throw.
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes.push_back(static_cast<unsigned char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  }
  return bytes;
}

std::string ToHex(const unsigned char* data, std::size_t size) {
  std::string text;
  char digits[3];
  for (std::size_t i = 0; i < size; ++i) {
    std::snprintf(digits, sizeof digits, "%02X", data[i]);
    text += digits;
  }
  return text;
}

namespace {

Block PeerStage(const unsigned char* key, const Block& in, int direction) {
  DES_cblock keyBlock;
  std::memcpy(keyBlock, key, 8);
  DES_key_schedule schedule;
  // The unchecked form takes keys without odd parity, as random and all-zero test keys have.
  DES_set_key_unchecked(&keyBlock, &schedule);
  DES_cblock input;
  DES_cblock output;
  std::memcpy(input, in.data(), 8);
  DES_ecb_encrypt(&input, &output, &schedule, direction);
  Block out;
  std::memcpy(out.data(), output, 8);
  return out;
}

}  // namespace

Block PeerEncrypt(const unsigned char* key, const Block& in) {
  return PeerStage(key, in, DES_ENCRYPT);
}

Block PeerDecrypt(const unsigned char* key, const Block& in) {
  return PeerStage(key, in, DES_DECRYPT);
}

}  // namespace destest
