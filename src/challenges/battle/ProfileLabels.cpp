/*
 * Builds the widgets for a battle profile and fills them. The add methods store the pointers that
 * the show methods write to, so addAvatar and addName must precede showIdentity, and show needs
 * addRecord too. The pointers may also be set directly to widgets that were built earlier.
 */
#include "challenges/battle/ProfileLabels.h"

#include "challenges/battle/PlayerData_Battle.h"
#include "core/skins/SkinCtr.h"
#include "engine/widgets/EvenTextSize.h"
#include "ui/theme/Theme.h"

namespace vialmix {

namespace {

constexpr float kPlateGap = 16;
constexpr float kCaptionFont = 32;

/// `side` is -1 for the left half of `record` and 1 for the right.
Text& addFigure(Node& record, const Phrase& caption, float side) {
    // A record 410 wide gives two plates of 197 with their centres at -106.5 and 106.5, which
    // leaves the gap of 16 in the middle.
    const Vec2 size{(record.size().x - kPlateGap) / 2, record.size().y};
    const Slot slot{{side * (size.x + kPlateGap) / 2, 0}, size};
    Node& plate = theme::plate(record, "ui/rounded", slot, palette::kNight.withAlpha(0.6f)).node();
    theme::label(plate, caption, {{0, 32}, {size.x - 36, 44}}, kCaptionFont, palette::kMist);
    return theme::label(plate, {}, {{0, -20}, {size.x - 24, 64}}, 52, palette::kGold)
        .setWrap(false);
}

} // namespace

void ProfileLabels::showIdentity(const PlayerData_Battle& profile) const {
    avatar->setSprite(SkinCtr::instance->battle_txs[profile.txIndex]);
    name->setText(profile.playerName);
}

void ProfileLabels::show(const PlayerData_Battle& profile) const {
    showIdentity(profile);
    matches->setText(std::to_string(profile.totalCount));
    winRate->setText(profile.winRate());
}

void ProfileLabels::addAvatar(Node& parent, Vec2 position, float diameter) {
    // The shadow is a disc of the same size, lowered by 3.5 percent of the diameter and added
    // first so that it lies under the ring.
    theme::picture(parent, "ui/circle", {position - Vec2(0, diameter * 0.035f), Vec2(diameter)},
                   palette::kNight.withAlpha(0.45f));
    Node& ring = theme::picture(parent, "ui/circle", {position, Vec2(diameter)}).node();
    avatar = &theme::box(ring, "avatar", {{0, 0}, Vec2(diameter * 0.92f)}).attach<Image>();
}

void ProfileLabels::addName(Node& parent, const Slot& slot, float fontSize) {
    // Without markup, a name that contains tags shows as it was typed.
    name = &theme::lightLabel(parent, {}, slot, fontSize).setWrap(false).setMarkup(false);
}

void ProfileLabels::addRecord(Node& parent, const Slot& slot) {
    Node& record = theme::box(parent, "record", slot);
    record.attach<EvenTextSize>(kCaptionFont);
    matches = &addFigure(record, viewText("battle_matches"), -1);
    winRate = &addFigure(record, viewText("battle_win_rate"), 1);
}

} // namespace vialmix
