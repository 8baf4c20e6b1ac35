// Reads the 'kern' feature's pair adjustments (lookup type 2, possibly
// wrapped in extension lookups of type 9) from a GPOS table.
#include "tools/game_data/font_pair_kerning.h"

#include <bit>
#include <set>

namespace GameData {

namespace {

// Lookup type numbers as stored in the first field of a GPOS lookup table. Type 2 is pair
// positioning. Type 9 is the extension wrapper, whose subtables point on to a subtable of another
// type.
constexpr std::uint16_t kPairAdjustment = 2;
constexpr std::uint16_t kExtension = 9;
// Value-format bit meaning a value record carries an X advance. Records without it add nothing
// here.
constexpr std::uint16_t kXAdvance = 0x0004;
// Lower value-record bits hold fields stored before XAdvance.
constexpr std::uint16_t kBeforeXAdvance = 0x0003;

// Each set bit in the low byte of a value format adds one 2-byte field, so the record size is
// twice the bit count. For example, format 0x0005 has two bits and takes 4 bytes. Masked with
// kBeforeXAdvance, the same count gives the X advance's byte offset inside the record: 0x0005 &
// 0x0003 is 0x0001, so the advance sits 2 bytes in.
int RecordSize(std::uint16_t valueFormat) { return 2 * std::popcount(static_cast<unsigned>(valueFormat & 0xFF)); }

}  // namespace

// The header needs 10 bytes to hold the version and the list offsets read at 6 and 8, and the
// major version must be 1. Otherwise no lookups are collected, and Value returns 0 for every pair.
PairKerning::PairKerning(std::vector<std::uint8_t> gpos) : mData(std::move(gpos)) {
  if (mData.size() >= 10 && U16(0) == 1) CollectLookups();
}

// Reads big-endian. Any read that would pass the end gives 0, so a truncated table yields zero
// counts and offsets, and the loops built on them stop early instead of reading out of range.
std::uint16_t PairKerning::U16(std::size_t at) const {
  if (at + 2 > mData.size()) return 0;
  return static_cast<std::uint16_t>(mData[at] << 8 | mData[at + 1]);
}

// Built from two U16 reads, so if half of the value lies past the end, that half reads as zero.
std::uint32_t PairKerning::U32(std::size_t at) const { return std::uint32_t{U16(at)} << 16 | U16(at + 2); }

void PairKerning::CollectLookups() {
  // Offsets 6 and 8 of the GPOS header locate the feature list and the lookup list. Every offset
  // read inside each list is relative to that list's start.
  const std::size_t features = U16(6);
  const std::size_t lookups = U16(8);
  std::set<std::uint16_t> indices;  // lookups run in index order
  const std::uint16_t featureCount = U16(features);
  for (std::uint16_t i = 0; i < featureCount; ++i) {
    // After the 2-byte count, feature records are 6 bytes each: a 4-byte tag, then a 2-byte offset
    // from the feature list.
    const std::size_t record = features + 2 + 6 * std::size_t{i};
    if (U32(record) != 0x6B65726Eu) continue;  // 'kern'
    const std::size_t feature = features + U16(record + 4);
    // A feature table holds a parameters offset, then the lookup index count at +2 and the indices
    // from +4. Several 'kern' records, one per script or language, often share lookups. The set
    // keeps each index once, so no adjustment is summed twice.
    const std::uint16_t count = U16(feature + 2);
    for (std::uint16_t k = 0; k < count; ++k) indices.insert(U16(feature + 4 + 2 * std::size_t{k}));
  }
  const std::uint16_t lookupCount = U16(lookups);
  for (const std::uint16_t index : indices) {
    // Indices at or past the lookup count are skipped. Each kept entry is an offset from the
    // lookup list to the lookup table.
    if (index < lookupCount) AddLookup(lookups + U16(lookups + 2 + 2 * std::size_t{index}));
  }
}

void PairKerning::AddLookup(std::size_t lookup) {
  // A lookup table stores its type at +0, flags at +2 and the subtable count at +4. Subtable
  // offsets, relative to the lookup, start at +6.
  const std::uint16_t type = U16(lookup);
  const std::uint16_t count = U16(lookup + 4);
  Lookup subtables;
  for (std::uint16_t i = 0; i < count; ++i) {
    std::size_t at = lookup + U16(lookup + 6 + 2 * std::size_t{i});
    if (type == kExtension) {
      // An extension subtable holds its format, the wrapped lookup type at +2, and a 32-bit offset
      // at +4 measured from the extension subtable itself. Only wrapped pair adjustments are kept.
      if (U16(at + 2) != kPairAdjustment) continue;
      at += U32(at + 4);
    } else if (type != kPairAdjustment) {
      continue;
    }
    // Subtables starting past the data are dropped. Lookups left with none are not stored, so
    // Empty() means no usable kerning.
    if (at < mData.size()) subtables.push_back(at);
  }
  if (!subtables.empty()) mLookups.push_back(std::move(subtables));
}

// Each lookup adds at most one value for the pair, and lookups are summed in ascending index
// order. A pair that no subtable covers gives 0.
int PairKerning::Value(std::uint16_t firstGlyph, std::uint16_t secondGlyph) const {
  int total = 0;
  for (const Lookup& lookup : mLookups) {
    // Within a lookup the first subtable that covers the pair decides.
    for (const std::size_t at : lookup) {
      int value = 0;
      if (SubtableValue(at, firstGlyph, secondGlyph, value)) {
        total += value;
        break;
      }
    }
  }
  return total;
}

bool PairKerning::SubtableValue(std::size_t at, std::uint16_t first, std::uint16_t second, int& value) const {
  // The coverage table's offset sits at +2 of the subtable. The first glyph must be covered before
  // either format is consulted, and format 1 uses the coverage index to pick its pair set.
  const int coverageIndex = CoverageIndex(at + U16(at + 2), first);
  if (coverageIndex < 0) return false;
  switch (U16(at)) {
    case 1: return Format1Value(at, coverageIndex, second, value);
    case 2: return Format2Value(at, first, second, value);
    default: return false;
  }
}

// Format 1 holds the two value formats at +4 and +6, the pair set count at +8, and pair set
// offsets from +10, one per coverage index.
bool PairKerning::Format1Value(std::size_t at, int coverageIndex, std::uint16_t second, int& value) const {
  const std::uint16_t format1 = U16(at + 4);
  const std::uint16_t format2 = U16(at + 6);
  if (coverageIndex >= U16(at + 8)) return false;
  const std::size_t set = at + U16(at + 10 + 2 * static_cast<std::size_t>(coverageIndex));
  // Each pair record is the 2-byte second glyph followed by both value records. With format1
  // 0x0004 and format2 0 that is 2 + 2 + 0 = 4 bytes.
  const std::size_t recordSize = 2 + static_cast<std::size_t>(RecordSize(format1) + RecordSize(format2));
  // Records are sorted by their second glyph.
  std::size_t low = 0, high = U16(set);
  while (low < high) {
    const std::size_t mid = (low + high) / 2;
    const std::size_t record = set + 2 + mid * recordSize;
    const std::uint16_t glyph = U16(record);
    if (glyph == second) {
      // A matching record without an X advance reports no cover, so Value moves on to the lookup's
      // next subtable.
      if ((format1 & kXAdvance) == 0) return false;
      // The advance is a signed 16-bit field, hence the cast through int16_t before widening to
      // int.
      value = static_cast<std::int16_t>(U16(record + 2 + static_cast<std::size_t>(RecordSize(format1 & kBeforeXAdvance))));
      return true;
    }
    if (glyph < second) {
      low = mid + 1;
    } else {
      high = mid;
    }
  }
  return false;
}

bool PairKerning::Format2Value(std::size_t at, std::uint16_t first, std::uint16_t second, int& value) const {
  const std::uint16_t format1 = U16(at + 4);
  const std::uint16_t format2 = U16(at + 6);
  // Class definitions sit at +8 and +10, and the class counts at +12 and +14. Class records follow
  // from +16 as a class1Count by class2Count grid.
  const int class1 = GlyphClass(at + U16(at + 8), first);
  const int class2 = GlyphClass(at + U16(at + 10), second);
  const std::uint16_t class1Count = U16(at + 12);
  const std::uint16_t class2Count = U16(at + 14);
  if (class1 >= class1Count || class2 >= class2Count) return false;
  value = 0;
  // A covered pair whose format has no X advance still counts as decided, with value 0, so Value
  // tries no later subtable of this lookup.
  if ((format1 & kXAdvance) == 0) return true;
  const std::size_t recordSize = static_cast<std::size_t>(RecordSize(format1) + RecordSize(format2));
  const std::size_t record =
      at + 16 + (static_cast<std::size_t>(class1) * class2Count + static_cast<std::size_t>(class2)) * recordSize;
  value = static_cast<std::int16_t>(U16(record + static_cast<std::size_t>(RecordSize(format1 & kBeforeXAdvance))));
  return true;
}

// Format 1 lists covered glyphs, and a glyph's position in the list is its coverage index. Format
// 2 lists 6-byte ranges of start glyph, end glyph and the start's coverage index; a range 40 to 50
// starting at index 7 gives glyph 43 index 7 + 3 = 10. Both are scanned linearly, and other
// formats cover nothing.
int PairKerning::CoverageIndex(std::size_t at, std::uint16_t glyph) const {
  const std::uint16_t count = U16(at + 2);
  if (U16(at) == 1) {
    for (std::uint16_t i = 0; i < count; ++i) {
      if (U16(at + 4 + 2 * std::size_t{i}) == glyph) return i;
    }
    return -1;
  }
  if (U16(at) == 2) {
    for (std::uint16_t i = 0; i < count; ++i) {
      const std::size_t range = at + 4 + 6 * std::size_t{i};
      if (glyph >= U16(range) && glyph <= U16(range + 2)) return U16(range + 4) + (glyph - U16(range));
    }
  }
  return -1;
}

// Glyphs the definition does not list fall in class 0. Format 1 is a run of class values from a
// start glyph, with the glyph count at +4 and the values from +6. Format 2 is 6-byte ranges with
// one class per range.
int PairKerning::GlyphClass(std::size_t at, std::uint16_t glyph) const {
  if (U16(at) == 1) {
    const std::uint16_t start = U16(at + 2);
    if (glyph >= start && glyph - start < U16(at + 4)) return U16(at + 6 + 2 * std::size_t(glyph - start));
    return 0;
  }
  if (U16(at) == 2) {
    const std::uint16_t count = U16(at + 2);
    for (std::uint16_t i = 0; i < count; ++i) {
      const std::size_t range = at + 4 + 6 * std::size_t{i};
      if (glyph >= U16(range) && glyph <= U16(range + 2)) return U16(range + 4);
    }
  }
  return 0;
}

}  // namespace GameData
