#pragma once

// A game's question area played at a scale, as on a small screen (0.75) or a
// projector (1.6): the question takes the display font at the scale, shows
// whole and stands on its bar where it stands at scale 1; a click where an
// answer is drawn, through the window as the pointer gives it, chooses that
// answer, and so does its letter key. Each game's window test brings its game
// to a question; these helpers check what the player sees and does there.
// And the texts of any window, shown whole at a scale (cutText): the tests
// that use it run again at a pixel ratio of 2, where hinting is off and
// texts come out wider.
//
// The helpers check with QCOMPARE and QVERIFY: after each call the test
// returns when QTest::currentTestFailed().

#include "widgets/answerarea.h"
#include "widgets/shape.h"
#include "widgets/uikit.h"
#include "widgets/wrapcheckbox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QtTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>

namespace scaledplay {

// Scale 1 first: it is the measure for the others.
inline constexpr std::array<double, 3> kScales = {1.0, 0.75, 1.6};

// Whether a control's text shows whole as it is drawn now, in its own font at
// its own pixel ratio: an empty answer when it does, else what is cut. A
// label's text in the room the label leaves it (inside its frame and margin,
// less the indent of framed text); a check box's or option's caption beside
// its indicator; a button's caption on its face; the text a drop-down list
// shows in its field. A text that should be there and is not (a list that
// shows no number) is cut too.
inline QString cutText(const QWidget *control)
{
    const auto tooSmall = [control](const QString &text, QSize needed, QSize room) {
        if (needed.width() <= room.width() && needed.height() <= room.height())
            return QString();
        return QStringLiteral("%1 \"%2\" needs %3x%4 in %5x%6 (font %7 pt, ratio %8)")
            .arg(control->objectName(), text)
            .arg(needed.width())
            .arg(needed.height())
            .arg(room.width())
            .arg(room.height())
            .arg(control->font().pointSizeF())
            .arg(control->devicePixelRatioF());
    };
    const QFontMetrics metrics = control->fontMetrics();
    // One line: as wide as it is written, as high as its ink.
    const auto lineSize = [&metrics](const QString &text) {
        return QSize(metrics.horizontalAdvance(text), metrics.tightBoundingRect(text).height());
    };
    const auto wrappedSize = [&metrics](const QString &text, int width) {
        return metrics
            .boundingRect(QRect(0, 0, width, 1 << 20), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text)
            .size();
    };
    if (const auto *label = qobject_cast<const QLabel *>(control)) {
        QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                    -label->margin());
        if (label->indent() < 0 && label->frameWidth() > 0 &&
            (label->alignment() & (Qt::AlignLeft | Qt::AlignRight)))
            room.setWidth(room.width() - metrics.horizontalAdvance(QLatin1Char('x')) / 2);
        const QSize needed =
            label->wordWrap() ? wrappedSize(label->text(), room.width()) : lineSize(label->text());
        return tooSmall(label->text(), needed, room.size());
    }
    if (const auto *box = qobject_cast<const QComboBox *>(control)) {
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.editable = box->isEditable();
        option.currentText = box->currentText();
        const QRect field =
            box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
        if (box->currentText().isEmpty())
            return QStringLiteral("%1 shows no text").arg(box->objectName());
        return tooSmall(box->currentText(), lineSize(box->currentText()), field.size());
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QString text = QString(button->text()).remove(QLatin1Char('&'));
        QStyle::SubElement element = QStyle::SE_PushButtonContents;
        if (qobject_cast<const QRadioButton *>(button))
            element = QStyle::SE_RadioButtonContents;
        else if (qobject_cast<const QCheckBox *>(button))
            element = QStyle::SE_CheckBoxContents;
        QRect room = button->style()->subElementRect(element, &option, button) & button->rect();
        if (const auto *wrapping = dynamic_cast<const WrapCheckBox *>(button)) {
            room = wrapping->captionRect();
            return tooSmall(text, wrappedSize(text, room.width()), room.size());
        }
        return tooSmall(text, lineSize(text), room.size());
    }
    return QStringLiteral("%1: no text to measure").arg(control->objectName());
}

// Checks that every control's text shows whole (cutText).
inline void checkWhole(const QList<const QWidget *> &controls, double scale)
{
    for (const QWidget *control : controls) {
        QVERIFY2(control, "no such control");
        const QString cut = cutText(control);
        QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("scale %1: %2").arg(scale).arg(cut)));
    }
}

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

// Checks that a window standing over a game (its frame, on the screen) hides
// no part of the question area: the question and every answer.
inline void checkHidesNoAnswer(const QRect &frameOnScreen, const AnswerArea &area)
{
    QVERIFY(frameOnScreen.isValid());
    QList<const QWidget *> parts{area.questionLeft, area.questionBar, area.questionRight};
    for (size_t k = 0; k < 4; ++k)
        parts << area.leftCurves[k] << area.bars[k] << area.rightCurves[k];
    for (const QWidget *part : parts) {
        const QRect onScreen(part->mapToGlobal(QPoint(0, 0)), part->size());
        QVERIFY2(!frameOnScreen.intersects(onScreen),
                 qPrintable(QStringLiteral("the window hides %1").arg(part->objectName())));
    }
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
