// The bitsliced DES rounds, written once for any width of slice. A file that
// includes this defines, inside its own anonymous namespace and before the
// include:
//   Slice    a GCC vector of kLanes unsigned 64-bit lanes (or, for one lane,
//            a plain unsigned 64-bit integer)
//   kLanes   lanes per slice; a batch is 64 * kLanes blocks
//   Broadcast  a 64-bit mask into every lane
//   KeyWord  how a round key bit is kept: a 64-bit mask broadcast at each
//            use, or a whole slice (larger, but one load at each use)
//   LoadRows / StoreRows   block bytes to and from 64 rows (see below)
// so that every width gets its own copy with internal linkage, compiled with
// that file's processor flags only.
//
// Each of the 64 block bits of a batch is held in one slice ("bit slicing"):
// the S-boxes become boolean circuits evaluated for all blocks at once.

#define TRICIPH_SBOX_ATTRIBUTES [[gnu::always_inline]] inline
#include "triciph/des_bitslice_sboxes.inc"
#undef TRICIPH_SBOX_ATTRIBUTES

// The initial permutation as 0-based source bits: state bit i (L1..L32,
// R1..R32) is block bit kIp[i].
constexpr std::uint8_t kIp[64] = {57, 49, 41, 33, 25, 17, 9,  1, 59, 51, 43, 35, 27, 19, 11, 3,
                                  61, 53, 45, 37, 29, 21, 13, 5, 63, 55, 47, 39, 31, 23, 15, 7,
                                  56, 48, 40, 32, 24, 16, 8,  0, 58, 50, 42, 34, 26, 18, 10, 2,
                                  60, 52, 44, 36, 28, 20, 12, 4, 62, 54, 46, 38, 30, 22, 14, 6};

// Expansion: kExpansion[6s + k] is the 0-based bit of R that feeds input k
// of S-box s.
struct ExpansionTable {
  std::uint8_t bits[48];
};
constexpr ExpansionTable MakeExpansion() {
  ExpansionTable e{};
  for (int s = 0; s < 8; ++s) {
    for (int k = 0; k < 6; ++k) {
      e.bits[6 * s + k] = static_cast<std::uint8_t>((4 * s + k + 31) % 32);
    }
  }
  return e;
}
constexpr ExpansionTable kExpansion = MakeExpansion();

// P: kPTarget[4s + m] is the 0-based bit of L that output m of S-box s is
// added to.
struct PTargetTable {
  std::uint8_t bits[32];
};
constexpr PTargetTable MakePTarget() {
  PTargetTable t{};
  for (int j = 0; j < 32; ++j) t.bits[kP[j] - 1] = static_cast<std::uint8_t>(j);
  return t;
}
constexpr PTargetTable kPTarget = MakePTarget();

// A round key bit as a slice, from either form of KeyWord.
template <typename Word>
inline Slice KeySlice(Word word) {
  if constexpr (std::is_same_v<Word, Slice>) {
    return word;
  } else {
    return Broadcast(word);
  }
}
template <typename Word>
inline void SetKeyWord(Word& word, std::uint64_t mask) {
  if constexpr (std::is_same_v<Word, std::uint64_t>) {
    word = mask;
  } else {
    word = Broadcast(mask);
  }
}

// Round keys as all-zero or all-one lane masks: masks[n][b] for round n
// and key bit b (0 to 47) of the subkey.
struct KeyMasks {
  KeyWord masks[16][48];
};

void BuildKeyMasks(const DesSchedule& schedule, KeyMasks& out) {
  for (int n = 0; n < 16; ++n) {
    for (int b = 0; b < 48; ++b) {
      const int box = b / 6;
      const std::uint32_t word = schedule.words[2 * n + (box % 2 == 0 ? 1 : 0)];
      const std::uint32_t group = (word >> (24 - 8 * (box / 2))) & 0x3Fu;
      SetKeyWord(out.masks[n][b], std::uint64_t{0} - ((group >> (5 - b % 6)) & 1u));
    }
  }
}

// One round: l ^= f(r, K_n), with every S-box's six inputs taken from r
// through the expansion and its outputs placed through P. Builds for size
// keep one copy of it.
#ifdef __OPTIMIZE_SIZE__
[[gnu::noinline]]
#else
[[gnu::always_inline]] inline
#endif
void Round(Slice* l, const Slice* r, const KeyWord* key) {
#define TRICIPH_IN(box, bit) \
  (r[kExpansion.bits[6 * (box) + (bit)]] ^ KeySlice(key[6 * (box) + (bit)]))
#define TRICIPH_SBOX(s, fn)                                                                    \
  fn(TRICIPH_IN(s, 0), TRICIPH_IN(s, 1), TRICIPH_IN(s, 2), TRICIPH_IN(s, 3), TRICIPH_IN(s, 4), \
     TRICIPH_IN(s, 5), l[kPTarget.bits[4 * (s)]], l[kPTarget.bits[4 * (s) + 1]],               \
     l[kPTarget.bits[4 * (s) + 2]], l[kPTarget.bits[4 * (s) + 3]])
  TRICIPH_SBOX(0, SBox1);
  TRICIPH_SBOX(1, SBox2);
  TRICIPH_SBOX(2, SBox3);
  TRICIPH_SBOX(3, SBox4);
  TRICIPH_SBOX(4, SBox5);
  TRICIPH_SBOX(5, SBox6);
  TRICIPH_SBOX(6, SBox7);
  TRICIPH_SBOX(7, SBox8);
#undef TRICIPH_SBOX
#undef TRICIPH_IN
}

// One level of the transpose: within every square of 2 * width rows and
// columns, exchanges the upper right and lower left width x width quarters.
template <int Width>
inline void TransposeLevel(Slice rows[64], std::uint64_t laneMask) {
  const Slice mask = Broadcast(laneMask);
  for (int base = 0; base < 64; base += 2 * Width) {
    for (int i = base; i < base + Width; ++i) {
      const Slice t = ((rows[i + Width] >> Width) ^ rows[i]) & mask;
      rows[i] ^= t;
      rows[i + Width] ^= t << Width;
    }
  }
}

// The same with the width known only at run time, for builds for size: one
// copy of the loop for all six levels.
inline void TransposeLevel(Slice rows[64], int width, std::uint64_t laneMask) {
  const Slice mask = Broadcast(laneMask);
  for (int base = 0; base < 64; base += 2 * width) {
    for (int i = base; i < base + width; ++i) {
      const Slice t = ((rows[i + width] >> width) ^ rows[i]) & mask;
      rows[i] ^= t;
      rows[i + width] ^= t << width;
    }
  }
}

// Transposes each lane's 64 x 64 bit matrix: rows[i] lane q bit 63 - j
// becomes rows[j] lane q bit 63 - i. Its own inverse.
void Transpose(Slice rows[64]) {
#ifdef __OPTIMIZE_SIZE__
  constexpr std::uint64_t kMasks[6] = {0x00000000FFFFFFFFull, 0x0000FFFF0000FFFFull,
                                       0x00FF00FF00FF00FFull, 0x0F0F0F0F0F0F0F0Full,
                                       0x3333333333333333ull, 0x5555555555555555ull};
  for (int level = 0; level < 6; ++level) TransposeLevel(rows, 32 >> level, kMasks[level]);
#else
  TransposeLevel<32>(rows, 0x00000000FFFFFFFFull);
  TransposeLevel<16>(rows, 0x0000FFFF0000FFFFull);
  TransposeLevel<8>(rows, 0x00FF00FF00FF00FFull);
  TransposeLevel<4>(rows, 0x0F0F0F0F0F0F0F0Full);
  TransposeLevel<2>(rows, 0x3333333333333333ull);
  TransposeLevel<1>(rows, 0x5555555555555555ull);
#endif
}

// Transforms batchCount batches of 64 * kLanes blocks in place with stages
// (1 to 3) DES stages under keys[0..stages-1]: K1 first when encrypting, the
// last key first when decrypting. LoadRows puts block kLanes * i + q in lane
// q of row i, its first byte in the lane's top bits.
void TransformBatches(const DesSchedule* keys, int stages, bool decrypt, unsigned char* data,
                      std::size_t batchCount) {
  KeyMasks masks[3];
  for (int s = 0; s < stages; ++s) BuildKeyMasks(keys[s], masks[s]);

  Slice bits[64];
  Slice state[64];
  for (; batchCount > 0; --batchCount, data += 8 * 64 * kLanes) {
    // After the transpose, slice j holds bit j of every block (bit 0 being
    // the top bit of the first byte).
    LoadRows(data, bits);
    Transpose(bits);
    for (int i = 0; i < 64; ++i) state[i] = bits[kIp[i]];

    Slice* l = state;
    Slice* r = state + 32;
    for (int stage = 0; stage < stages; ++stage) {
      const KeyMasks& k = masks[decrypt ? stages - 1 - stage : stage];
      if (stage > 0) {
        Slice* t = l;
        l = r;
        r = t;
      }
      for (int n = 0; n < 16; n += 2) {
        Round(l, r, k.masks[decrypt ? 15 - n : n]);
        Round(r, l, k.masks[decrypt ? 14 - n : n + 1]);
      }
    }
    // The block before the final permutation is (R16, L16); the final
    // permutation puts state bit i back on block bit kIp[i].
    for (int i = 0; i < 32; ++i) {
      bits[kIp[i]] = r[i];
      bits[kIp[32 + i]] = l[i];
    }
    Transpose(bits);
    StoreRows(bits, data);
  }
  // The last batch's plain text and round values.
  WipeBytes(state, sizeof state);
  WipeBytes(bits, sizeof bits);
  WipeBytes(masks, sizeof(KeyMasks) * static_cast<std::size_t>(stages));
}
