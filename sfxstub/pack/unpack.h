// Unpacking of the stub's compressed image (pack_model.h). Used by the
// loader, which has no library, and by the packer's own check.
#pragma once

#include "sfxstub/pack/pack_model.h"

namespace pack {

class Decoder {
 public:
  explicit Decoder(const unsigned char* in) : in_(in) {
    for (int i = 0; i < 5; ++i) code_ = (code_ << 8) | *in_++;
  }

  unsigned Code(std::uint16_t& probability, unsigned) {
    if (range_ < kTop) {
      range_ <<= 8;
      code_ = (code_ << 8) | *in_++;
    }
    const std::uint32_t bound = (range_ >> kProbabilityBits) * probability;
    if (code_ < bound) {
      range_ = bound;
      probability += ((1 << kProbabilityBits) - probability) >> kAdaptShift;
      return 0;
    }
    code_ -= bound;
    range_ -= bound;
    probability -= probability >> kAdaptShift;
    return 1;
  }

 private:
  const unsigned char* in_;
  std::uint32_t range_ = 0xFFFFFFFFu;
  std::uint32_t code_ = 0;
};

// Unpacks size bytes from in to out; model is scratch of the caller's.
inline void Unpack(const unsigned char* in, unsigned char* out, std::size_t size, Model& model) {
  model.Reset();
  Decoder decoder(in);
  unsigned state = 0;
  std::size_t distance = 1;
  for (std::size_t at = 0; at < size;) {
    if (!decoder.Code(model.isCopy[state], 0)) {
      out[at] = static_cast<unsigned char>(model.Literal(decoder, at ? out[at - 1] : 0, 0));
      ++at;
      state = NextState(state, false);
      continue;
    }
    if (!decoder.Code(model.isRepeat[state], 0))
      distance = Model::Number(decoder, model.distance, 0);
    std::size_t length = Model::Number(decoder, model.length, 0) + 1;
    for (; length > 0 && at < size; --length, ++at) out[at] = out[at - distance];
    state = NextState(state, true);
  }
}

}  // namespace pack
