/*
 * Side rules for the two-player games.
 */
#include "shell/twoplayer.h"

int OtherSide(int side)
{
    return side == 1 ? 2 : 1;
}

int FirstSideOfNewGame(int &startingToggle, int lastWinnerSide)
{
    // The toggle flips on every call. The last loser starts, and with no winner the toggle
    // alternates: from 0 it gives side 2, then side 1.
    startingToggle = startingToggle == 0 ? 1 : 0;
    if (lastWinnerSide == 1)
        return 2;
    if (lastWinnerSide == 2)
        return 1;
    return startingToggle == 0 ? 1 : 2;
}

int SideColourIndex(const AppSettings &settings, int side)
{
    return side == 2 ? settings.colour2 : settings.colour1;
}

QColor SideColour(const AppSettings &settings, int side)
{
    return playerColour(SideColourIndex(settings, side));
}
