// Pair kerning read from an OpenType GPOS table: the horizontal advance
// adjustments of the 'kern' feature's pair-positioning lookups. Fonts such
// as Roboto Slab keep their kerning only there, where FreeType's
// FT_Get_Kerning does not look. Damaged tables give no kerning, never a crash.
#pragma once

#include <cstdint>
#include <vector>

namespace GameData {

class PairKerning {
 public:
  // `gpos` is the raw table; an empty or unusable one kerns nothing.
  explicit PairKerning(std::vector<std::uint8_t> gpos);

  bool Empty() const { return mLookups.empty(); }
  // Summed over the kerning lookups, in font design units.
  int Value(std::uint16_t firstGlyph, std::uint16_t secondGlyph) const;

 private:
  // Absolute offsets of the pair-positioning subtables of one lookup.
  using Lookup = std::vector<std::size_t>;

  void CollectLookups();
  void AddLookup(std::size_t lookup);
  // Whether the subtable at `at` covers the pair; its X advance in `value`.
  bool SubtableValue(std::size_t at, std::uint16_t first, std::uint16_t second, int& value) const;
  bool Format1Value(std::size_t at, int coverageIndex, std::uint16_t second, int& value) const;
  bool Format2Value(std::size_t at, std::uint16_t first, std::uint16_t second, int& value) const;
  // Index of the glyph in the coverage table, or -1.
  int CoverageIndex(std::size_t at, std::uint16_t glyph) const;
  int GlyphClass(std::size_t at, std::uint16_t glyph) const;

  std::uint16_t U16(std::size_t at) const;
  std::uint32_t U32(std::size_t at) const;

  std::vector<std::uint8_t> mData;
  std::vector<Lookup> mLookups;
};

}  // namespace GameData
