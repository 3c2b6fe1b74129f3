#pragma once

#include "engine/scene/Behaviour.h"

namespace vialmix {

class Button;
class Image;
class Text;

/// The rewarded ad of the stand-in ad library: a card that counts down in front of the whole game,
/// whose clock stands still meanwhile. Closing it earns the reward only after the countdown.
class AdScreen : public Behaviour {
public:
    /// Makes this screen the ad library's rewarded ad for the rest of the launch.
    static void install();

private:
    void onWake() override;

    void build();
    void close();
    Routine countDown();
    void showEarned(bool earned);

    Image* dial_ = nullptr;
    Text* secondsLeft_ = nullptr;
    Node* gift_ = nullptr;
    Text* status_ = nullptr;
    Button* closeButton_ = nullptr;
    bool earned_ = false;
};

} // namespace vialmix
