// Placeholder until the animation is written.
#include "game/screens/how_to_play_animation.h"

namespace Kit {

void HowToPlayAnimation::Reset() { *this = HowToPlayAnimation(); }
bool HowToPlayAnimation::Step(int) { return false; }
void HowToPlayAnimation::Finish() {}
void HowToPlayAnimation::NextPage() {}

}  // namespace Kit
