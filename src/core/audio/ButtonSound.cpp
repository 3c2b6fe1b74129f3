/*
 * Ties the button's click to a sound: the chosen clip where an `AudioManager` exists, otherwise
 * the shared click of `ControlSound`, and silence when there is neither.
 */
#include "core/audio/ButtonSound.h"

#include "core/audio/AudioManager.h"
#include "core/audio/ControlSound.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"

namespace vialmix {

void ButtonSound::onWake() {
    if (auto* button = node().get<Button>()) {
        button->clicked.connect(this, &ButtonSound::play);
    }
}

void ButtonSound::play() const {
    if (AudioManager* player = AudioManager::Instance()) {
        player->PlaySE(eAudioClip, false);
    } else if (ControlSound::instance) {
        ControlSound::instance->_sound->Play();
    }
}

} // namespace vialmix
