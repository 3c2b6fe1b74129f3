#pragma once

namespace vialmix {

/// A battle is a normal-mode level that is played while `GameManager_W::isBattle` is set.
enum class GameMode { Normal, DailyChallenge };

enum class GameStatus { Start, Won, Lost };

} // namespace vialmix
