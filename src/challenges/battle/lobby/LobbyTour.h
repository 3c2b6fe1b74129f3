#pragma once

#include <vector>

#include "core/localisation/Phrase.h"
#include "engine/scene/Node.h"

namespace vialmix {

class GuideManager;

/// The battle help view: a spotlight tour of the lobby that starts afresh each time it is shown,
/// goes on with a tap anywhere, and hides the view after its last stop.
class LobbyTour : public Behaviour {
public:
    struct Stop {
        Node* target = nullptr;
        Phrase caption;
    };

    std::vector<Stop> stops;

private:
    void onEnable() override;
    void onDisable() override { node().destroyChildren(); }
    void onUpdate(float dt) override;

    void buildTour(Node& parent);
    void placeCaption(const Node& target);

    Handle<GuideManager> guide_;
    Node* plate_ = nullptr;
};

} // namespace vialmix
