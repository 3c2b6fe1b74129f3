/*
 * Draws a prize as its coins, one booster, both boosters or, for anything else, a gift.
 */
#include "economy/wheel/PrizePicture.h"

#include "ui/theme/Theme.h"

namespace vialmix {

void addPrizePicture(Node& parent, const Prize& prize, const Slot& slot) {
    if (prize.coins > 0) {
        theme::picture(parent, "prizes/coins_" + std::to_string(prize.coins), slot);
    } else if (prize.pass && prize.add) {
        // In a slot of 480 the two pictures sit 144 either side of the centre. Each call below
        // names one booster, so the recursion ends there.
        const Vec2 apart{slot.size.x * 0.3f, 0};
        const Vec2 size = slot.size * 0.82f;
        addPrizePicture(parent, {.add = true}, {slot.position - apart, size});
        addPrizePicture(parent, {.pass = true}, {slot.position + apart, size});
    } else if (prize.pass || prize.add) {
        theme::picture(parent, prize.pass ? "prizes/answer" : "prizes/tube", slot);
    } else {
        theme::picture(parent, "ui/gift", slot);
    }
}

} // namespace vialmix
