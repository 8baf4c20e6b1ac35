// The game's sound files by role. Stingers and cues share one loudness;
// loops that play under the game sit a little lower.
#include "tools/game_data/sound_cue_table.h"

namespace GameData {

namespace {

using enum SoundRole;

// Maps each sound file name to its role. FindSoundCue scans this table in order, so if a name were
// listed twice, the first entry would win.
constexpr SoundCue kCues[] = {
    {"GoodSound01", GoodNews}, {"GoodSound02", GoodNews}, {"GoodSound03", GoodNews}, {"GoodSound04", GoodNews},
    {"GoodSound05", GoodNews}, {"GoodSound06", GoodNews}, {"GoodSound07", GoodNews}, {"GoodSound08", GoodNews},
    {"GoodSound09", GoodNews}, {"GoodSound10", GoodNews},
    {"BadSound01", BadNews},   {"BadSound02", BadNews},   {"BadSound03", BadNews},   {"BadSound04", BadNews},
    {"BadSound05", BadNews},   {"BadSound06", BadNews},   {"BadSound07", BadNews},   {"BadSound08", BadNews},
    {"BadSound09", BadNews},   {"BadSound10", BadNews},
    {"InfoSound01", Info},     {"InfoSound02", Info},     {"InfoSound03", Info},     {"InfoSound04", Info},
    {"InfoSound05", Info},     {"InfoSound06", Info},     {"InfoSound07", Info},     {"InfoSound08", Info},
    {"InfoSound09", Info},     {"InfoSound10", Info},
    {"HitWinter", Event},      {"WinterInTown01", Event}, {"WinterInTown02", Event}, {"Legendary01", Event},
    {"Legendary02", Event},    {"Hostile01", Event},      {"Hostile02", Event},      {"LoseGame", Event},
    {"WinLowScore", Event},    {"WinMidScore", Event},    {"WinHighScore", Event},   {"FordSuccess", Event},
    {"FordFailure", Event},    {"SettlersDie", Event},
    {"ContinueSound", Button}, {"YesSound", Button},      {"NoSound", Button},       {"OkGoodSound", Button},
    {"OkNotGoodSound", Button}, {"StockUpSound", Button}, {"StockDownSound", Button},
    {"HoovesClopping", Walking},
    {"Underscore", Underscore},            {"UnderscoreGeneralStore", Underscore},
    {"UnderscoreMercantile", Underscore},  {"UnderscoreFriendlyTrade", Underscore},
    {"UnderscoreTradingPost", Underscore}, {"UnderscoreHostile", Underscore},
    {"UnderscoreManageItems", Underscore}, {"Territories", Underscore},
    {"OxtrekkaTheme", Theme},
};

// Indexed by SoundRole.
constexpr RoleSettings kRoles[] = {
    {0.8, 2.5, false, -18.0},   // GoodNews
    {0.8, 2.5, false, -18.0},   // BadNews
    {0.5, 2.0, false, -18.0},   // Info
    {0.5, 2.95, false, -18.0},  // Event
    {0.15, 0.8, false, -19.0},  // Button
    {2.0, 2.95, true, -23.0},   // Walking
    {20.0, 60.0, true, -22.0},  // Underscore
    {40.0, 60.0, true, -19.0},  // Theme
};

}  // namespace

// The span views this static table, so its entries and pointers to them stay valid for the whole
// program.
std::span<const SoundCue> SoundCues() { return kCues; }

// A linear, exact, case-sensitive match that returns nullptr for an unknown name.
const SoundCue* FindSoundCue(std::string_view name) {
  for (const SoundCue& cue : kCues) {
    if (cue.name == name) return &cue;
  }
  return nullptr;
}

// Uses the role's numeric value as the index. This only holds while kRoles lists its eight entries
// in the same order as SoundRole; a value outside 0 to 7 would index past the table.
const RoleSettings& SettingsFor(SoundRole role) { return kRoles[static_cast<int>(role)]; }

}  // namespace GameData
