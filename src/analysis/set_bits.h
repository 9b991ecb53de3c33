#pragma once
// Lists the places of the set bits of a mask in order without a branch per bit, eight bits
// at a time from a table of the places of each byte's bits (no popcount instruction is
// assumed).

#include <array>
#include <cstdint>

namespace lisdor {

struct BytePlaces {
  std::array<std::array<int16_t, 8>, 256> at{};  // the set bits of b, lowest first
  std::array<uint8_t, 256> count{};
};

inline const BytePlaces& TheBytePlaces() {
  static const BytePlaces places = [] {
    BytePlaces p;
    for (unsigned b = 0; b < 256; ++b) {
      for (int16_t i = 0; i < 8; ++i) {
        if ((b >> i) & 1) p.at[b][p.count[b]++] = i;
      }
    }
    return p;
  }();
  return places;
}

// Writes base + the place of each set bit of byte at list[count], list[count + 1]... (eight
// entries are written, the later ones to be overwritten) and returns the new count.
inline int AppendSetBits(const BytePlaces& places, unsigned byte, int base, int16_t* list,
                         int count) {
  const int16_t* at = places.at[byte].data();
  int16_t* out = list + count;
#pragma omp simd
  for (int i = 0; i < 8; ++i) out[i] = static_cast<int16_t>(base + at[i]);
  return count + places.count[byte];
}

}  // namespace lisdor
