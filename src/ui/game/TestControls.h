#pragma once

#include <string_view>

/// What the developer's buttons do to the game being played.
namespace vialmix::testControls {

void TestAddCoin();
/// Starts the level whose number was typed; anything else is refused with a notice.
void TestGoToLv(std::string_view typed);
void TestDie();
void TestRate();
void TestWin();

} // namespace vialmix::testControls
