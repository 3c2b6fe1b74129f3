#pragma once

#include "engine/scene/Node.h"

namespace vialmix {

class Image;
class Text;

/// Holds the views around a battle and the button that leads to them.
class BattleViewCtr : public Behaviour {
public:
    static inline Handle<BattleViewCtr> instance;

    /// The avatar and name editor.
    Node* txView = nullptr;
    /// The tier rewards.
    Node* giftView = nullptr;
    /// The stamina offer.
    Node* tiliView = nullptr;
    /// The lobby.
    Node* pkView = nullptr;
    Node* vsView = nullptr;
    Node* endView = nullptr;
    Node* guideView = nullptr;
    /// Asks whether to resign.
    Node* renShuView = nullptr;

    Node* readyToast = nullptr;
    Node* winToast = nullptr;
    Node* loseToast = nullptr;

    /// The label whose text becomes the player's first stored name.
    Text* playerNameTxt = nullptr;
    Image* battleBtn = nullptr;

    void OpenPkView();
    void OpenTiliView();
    /// Spends a point of stamina on a match, or offers more when none is left.
    void OpenVsView();
    void OpenView(Node* view);
    void CloseView(Node* view);

    /// Keeps the name that was drawn for a new player.
    void SetPlayerName_First() const;
    void SetBattleBtn() const;

private:
    void onEnable() override;
};

} // namespace vialmix
