#pragma once

#include <string>
#include <string_view>

#include "engine/math/Geometry.h"

namespace vialmix {

/// Takes a command's line apart from the left. Whatever is missing, malformed or left over throws
/// std::runtime_error, in which `what` names the argument.
class Arguments {
public:
    /// `line` must outlive this.
    explicit Arguments(std::string_view line);

    bool empty() const { return rest_.empty(); }
    std::string word(std::string_view what);
    int integer(std::string_view what);
    double number(std::string_view what, double low, double high);
    Vec2 point();
    /// All that is left, with the blanks inside it.
    std::string rest(std::string_view what);
    void expectEnd() const;

private:
    std::string take(std::size_t length, std::string_view what);

    std::string_view rest_;
};

} // namespace vialmix
