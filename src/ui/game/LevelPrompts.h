#pragma once

namespace vialmix {

/// The level that unlocks the lucky wheel.
inline constexpr int kWheelLevel = 5;
/// In the plain store: 1 once the player has given a rating.
inline constexpr const char* kRatedKey = "is_rate";

/// True once: at level 21, the first time that it is asked there. It then announces the battles and
/// shows their button.
bool takeBattleUnlock();

/// The once-only key of the rating prompt that stands at that level; none at other levels.
const char* ratingKey(int level);
/// Opens the rating view for the prompt of that key, once, and never after a rating. True when it
/// opened; a null key opens nothing.
bool offerRating(const char* key);

/// Opens the rating view on the three levels that ask for it, once each and never after a rating;
/// otherwise lets the daily first-win gift open. `mayRate` false goes straight to the gift.
void offerRatingOrGift(bool mayRate = true);

/// Lets the lucky wheel present itself, on the level that unlocks it.
void offerWheelAtItsLevel();

} // namespace vialmix
