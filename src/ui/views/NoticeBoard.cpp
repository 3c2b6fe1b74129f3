/*
 * Collects the platform's notices each frame and shows them one at a time on a plate above other
 * messages. `onUpdate` fills the queue and starts `showAll` when the plate is down; the routine
 * then works through the queue, including what arrives meanwhile. The plate's active state thus
 * doubles as the sign that a run is under way.
 */
#include "ui/views/NoticeBoard.h"

#include <algorithm>

#include "engine/widgets/Canvas.h"
#include "engine/widgets/Text.h"
#include "platform/Platform.h"
#include "ui/motion/GUITanChuActTool.h"
#include "ui/theme/Theme.h"

namespace vialmix {

namespace {

/// A warning asks to be read; a message that reports a success only to be seen.
constexpr float kSecondsAWarningIsShown = 6;
constexpr float kSecondsAMessageIsShown = 2;
constexpr int kAboveOtherMessages = 100;
// Leaves room for the icon. Measured from centres, the icon ends at -410 + 48 = -362 and this text
// begins at 60 - 395 = -335.
constexpr Slot kWarningText{{60, 0}, {790, 240}};
constexpr Slot kPlainText{{0, 0}, {920, 240}};
constexpr Slot kDetail{{0, -210}, {1000, 130}};
constexpr Slot kDetailText{{0, 0}, {920, 100}};
constexpr float kDetailFont = 32;

Phrase wordingOf(const Notice& notice) {
    switch (notice.kind) {
    case Notice::Kind::CannotSave:
        return viewText("notice_cannot_save");
    case Notice::Kind::ProgressDamaged:
        return viewText("notice_progress_damaged");
    case Notice::Kind::SaveFileDamaged:
        return viewText("notice_save_damaged", notice.subject);
    case Notice::Kind::LevelUnreadable:
        return viewText("notice_level_unreadable", notice.subject);
    case Notice::Kind::Message:
        break;
    }
    // A message has no entry of its own in the wording; its subject is the whole text.
    return plainText(notice.subject);
}

} // namespace

void NoticeBoard::build(Node& parent) {
    Node& holder = theme::sheet(parent, "NoticeBoard");
    holder.attach<Canvas>(Layer::Messages, kAboveOtherMessages);
    auto& board = holder.attach<NoticeBoard>();

    Node& plate = theme::box(holder, "notice", {{0, 420}, {1000, 280}}).setActive(false);
    plate.attach<GUITanChuActTool>();
    theme::plate(plate, "ui/toast", {{0, 0}, plate.size()});
    board.warning_ =
        &theme::picture(plate, "icons/warning", {{-410, 0}, {96, 96}}, palette::kGold).node();
    board.plate_ = &plate;
    board.text_ = &theme::lightLabel(plate, {}, kWarningText, theme::kCaptionFont);
    // Subjects and details are shown as they come, so characters that look like markup must not be
    // read as such.
    board.text_->setMarkup(false);

    Node& detail = theme::plate(plate, "ui/toast", kDetail).node();
    board.detail_ = &theme::lightLabel(detail, {}, kDetailText, kDetailFont);
    board.detail_->setMarkup(false);
}

void NoticeBoard::onUpdate(float) {
    for (Notice& notice : platform().takeNotices()) {
        // The notice on display stays at the front of the queue until its time is up, so a repeat
        // that arrives while it shows is dropped too. A repeat after that is shown again.
        if (std::ranges::find(waiting_, notice) == waiting_.end()) {
            waiting_.push_back(std::move(notice));
        }
    }
    if (!waiting_.empty() && !plate_->active()) {
        startRoutine(showAll());
    }
}

Routine NoticeBoard::showAll() {
    for (; !waiting_.empty(); waiting_.pop_front()) {
        const Notice& notice = waiting_.front();
        // A message, such as that a share was copied, may report a success: it carries no warning.
        const bool warns = notice.kind != Notice::Kind::Message;
        warning_->setActive(warns);
        theme::place(text_->node(), warns ? kWarningText : kPlainText);
        bindText(*text_, wordingOf(notice));
        detail_->setText(notice.detail);
        detail_->node().parent()->setActive(!notice.detail.empty());
        plate_->setActive(true);
        co_await realSeconds(warns ? kSecondsAWarningIsShown : kSecondsAMessageIsShown);
        // The loop goes on to the next notice without waiting, so `onUpdate` does not find the
        // plate down between two notices.
        plate_->setActive(false);
    }
}

} // namespace vialmix
