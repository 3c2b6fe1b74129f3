/*
 * Fills one row or podium step with a place number, flag and name, and writes them back to the
 * store of rivals. SetRankAndRandom and takeRivalOf both end in showRival, which keeps the
 * picture's index in ctyIndex so that save can store it later. Flags come from
 * RankViewCtr::instance, so that controller must have been enabled first.
 */
#include "challenges/rank/RankItem.h"

#include "challenges/battle/PlayerData_Battle.h"
#include "challenges/rank/RankViewCtr.h"
#include "challenges/rank/Rivals.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "platform/Preferences.h"

namespace vialmix {

void RankItem::SetRank(int r) {
    rank = r;
    rankTxt->setText(std::to_string(r));
}

void RankItem::SetRankAndRandom(int r, Rivals& rivals) {
    SetRank(r);
    const int picture = Rivals::GetCtr(r);
    showRival(picture, rivals.GetName(r));
}

void RankItem::takeRivalOf(const RankItem& other) {
    showRival(other.ctyIndex, other.nameTxt->text());
}

void RankItem::showPlayer() {
    showYouLabel(true);
    showPicture(plainStore().getInt(PlayerData_Battle::txKey));
}

void RankItem::save() const {
    // Rows above the top of the list carry numbers below 1 and have no rival to store.
    if (rank >= 1) {
        Rivals::SetItemInfo(rankTxt->text(), ctyIndex, nameTxt->text());
    }
}

void RankItem::showRival(int picture, std::string name) {
    ctyIndex = picture;
    showPicture(picture);
    nameTxt->setText(std::move(name));
    showYouLabel(false);
}

void RankItem::showPicture(int picture) const {
    ctyImg->setSprite(RankViewCtr::instance->ctySprites[picture]);
}

void RankItem::showYouLabel(bool show) const {
    // Null outside the podium, where the name stays visible.
    if (rank123_youName) {
        rank123_youName->setActive(show);
        nameTxt->node().setActive(!show);
    }
}

} // namespace vialmix
