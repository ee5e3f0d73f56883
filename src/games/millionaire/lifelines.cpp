/*
 * Helpers for the three Millionaire lifelines, all drawing their chances from Random. drawIndex
 * turns a draw into an index from 0 to n - 1, drawUntil repeats draws until a test passes, and
 * drawWrongBox uses it to pick a visible wrong box. CutTheOdds hides two wrong boxes by writing to
 * visible, while ExpertAdvice and TakeSurvey only read it; both pick their outcome by the rung L.
 * surveyBarHeight turns a share into a bar height.
 */
#include "games/millionaire/lifelines.h"

#include "questions/seams.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace {

// floor(n * r), kept within 0 to n - 1.
int drawIndex(Random &random, int n)
{
    // If a draw ever gives n or more, or a negative value, the clamp keeps the index in range.
    return std::clamp(static_cast<int>(n * random.next()), 0, n - 1);
}

// Draws floor(n * r) again and again until the value is acceptable. At least
// one value always is; should a broken generator keep missing it, the first
// acceptable value is taken.
template <typename Acceptable> int drawUntil(Random &random, int n, int first, Acceptable acceptable)
{
    int value = first;
    for (int attempt = 0; !acceptable(value); ++attempt) {
        if (attempt >= 100000) {
            // The fallback scans upward from 0 and stops at n - 1 even if that value fails the
            // test.
            for (value = 0; value < n - 1 && !acceptable(value); ++value) {
            }
            break;
        }
        value = drawIndex(random, n);
    }
    return value;
}

// A visible wrong box, drawn from the correct box on.
int drawWrongBox(int correctBox, const VisibleBoxes &visible, Random &random)
{
    // Starting from the correct box makes the first test fail, so at least one draw is always
    // made.
    return drawUntil(random, 4, correctBox,
                     [&](int box) { return box != correctBox && visible[static_cast<size_t>(box)]; });
}

} // namespace

QString boxLetter(int box)
{
    // Out-of-range boxes clamp to the ends: -1 gives "A" and 5 gives "D".
    return QString(QChar(u'A' + std::clamp(box, 0, 3)));
}

std::array<int, 2> CutTheOdds(int correctBox, VisibleBoxes &visible, Random &random)
{
    std::array<int, 2> hidden{};
    for (int &box : hidden) {
        box = drawWrongBox(correctBox, visible, random);
        // The first hidden box is marked invisible before the second draw, so the two boxes
        // differ.
        visible[static_cast<size_t>(box)] = false;
    }
    return hidden;
}

QString ExpertAdvice(int L, int correctBox, const VisibleBoxes &visible, bool expertIsComputer,
                     Random &random)
{
    if (!expertIsComputer)
        return QCoreApplication::translate("Millionaire", "Phone your friend now.");
    const QString right = boxLetter(correctBox);
    if (L <= 6)
        return QCoreApplication::translate("Millionaire", "The correct answer is definitely %1.").arg(right);
    if (L <= 10) {
        // From L 7 to 10, only v = 0 (1 chance in 15) names a wrong visible box.
        const int v = drawIndex(random, 15);
        const QString letter = v > 0 ? right : boxLetter(drawWrongBox(correctBox, visible, random));
        return QCoreApplication::translate("Millionaire", "I'm pretty sure the answer is %1.").arg(letter);
    }
    if (L <= 13) {
        // From L 11 to 13, v = 0 is a sure right answer, v = 1 or 2 names a wrong box with doubt,
        // and v = 3 to 5 names the right one with doubt.
        const int v = drawIndex(random, 6);
        if (v == 0)
            return QCoreApplication::translate("Millionaire", "I'm pretty sure the answer is %1.").arg(right);
        const QString letter = v >= 3 ? right : boxLetter(drawWrongBox(correctBox, visible, random));
        return QCoreApplication::translate("Millionaire", "I think the answer is %1, but I'm not sure.")
            .arg(letter);
    }
    switch (drawIndex(random, 3)) {
    case 0:
        return QCoreApplication::translate("Millionaire", "I'm sorry. I really have no idea.");
    case 1:
        return QCoreApplication::translate("Millionaire", "I'm sorry. I don't have a clue.");
    default:
        return QCoreApplication::translate("Millionaire", "I think it might be %1, but I'm really not sure.")
            .arg(right);
    }
}

SurveyShares TakeSurvey(int L, int correctBox, const VisibleBoxes &visible, Random &random)
{
    SurveyShares shares{0, 0, 0, 0};
    const auto c = static_cast<size_t>(std::clamp(correctBox, 0, 3));
    // The correct share is 83 - 3L: L = 5 gives 68 and L = 14 gives 41.
    int correct = 83 - 3 * L;
    const bool allVisible = std::all_of(visible.begin(), visible.end(), [](bool v) { return v; });

    if (!allVisible) {
        // Two answers are gone: the audience splits between the two left.
        if (L == 9)
            correct = 52;
        else if (L >= 10)
            correct = drawIndex(random, 6) + 48;
        shares[c] = correct;
        for (size_t i = 0; i < 4; ++i)
            if (i != c && visible[i])
                shares[i] = 100 - correct;
        return shares;
    }

    shares[c] = correct;
    int t0 = 0;
    if (L <= 10)
        t0 = drawUntil(random, 100, drawIndex(random, 100), [&](int t) { return correct + t <= 100; });
    else if (L == 11)
        t0 = correct; // a tie
    else if (L == 12)
        t0 = correct + 1; // a wrong answer leads by one
    else
        t0 = correct - 1;
    const int rest = 100 - correct - t0;
    const int t1 =
        L <= 12 ? std::clamp(static_cast<int>(rest * random.next()), 0, std::max(rest - 1, 0)) : rest;
    const int t2 = rest - t1;

    // The three wrong boxes, from A to D, take the three values in a random order.
    const std::array<int, 3> values{t0, t1, t2};
    std::array<bool, 3> given{false, false, false};
    for (size_t i = 0; i < 4; ++i) {
        if (i == c)
            continue;
        const int j =
            drawUntil(random, 3, drawIndex(random, 3), [&](int k) { return !given[static_cast<size_t>(k)]; });
        given[static_cast<size_t>(j)] = true;
        shares[i] = values[static_cast<size_t>(j)];
    }
    return shares;
}

int surveyBarHeight(int share)
{
    // A share of 50 gives 0.5 × 3615 = 1807.5, rounded to 1808.
    return static_cast<int>(std::lround(std::clamp(share, 0, 100) / 100.0 * 3615));
}
