#pragma once

#include <vector>

#include "economy/shop/SkinKind.h"

// Which of the skin shop's items the player owns: one flag each in the plain store. Ids are those
// of `SkinCtr`. The shop form of the water scene keeps a record of its own, `ShopData`, for its
// pipe skins and backgrounds. Each shop owns what it sold or was given: a grant here leaves that
// record alone, and the form's grants leave these flags alone.
namespace vialmix {

/// Keys of the plain store.
struct SkinKeys {
    /// Sold-out counters. Nothing writes them, but one that is stored still closes the sale.
    static constexpr const char* ball_key = "ball_key";
    static constexpr const char* bottle_key = "bottle_key";
    static constexpr const char* bg_key = "bg_key";
    /// Followed by the id, the ownership flags.
    static constexpr const char* ball_key_new = "ball_key_new_";
    static constexpr const char* bottle_key_new = "bottle_key_new_";
    static constexpr const char* bg_key_new = "bg_key_new_";
    static constexpr const char* gz_key_new = "gz_key_new_";
};

/// The background that only the battle ranks give.
inline constexpr int kBattleBackground = 6;
/// The overlay that is not for sale.
inline constexpr int kSpecialOverlay = 7;

/// The number of items of that kind in the shop; their ids count from 0.
int skinCount(SkinKind kind);
/// In coins of `GameState::coin`.
int skinPrice(SkinKind kind);

/// Item 0 is always owned.
bool ownsSkin(SkinKind kind, int id);
/// Stores the flag. It neither selects the skin nor raises its badge.
void grantSkin(SkinKind kind, int id);

/// False for the two items that coins and gift boxes never give.
bool isOrdinarySkin(SkinKind kind, int id);
/// The ordinary items that are not owned yet, by rising id.
std::vector<int> missingSkins(SkinKind kind);
/// Nothing is missing, or the kind's stored counter says so.
bool isSoldOut(SkinKind kind);
/// What the win view's tip counts towards: the price of a ball skin or a tube, after those of a
/// background, and 0 once all three are sold out.
int nextSkinPrice();

} // namespace vialmix
