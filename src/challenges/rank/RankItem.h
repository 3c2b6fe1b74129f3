#pragma once

#include "engine/scene/Behaviour.h"

namespace vialmix {

class Image;
class Rivals;
class Text;

/// A row of the world list, or a place on its podium.
class RankItem : public Behaviour {
public:
    int rank = 0;
    int ctyIndex = -1;
    Text* rankTxt = nullptr;
    Image* ctyImg = nullptr;
    Text* nameTxt = nullptr;
    /// Only on the player's own row.
    Text* lvTxt = nullptr;
    /// Only on the podium: "You", in place of the name.
    Node* rank123_youName = nullptr;

    /// Changes the number and leaves the rival.
    void SetRank(int r);
    /// Shows place `r` with the rival who holds it.
    void SetRankAndRandom(int r, Rivals& rivals);
    void takeRivalOf(const RankItem& other);
    /// On the podium. The rival who stood here stays in `ctyIndex` and `nameTxt`.
    void showPlayer();
    /// Stores the rival under the number shown.
    void save() const;

private:
    void showRival(int picture, std::string name);
    void showPicture(int picture) const;
    void showYouLabel(bool show) const;
};

} // namespace vialmix
