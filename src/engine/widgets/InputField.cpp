/*
 * Edits one line of UTF-8 text and shows it through a label, a placeholder and a caret. Typed text
 * passes through insert(), which filters it, and keys move the caret or call erase(). Both change
 * the text and the caret's place together, and refresh() then brings the three nodes up to date.
 * The caret itself is positioned in onLayout(), once the label's shown size can be asked for.
 */
#include "engine/widgets/InputField.h"

#include <cmath>

#include <glib.h>

#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/TapArea.h"
#include "engine/widgets/Text.h"
#include "platform/InputEvent.h"

namespace vialmix {

namespace {

constexpr float kCaretWidth = 4;
constexpr float kPlaceholderAlpha = 0.6f;

/// The start of the character after the one at `place`, or the end of the text.
std::size_t after(const std::string& text, std::size_t place) {
    // Moves by whole characters, so the caret's byte offset never falls inside one: past an "é" it
    // goes up by 2.
    return place < text.size() ? g_utf8_next_char(&text[place]) - text.data() : place;
}

std::size_t before(const std::string& text, std::size_t place) {
    return place > 0 ? g_utf8_prev_char(&text[place]) - text.data() : 0;
}

} // namespace

InputField& InputField::make(Node& box, Vec2 margin) {
    box.attach<TapArea>();
    Text& placeholder = box.add("placeholder").stretch(margin).attach<Text>();
    Text& label = box.add("label").stretch(margin).attach<Text>();
    // The caret is a child of the label, so caretX() can give its position in the label's space.
    Image& caret = label.node().add("caret").setActive(false).attach<Image>();
    return box.attach<InputField>(label.setMarkup(false), placeholder.setAlpha(kPlaceholderAlpha),
                                  caret);
}

InputField& InputField::setText(std::string_view text) {
    // Copied first, because the view may point into text_, which is cleared next.
    const std::string wanted(text);
    text_.clear();
    place_ = 0;
    insert(wanted);
    return *this;
}

InputField& InputField::setCharacterLimit(int limit) {
    characterLimit_ = limit;
    return *this;
}

InputField& InputField::setDigitsOnly(bool digitsOnly) {
    digitsOnly_ = digitsOnly;
    return *this;
}

void InputField::onText(std::string_view text) {
    // insert() only ever adds, so an equal length means that everything was refused and no signal
    // is due.
    const std::size_t length = text_.size();
    insert(text);
    if (text_.size() != length) {
        changed.emit(text_);
    }
}

void InputField::onKey(std::string_view key) {
    if (key == "backspace") {
        // At the start of the text both ends are equal, and erase() then does nothing and raises
        // no signal.
        erase(before(text_, place_), place_);
    } else if (key == "delete") {
        erase(place_, after(text_, place_));
    } else if (key == "left") {
        place_ = before(text_, place_);
    } else if (key == "right") {
        place_ = after(text_, place_);
    } else if (key == "home") {
        place_ = 0;
    } else if (key == "end") {
        place_ = text_.size();
    } else if (key == "return") {
        // Focus is given up before the text is submitted.
        blur();
        submitted.emit(text_);
    } else if (key == kBackKey) {
        blur();
    }
    refresh();
}

void InputField::onClick(Vec2 point) {
    place_ = text_.size();
    // The first tap leaves the caret at the end, where one expects to go on typing.
    if (hasFocus()) {
        const float x = label_.node().toLocal(point).x;
        // The end of the text is the first candidate, so the loop needs to try only the places
        // before each character. Each try shapes the text again, which suits short lines.
        for (std::size_t place = 0; place < text_.size(); place = after(text_, place)) {
            if (std::abs(caretX(place) - x) < std::abs(caretX(place_) - x)) {
                place_ = place;
            }
        }
    }
    focus();
    refresh();
}

void InputField::onFocusChanged() {
    refresh();
    if (!hasFocus()) {
        editEnded.emit(text_);
    }
}

void InputField::insert(std::string_view text) {
    // The limit is checked before each character, so a long paste is cut at the limit rather than
    // refused.
    while (!text.empty() && g_utf8_strlen(text_.c_str(), -1) < characterLimit_) {
        const gunichar character = g_utf8_get_char_validated(text.data(), std::ssize(text));
        const bool valid = g_unichar_validate(character);
        // An invalid byte is skipped by itself, and reading resumes at the next one.
        const std::size_t length = valid ? g_unichar_to_utf8(character, nullptr) : 1;
        // Looking at the first byte is enough for digits, since longer UTF-8 sequences never start
        // with an ASCII byte.
        if (valid && (digitsOnly_ ? g_ascii_isdigit(text[0]) : !g_unichar_iscntrl(character))) {
            text_.insert(place_, text.substr(0, length));
            place_ += length;
        }
        text.remove_prefix(length);
    }
    refresh();
}

void InputField::erase(std::size_t from, std::size_t to) {
    if (from < to) {
        text_.erase(from, to - from);
        place_ = from;
        changed.emit(text_);
    }
}

void InputField::refresh() {
    label_.setText(text_);
    // Depends on focus as well as text, so onFocusChanged() has to refresh too.
    placeholder_.node().setActive(text_.empty() && !hasFocus());
    caret_.node().setActive(hasFocus());
    requestLayout();
}

void InputField::onLayout() {
    if (hasFocus()) {
        caret_.setColor(label_.color());
        caret_.node()
            .setSize({kCaretWidth, label_.shownFontSize()})
            .setLocalPosition({caretX(place_), label_.node().rect().centre().y});
    }
}

// Measures the text before the caret as a share of the whole and spreads it over the label's shown
// bounds, so the font size used for measuring cancels out. With 30 of 120 and a line from 10 to
// 90, the caret stands at 30, or at 70 when the text reads from right to left. Empty text has no
// width and takes a share of 0.
float InputField::caretX(std::size_t place) const {
    const auto shape = [](std::string text) {
        return layOutText({.text = std::move(text), .markup = false});
    };
    const auto whole = shape(text_);
    const float share =
        whole->size.x > 0 ? shape(text_.substr(0, place))->size.x / whole->size.x : 0;
    const Rect line = label_.shownBounds();
    return std::lerp(line.min.x, line.max.x, whole->rightToLeft ? 1 - share : share);
}

} // namespace vialmix
