#include "sfxstub/pack/pack_image.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "sfxstub/pack/pack_model.h"

namespace {

using pack::Model;

class Encoder {
 public:
  explicit Encoder(std::vector<unsigned char>& out) : out_(out) {}

  unsigned Code(std::uint16_t& probability, unsigned bit) {
    const std::uint32_t bound = (range_ >> pack::kProbabilityBits) * probability;
    if (bit == 0) {
      range_ = bound;
      probability += ((1 << pack::kProbabilityBits) - probability) >> pack::kAdaptShift;
    } else {
      low_ += bound;
      range_ -= bound;
      probability -= probability >> pack::kAdaptShift;
    }
    if (range_ < pack::kTop) {
      range_ <<= 8;
      ShiftLow();
    }
    return bit;
  }

  void Finish() {
    for (int i = 0; i < 5; ++i) ShiftLow();
  }

 private:
  void ShiftLow() {
    if (static_cast<std::uint32_t>(low_) < 0xFF000000u || (low_ >> 32) != 0) {
      const unsigned char carry = static_cast<unsigned char>(low_ >> 32);
      unsigned char byte = cache_;
      do {
        out_.push_back(static_cast<unsigned char>(byte + carry));
        byte = 0xFF;
      } while (--cacheSize_ != 0);
      cache_ = static_cast<unsigned char>(low_ >> 24);
    }
    ++cacheSize_;
    low_ = (low_ & 0x00FFFFFFu) << 8;
  }

  std::vector<unsigned char>& out_;
  std::uint64_t low_ = 0;
  std::uint32_t range_ = 0xFFFFFFFFu;
  unsigned char cache_ = 0;
  std::uint64_t cacheSize_ = 1;
};

// Adds up what bits would cost under a model, without changing it.
struct PriceCoder {
  double bits = 0;
  unsigned Code(std::uint16_t& probability, unsigned bit) {
    const double p = probability / double(1 << pack::kProbabilityBits);
    bits -= std::log2(bit ? 1 - p : p);
    return bit;
  }
};

struct Step {
  std::size_t length = 0;  // 0: a literal
  std::size_t distance = 0;
  bool repeat = false;
};

std::size_t MatchLength(const unsigned char* data, std::size_t size, std::size_t at,
                        std::size_t distance, std::size_t longest) {
  std::size_t n = 0;
  while (n < longest && at + n < size && data[at + n] == data[at + n - distance]) ++n;
  return n;
}

// Encodes the steps; returns the model as it stands at the end.
Model Encode(const unsigned char* data, const std::vector<Step>& steps,
             std::vector<unsigned char>& out) {
  Model model;
  model.Reset();
  Encoder encoder(out);
  unsigned state = 0;
  std::size_t at = 0;
  for (const Step& step : steps) {
    if (step.length == 0) {
      encoder.Code(model.isCopy[state], 0);
      model.Literal(encoder, at ? data[at - 1] : 0, data[at]);
      ++at;
      state = pack::NextState(state, false);
      continue;
    }
    encoder.Code(model.isCopy[state], 1);
    encoder.Code(model.isRepeat[state], step.repeat);
    if (!step.repeat)
      Model::Number(encoder, model.distance, static_cast<std::uint32_t>(step.distance));
    Model::Number(encoder, model.length, static_cast<std::uint32_t>(step.length - 1));
    at += step.length;
    state = pack::NextState(state, true);
  }
  encoder.Finish();
  return model;
}

// The cheapest series of steps under the prices of a model: every position
// is reached by a literal, a copy with the distance of the path's copy
// before, or a copy from one of the nearest earlier places with the same
// three bytes.
std::vector<Step> Parse(const unsigned char* data, std::size_t size, Model prices) {
  constexpr int kCandidates = 64;
  constexpr std::size_t kLongRun = 256;  // longer copies are tried at full length only
  constexpr std::size_t kTaken = 1024;   // a copy this long is taken without looking further
  std::vector<std::int64_t> previous(size, -1);
  {
    std::vector<std::int64_t> head(1 << 16, -1);
    for (std::size_t i = 0; i + 3 <= size; ++i) {
      const unsigned hash =
          (data[i] * 506832829u ^ data[i + 1] * 2654435761u ^ data[i + 2] * 40503u) >> 16 & 0xFFFF;
      previous[i] = head[hash];
      head[hash] = static_cast<std::int64_t>(i);
    }
  }
  // Prices of lengths up to kTaken, and of a copy's flags by state.
  std::vector<double> lengthPrice(kTaken + 1, 0);
  for (std::size_t length = 2; length <= kTaken; ++length) {
    PriceCoder coder;
    Model::Number(coder, prices.length, static_cast<std::uint32_t>(length - 1));
    lengthPrice[length] = coder.bits;
  }
  double flagPrice[pack::kStates][2];
  for (unsigned s = 0; s < pack::kStates; ++s) {
    for (unsigned repeat = 0; repeat < 2; ++repeat) {
      PriceCoder coder;
      coder.Code(prices.isCopy[s], 1);
      coder.Code(prices.isRepeat[s], repeat);
      flagPrice[s][repeat] = coder.bits;
    }
  }
  const double kInfinity = std::numeric_limits<double>::infinity();
  std::vector<double> cost(size + 1, kInfinity);
  std::vector<Step> reach(size + 1);
  std::vector<std::size_t> lastDistance(size + 1, 0);
  std::vector<unsigned> state(size + 1, 0);
  cost[0] = 0;
  auto relax = [&](std::size_t from, const Step& step, double price) {
    const std::size_t to = from + (step.length ? step.length : 1);
    if (cost[from] + price < cost[to]) {
      cost[to] = cost[from] + price;
      reach[to] = step;
      lastDistance[to] = step.length ? step.distance : lastDistance[from];
      state[to] = pack::NextState(state[from], step.length != 0);
    }
  };
  for (std::size_t i = 0; i < size; ++i) {
    PriceCoder literal;
    literal.Code(prices.isCopy[state[i]], 0);
    prices.Literal(literal, i ? data[i - 1] : 0, data[i]);
    relax(i, Step{}, literal.bits);
    auto tryCopies = [&](std::size_t distance, bool repeat, std::size_t shortest) {
      const std::size_t longest = MatchLength(data, size, i, distance, kTaken);
      if (longest < shortest) return longest;
      const std::size_t first = longest > kLongRun ? longest : shortest;
      double price = flagPrice[state[i]][repeat];
      if (!repeat) {
        PriceCoder coder;
        Model::Number(coder, prices.distance, static_cast<std::uint32_t>(distance));
        price += coder.bits;
      }
      for (std::size_t length = first; length <= longest; ++length) {
        relax(i, Step{length, distance, repeat}, price + lengthPrice[length]);
      }
      return longest;
    };
    if (lastDistance[i] != 0 && lastDistance[i] <= i) tryCopies(lastDistance[i], true, 2);
    std::size_t best = 2;
    int candidates = 0;
    for (std::int64_t p = previous[i]; p >= 0 && candidates < kCandidates && best < kTaken;
         p = previous[p], ++candidates) {
      const std::size_t found = tryCopies(i - static_cast<std::size_t>(p), false, best + 1);
      if (found > best) best = found;
    }
    // Within a long run the places between are not worth a look: the path
    // goes through the run's end.
    if (best >= kTaken) {
      const std::size_t end = i + best;
      for (std::size_t j = i + 1; j < end; ++j) cost[j] = kInfinity;
      i = end - 1;
    }
  }
  std::vector<Step> steps;
  for (std::size_t at = size; at > 0;) {
    steps.push_back(reach[at]);
    at -= reach[at].length ? reach[at].length : 1;
  }
  return {steps.rbegin(), steps.rend()};
}

}  // namespace

std::vector<unsigned char> PackImage(const unsigned char* data, std::size_t size) {
  // Prices start from an even model and are taken again from the model that
  // the last parse ended with; the smallest stream wins.
  Model prices;
  prices.Reset();
  std::vector<unsigned char> best;
  for (int pass = 0; pass < 4; ++pass) {
    std::vector<unsigned char> out;
    prices = Encode(data, Parse(data, size, prices), out);
    if (best.empty() || out.size() < best.size()) best.swap(out);
  }
  return best;
}
