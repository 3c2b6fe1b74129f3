#pragma once

#include "core/localisation/Phrase.h"
#include "engine/math/Color.h"
#include "ui/theme/Palette.h"
#include "ui/theme/Slot.h"

/// Labels are centred, wrap or shrink to fit their slot, and follow the language. One that was
/// given a translated phrase is changed with `bindText`; one given `{}` also takes `setText`.
namespace vialmix::theme {

/// Font sizes in canvas units.
inline constexpr float kHugeFont = 110;
inline constexpr float kTitleFont = 72;
inline constexpr float kButtonFont = 58;
inline constexpr float kBodyFont = 48;
inline constexpr float kCaptionFont = 38;

Text& label(Node& parent, const Phrase& phrase, const Slot& slot, float fontSize,
            Color color = palette::kInk);

/// The three styles for pale panels.
Text& title(Node& parent, const Phrase& phrase, const Slot& slot);
Text& body(Node& parent, const Phrase& phrase, const Slot& slot);
Text& caption(Node& parent, const Phrase& phrase, const Slot& slot);

/// White with a shadow: for dark plates and the dimmed screen.
Text& lightLabel(Node& parent, const Phrase& phrase, const Slot& slot, float fontSize = kBodyFont);

/// Straight on the background: white on the dark ones, ink on the light ones.
Text& sceneLabel(Node& parent, const Phrase& phrase, const Slot& slot, float fontSize = kTitleFont);

} // namespace vialmix::theme
