#pragma once

#include "core/audio/AudioClipEnum.h"
#include "engine/scene/Behaviour.h"

namespace vialmix {

/// Sounds on every click of the button of its node; attach it after the button.
class ButtonSound : public Behaviour {
public:
    /// Outside the water scene every button has the same click.
    AudioClipEnum eAudioClip = AudioClipEnum::sfx_button_click_1;

private:
    void onWake() override;
    void play() const;
};

} // namespace vialmix
