#pragma once

#include <QString>
#include <array>

class Random;

// The three helps of Millionaire. Each works on the question being asked: the
// progress count L (right answers so far, 0 to 14), the correct box (0 to 3)
// and which answer groups are still visible.

using VisibleBoxes = std::array<bool, 4>;
using SurveyShares = std::array<int, 4>; // percentages of boxes A to D

// The letter of a box: "A" to "D".
QString boxLetter(int box);

// Cut the odds: hides two wrong answers that are still visible and returns
// their boxes. The correct answer and one wrong answer stay.
std::array<int, 2> CutTheOdds(int correctBox, VisibleBoxes &visible, Random &random);

// What the expert says. The computer's advice grows less certain as the
// player climbs: certain up to L = 6, nearly always right from 7 to 10, often
// wrong from 11 to 13 and lost at 14.
QString ExpertAdvice(int L, int correctBox, const VisibleBoxes &visible, bool expertIsComputer,
                     Random &random);

// How the audience votes, in whole percentages that add up to 100. The
// correct answer's share falls by three points a rung; near the top the
// audience is split or misled. After Cut the odds only the two answers left
// get a share.
SurveyShares TakeSurvey(int L, int correctBox, const VisibleBoxes &visible, Random &random);

// The height of a survey bar in twips for a share, the full chart being 3615.
int surveyBarHeight(int share);
