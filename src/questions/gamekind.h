#pragma once

#include <array>

// The five games, numbered as the games menu numbers its buttons
// (SelectGame(i)), its pictures (GamePicture(i)) and its options items. The
// question schedules and the help pages take their games from here too.
enum class GameKind { Millionaire = 0, Connections = 1, Races = 2, Snakes = 3, Sky = 4 };

inline constexpr int kGameCount = 5;

// The game's number, 0 to 4, as the menu's controls are numbered.
constexpr int gameNumber(GameKind game)
{
    return static_cast<int>(game);
}

inline constexpr std::array<GameKind, kGameCount> kAllGames = {
    GameKind::Millionaire, GameKind::Connections, GameKind::Races, GameKind::Snakes, GameKind::Sky};
