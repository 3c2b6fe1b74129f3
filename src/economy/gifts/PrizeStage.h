#pragma once

#include "core/localisation/Phrase.h"
#include "ui/game/PlayScene.h"
#include "ui/theme/Buttons.h"

namespace vialmix {

class AllViewTool;
class Particles;

/// Where a prize, its main button and the lesser choice lie on a stage.
inline constexpr Vec2 kPrizePosition{0, 130};
inline constexpr Slot kMainChoice{{0, -450}, theme::kWideButton};
inline constexpr Slot kLesserChoice{{0, -630}, {520, 136}};

/// A toggled view in which a prize stands in a turning halo. It may lie over another view.
struct PrizeStage {
    /// The view starts hidden.
    static PrizeStage build(PlayScene& scene, std::string name);

    AllViewTool* tool = nullptr;
    /// The parent for the prizes and the buttons.
    Node* content = nullptr;
    /// Play it as the prize appears.
    Particles* confetti = nullptr;

    Node& addTitle(std::string name, const Phrase& heading) const;

    struct Exhibit {
        Node* root = nullptr;
        Text* amount = nullptr;
    };
    /// A hidden place for a prize's picture, over its amount and its name. It pops in when shown.
    Exhibit addExhibit(std::string name, int amount, const Phrase& caption) const;
};

/// Takes the prize as it is; it lies in the main button's place.
Button& addClaimButton(Node& parent, std::string name);
/// Leaves without the prize; it lies in the place of the lesser choice.
Button& addDeclineButton(Node& parent, std::string name);

/// "x3", as a prize's amount is written.
std::string timesText(int amount);

} // namespace vialmix
