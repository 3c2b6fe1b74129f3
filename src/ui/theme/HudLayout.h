#pragma once

#include "ui/theme/Slot.h"

/// The places on the play screen, shared by the three games. Slots are meant for a parent that
/// covers the canvas: they cling to its top or bottom edge, so a taller window only adds air.
namespace vialmix::hud {

inline constexpr Vec2 kIconButtonSize{128, 132};
inline constexpr Vec2 kToolSize{204, 160};
inline constexpr Vec2 kSideToolSize{144, 144};

inline constexpr float kTopRowY = -94;
/// Also the back button of the daily challenge.
inline constexpr Slot kSettings{{-444, kTopRowY}, kIconButtonSize, Anchor::Top};
inline constexpr Slot kRestart{{-300, kTopRowY}, kIconButtonSize, Anchor::Top};
inline constexpr Slot kLevelCaption{{0, kTopRowY}, {440, 110}, Anchor::Top};
inline constexpr Slot kCoinPill{{376, kTopRowY}, {264, 80}, Anchor::Top};

/// A row of mode, shop, wheel, calendar, rank and battle; the daily challenge's captions.
inline constexpr Slot kFeatureRow{{0, -240}, {1016, 132}, Anchor::Top};

/// The places in the feature row, from the left.
enum class Feature { Mode, Shop, Wheel, Daily, Rank, Battle };

/// Free of board and buttons: the promotion panel, the race bar or a tutorial's caption.
inline constexpr Slot kStrip{{0, -380}, {1016, 128}, Anchor::Top};
/// A notice of a moment, such as a feature that is still locked, on the strip.
inline constexpr Slot kFlag{kStrip.position, {900, 120}, Anchor::Top};

/// All that containers and lifted balls may cover, from the canvas's centre.
inline constexpr Rect kBoard{{-520, -690}, {520, 510}};

inline constexpr float kToolRowY = 124;
inline constexpr Slot kUndo{{-232, kToolRowY}, kToolSize, Anchor::Bottom};
inline constexpr Slot kAddTube{{0, kToolRowY}, kToolSize, Anchor::Bottom};
/// Also the resign button of a battle.
inline constexpr Slot kHint{{232, kToolRowY}, kToolSize, Anchor::Bottom};
inline constexpr Slot kSkip{{440, kToolRowY}, kSideToolSize, Anchor::Bottom};
/// Mirrors the skip button: auto-move, or the developer's buttons.
inline constexpr Slot kSpareTool{{-440, kToolRowY}, kSideToolSize, Anchor::Bottom};

} // namespace vialmix::hud
