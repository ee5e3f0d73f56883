/*
 * Builds a game window's best-score board on a given panel: a cream rounded frame, a cream panel
 * over it, and two centred Verdana lines placed in twips. The constructor leaves the board hidden.
 * setShown shows or hides the frame and the panel together, and isShown reads the panel alone.
 */
#include "widgets/bestscoreboard.h"

#include "widgets/shape.h"
#include "widgets/uikit.h"

#include <QLabel>

namespace {

void placeAt(QWidget *widget, const QRect &place)
{
    // Passes the rectangle in twips to placeTw as left, top, width and height.
    placeTw(widget, place.left(), place.top(), place.width(), place.height());
}

QLabel *makeLine(QWidget *scoreboard, const QString &name, const QRect &place, double points)
{
    auto *label = new QLabel(scoreboard);
    label->setObjectName(name);
    placeAt(label, place);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Plain text, so a leader line holding markup characters shows them as typed.
    label->setTextFormat(Qt::PlainText);
    label->setFont(pointFont(QStringLiteral("Verdana"), points));
    setBackground(label, colours::Cream);
    setTextColour(label, colours::Black);
    return label;
}

} // namespace

BestScoreBoard::BestScoreBoard(QWidget *panel, QObject *window, const BestScoreBoardPlaces &places)
    : QObject(window)
{
    frame = new ShapeWidget(ShapeWidget::Kind::RoundedRectangle, colours::Cream, panel);
    frame->setObjectName(QStringLiteral("Shape2"));
    placeAt(frame, places.frame);
    scoreboard = new QWidget(panel);
    scoreboard->setObjectName(QStringLiteral("Scoreboard"));
    placeAt(scoreboard, places.scoreboard);
    setBackground(scoreboard, colours::Cream);
    scoreLabel = makeLine(scoreboard, QStringLiteral("Label1"), places.scoreLabel, places.points);
    scoreLabel->setText(tr("Best score"));
    leaderLabel = makeLine(scoreboard, QStringLiteral("Leader"), places.leaderLabel, places.points);
    setShown(false);
}

void BestScoreBoard::setLeader(const QString &leader)
{
    leaderLabel->setText(leader);
}

void BestScoreBoard::setShown(bool shown)
{
    frame->setVisible(shown);
    scoreboard->setVisible(shown);
}

bool BestScoreBoard::isShown() const
{
    // isHidden rather than isVisible, so the answer follows setShown even while the panel's window
    // is not on screen.
    return !scoreboard->isHidden();
}
