#pragma once

// A game's question area played at a scale, as on a small screen (0.75) or a
// projector (1.6): the question takes the display font at the scale, shows
// whole and stands on its bar where it stands at scale 1; a click where an
// answer is drawn, through the window as the pointer gives it, chooses that
// answer, and so does its letter key. Each game's window test brings its game
// to a question; these helpers check what the player sees and does there.
//
// The helpers check with QCOMPARE and QVERIFY: after each call the test
// returns when QTest::currentTestFailed().

#include "widgets/answerarea.h"
#include "widgets/shape.h"
#include "widgets/uikit.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QtTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>

namespace scaledplay {

// Scale 1 first: it is the measure for the others.
inline constexpr std::array<double, 3> kScales = {1.0, 0.75, 1.6};

// Gives a large window room for its panel at the scale, then draws the panel
// at it from the corner of the client area.
inline void drawPanelAt(QMainWindow &window, QWidget *panel, double scale)
{
    window.resize(static_cast<int>(std::ceil(tw(18000) * std::max(1.0, scale))) + 10,
                  static_cast<int>(std::ceil(tw(13155) * std::max(1.0, scale))) + window.menuBar()->height() +
                      10);
    QApplication::processEvents();
    setUiScale(panel, scale);
    panel->move(0, 0);
    QCOMPARE(uiScale(panel), scale);
}

// A click (or a double click) at a place of the window, in its own
// coordinates, given to it as the pointer gives it.
inline void clickAt(QWidget *window, QPoint at, bool twice = false)
{
    if (twice)
        QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, at);
    else
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
}

// A click where a control is drawn (a quarter of the way along, half-way
// down): checks first that the control is what lies there.
inline void clickWhereDrawn(QWidget *control)
{
    QWidget *window = control->window();
    const QPoint at = control->mapTo(window, QPoint(control->width() / 4, control->height() / 2));
    QCOMPARE(window->childAt(at), control);
    clickAt(window, at);
}

// The questions seen at every scale, against the first one seen at scale 1.
class QuestionLook
{
public:
    // Checks the question the area shows: its font is the display font
    // (`points` at scale 1) at the scale, its text fits its box, and its
    // place on its bar, counted back at scale 1, is the first question's.
    void check(const AnswerArea &area, double points, double scale)
    {
        const QLabel *q = area.questionBox;
        const QWidget *bar = area.questionBar;
        QVERIFY(!q->text().isEmpty());
        QCOMPARE(uiScale(q), scale);
        QCOMPARE(q->font().pointSizeF(), points * scale);
        QVERIFY(q->fontMetrics().height() <= q->height() + 1);
        QVERIFY(q->fontMetrics().horizontalAdvance(q->text()) <= q->width());
        const QPointF place((q->y() - bar->y()) / scale, q->height() / scale);
        if (!m_atOne) {
            QCOMPARE(scale, 1.0);
            m_atOne = place;
        }
        QVERIFY2(qAbs(place.x() - m_atOne->x()) <= 1.5 / scale &&
                     qAbs(place.y() - m_atOne->y()) <= 1.5 / scale,
                 qPrintable(QStringLiteral("scale %1: %2,%3 against %4,%5")
                                .arg(scale)
                                .arg(place.x())
                                .arg(place.y())
                                .arg(m_atOne->x())
                                .arg(m_atOne->y())));
    }

private:
    std::optional<QPointF> m_atOne;
};

// The right answer of a question whose four answers are shown, chosen by a
// click where its box is drawn or by its letter: the group turns light
// orange; once the game's check delay has run (`check`) it is green.
struct RightAnswer
{
    AnswerArea *area = nullptr;
    int box = 0;
    std::function<void(int box)> pressLetter;
    std::function<void()> check;

    void choose(bool byMouse) const
    {
        if (byMouse)
            clickWhereDrawn(area->answerBoxes[static_cast<size_t>(box)]);
        else
            pressLetter(box);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(area->groupColour(box), colours::ChosenOrange);
        check();
        QCOMPARE(area->groupColour(box), colours::CorrectGreen);
    }
};

} // namespace scaledplay
