#pragma once

#include "questions/gamekind.h"

#include <QStringList>

// The two books of help: the games' (pages 0 to 6) and the editors' and
// tests' (pages 1 to 8).
enum class HelpBook { Games, Editors };

namespace helppages {

// Pages of the games' help: General, a page a game (gamePage) and About.
inline constexpr int General = 0;
inline constexpr int About = 6;

// The page of a game in the games' help, in the book's own order:
// Connections, Millionaire, At the races, Snakes and Ladders, then Vuz Ivu'v
// aze Zazid.
constexpr int gamePage(GameKind game)
{
    switch (game) {
    case GameKind::Connections:
        return 1;
    case GameKind::Millionaire:
        return 2;
    case GameKind::Races:
        return 3;
    case GameKind::Snakes:
        return 4;
    case GameKind::Sky:
        return 5;
    }
    return General;
}

// Pages of the editors' help.
inline constexpr int GamesEditor = 1;
inline constexpr int TestEditor = 3;
inline constexpr int Tests = 6;
inline constexpr int EditorAbout = 8;

} // namespace helppages

int firstHelpPage(HelpBook book);
int lastHelpPage(HelpBook book);
// A page number brought into the book's range.
int validHelpPage(HelpBook book, int page);

// The lines of a page, in order; an empty text is a blank line. Blanks at the
// start of a line and double blanks inside are part of the text.
QStringList helpPageLines(HelpBook book, int page);

// Which of "Back" and "Next" a page offers. The editors' book is three
// chains that Back and Next do not leave: 1-2, 3-7 and 8.
struct HelpButtons
{
    bool back = false;
    bool next = false;
    friend bool operator==(const HelpButtons &, const HelpButtons &) = default;
};
HelpButtons helpButtons(HelpBook book, int page);
