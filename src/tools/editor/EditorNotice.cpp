/*
 * Shows one message at a time at the top of the editor and hides it after four seconds. Number
 * inputs are range-checked here too, so a refused number is reported in the same toast.
 */
#include "tools/editor/EditorNotice.h"

#include <fmt/core.h>

#include "engine/widgets/Canvas.h"
#include "engine/widgets/InputField.h"
#include "platform/Strings.h"
#include "ui/theme/Theme.h"

namespace vialmix {
namespace {

constexpr TimerName kHideCall{"Hide"};

constexpr Slot kPlace{{0, -410}, {1000, 190}, Anchor::Top};
constexpr float kSecondsShown = 4;

} // namespace

EditorNotice& EditorNotice::build(Node& parent) {
    const theme::Toast toast = theme::toast(parent, "notice", {}, kPlace);
    toast.root->setActive(false).attach<Canvas>(Layer::Messages);
    auto& notice = toast.root->attach<EditorNotice>();
    notice.text_ = &toast.text->setFontSize(theme::kCaptionFont).setMarkup(false);
    return notice;
}

void EditorNotice::show(const std::string& message) {
    text_->setText(message);
    node().setActive(true);
    // Drops the hide still pending from an earlier message. Otherwise a message shown 3 seconds
    // after another would vanish after 1 second.
    cancelAllInvokes();
    invoke(kHideCall, kSecondsShown, [this] { node().setActive(false); });
}

std::optional<int> EditorNotice::numberIn(const InputField& input, std::string_view what, int least,
                                          int most) {
    const std::optional<int> number = parseInt(input.text());
    // Both bounds are allowed. Text that does not parse ends in the same message as a number out
    // of range.
    if (number && *number >= least && *number <= most) {
        return number;
    }
    show(fmt::format("{} must be a number from {} to {}.", what, least, most));
    return std::nullopt;
}

} // namespace vialmix
