#pragma once

#include <string_view>

namespace vialmix {

/// The name of a delayed call or of a routine started by name. Make each one once, as a constant
/// beside the code that uses it, so that a name misspelt at a call does not compile:
///
///     constexpr TimerName kInvokeWinCall{"InvokeWin"};
class TimerName {
public:
    constexpr explicit TimerName(std::string_view text) : text_(text) {}

    constexpr std::string_view text() const { return text_; }

private:
    std::string_view text_;
};

} // namespace vialmix
