// The three strengths of DES by their number of stages: DES I, II and III.
#ifndef TRICIPH_DES_VARIANT_H
#define TRICIPH_DES_VARIANT_H

enum class DesVariant : int { kSingle = 1, kDouble = 2, kTriple = 3 };

// Whether v is one of the three; a value cast from an out-of-range number is
// not, and every operation taking a variant refuses it.
constexpr bool IsDesVariant(DesVariant v) {
  return v == DesVariant::kSingle || v == DesVariant::kDouble || v == DesVariant::kTriple;
}

// 8, 16 or 24 key bytes.
constexpr int DesVariantKeyBytes(DesVariant v) { return 8 * static_cast<int>(v); }

#endif
