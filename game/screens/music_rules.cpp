// Placeholder until the music rules are written.
#include "game/screens/music_rules.h"

namespace Kit {

void MusicRules::FadeThemeOnJourney() {}
void MusicRules::FadeThemeOnTerritories() {}
void MusicRules::UpdateTerritoriesMusic(bool) {}
void MusicRules::UpdateJourney(GameModel&, int) {}

}  // namespace Kit
