#pragma once

#include <string>

#include "core/localisation/Phrase.h"
#include "ui/theme/Palette.h"
#include "ui/theme/Slot.h"

namespace vialmix {
class Button;
class Image;
} // namespace vialmix

/// Every button wobbles, clicks and takes taps in at least `kMinTapSize` each way. `name` is what
/// the driver taps; `icon` is a picture's name, such as "icons/undo" or "ui/coin".
namespace vialmix::theme {

inline constexpr float kMinTapSize = 126;
/// The usual sizes of a dialog's main button, and of two buttons side by side.
inline constexpr Vec2 kWideButton{620, 156};
inline constexpr Vec2 kHalfButton{380, 148};

/// Purple acts, green accepts or rewards, gold spends coins, red gives up, pale declines, grey is
/// out of reach, and indigo opens something from the play screen.
enum class Tone { Purple, Indigo, Green, Gold, Red, Blue, Grey, Pale };

/// Makes a button of a node that has its own looks, such as a shop cell. A node that is too
/// small to tap is made larger, so its looks should then be on a child.
Button& makeButton(Node& node);

Button& iconButton(Node& parent, std::string name, const std::string& icon, const Slot& slot,
                   Tone tone = Tone::Indigo);

Button& textButton(Node& parent, std::string name, const std::string& icon, const Phrase& phrase,
                   const Slot& slot, Tone tone = Tone::Purple);

/// A green button that offers something for watching an ad.
Button& adButton(Node& parent, std::string name, const Phrase& phrase, const Slot& slot);

/// An icon and words without a plate, for the lesser choice.
Button& linkButton(Node& parent, std::string name, const std::string& icon, const Phrase& phrase,
                   const Slot& slot, Color color = palette::kSoftInk);

/// The round red cross on the top right corner of `panel`.
Button& closeButton(Node& panel, std::string name);

/// A booster's button. Its two badges share a corner; the ad badge starts hidden.
struct ToolButton {
    Button* button = nullptr;
    Node* countBadge = nullptr;
    Text* count = nullptr;
    Node* adBadge = nullptr;

    /// Shows the number, or the ad badge when nothing is left.
    void showStock(int stock) const;
};

ToolButton toolButton(Node& parent, std::string name, const std::string& icon, const Slot& slot);

/// The small "watch an ad" mark on the top right corner of `parent`.
Node& adBadge(Node& parent, std::string name);

/// The parts of a button that was built here, to change them later.
Text& captionOf(Button& button);
Image& iconOf(Button& button);
void setTone(Button& button, Tone tone);
/// Gives a button of `textButton` another width, with its words and icon laid out anew.
void setTextButtonWidth(Button& button, float width);

} // namespace vialmix::theme
