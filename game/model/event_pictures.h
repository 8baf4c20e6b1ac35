// The pictures of the event panels as the rules name them. The model keeps
// the chosen one in GameModel::eventPicture as an int; the screens map each
// value to its image of the same name. None (0) means no picture: the panel
// then draws nothing at all.
#pragma once

namespace Kit {

enum class EventPicture : int {
  None = 0,
  IDB_EVT_ABANDONEDWAGON,
  IDB_EVT_AUTUMN,
  IDB_EVT_BLANK,
  IDB_EVT_BROKEN_WAGON,
  IDB_EVT_BUGS,
  IDB_EVT_CRITTERS,
  IDB_EVT_FIND_FOOD,
  IDB_EVT_FIND_FOOD_GROUND,
  IDB_EVT_FORD,
  IDB_EVT_FRIENDLY_NATIVES,
  IDB_EVT_FRIENDLY_SETT,
  IDB_EVT_GAIN_SETTLERS,
  IDB_EVT_GAME,
  IDB_EVT_GOLD,
  IDB_EVT_GRAIN,
  IDB_EVT_GUIDE,
  IDB_EVT_HERBS,
  IDB_EVT_HIDES,
  IDB_EVT_HINT,
  IDB_EVT_HOSTILE,
  IDB_EVT_ILLNESS,
  IDB_EVT_LOSE_SETTLERS,
  IDB_EVT_MILITIA,
  IDB_EVT_PASSAGE,
  IDB_EVT_STORM,
  IDB_EVT_TRAIL,
  IDB_EVT_UBER_MINE,
  IDB_EVT_UBER_TEMPLE,
  IDB_EVT_UBER_TRAIL,
  IDB_EVT_UNFRIENDLY_SETT,
  IDB_EVT_UNFR_NATIVES,
};

inline constexpr int kEventPictureCount = static_cast<int>(EventPicture::IDB_EVT_UNFR_NATIVES) + 1;

// The value GameModel::eventPicture holds for a picture.
constexpr int pictureId(EventPicture picture) { return static_cast<int>(picture); }

}  // namespace Kit
