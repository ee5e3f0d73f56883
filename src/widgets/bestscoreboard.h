#pragma once

#include <QObject>
#include <QRect>

class QLabel;
class QString;
class QWidget;
class ShapeWidget;

// Where a game puts its best-score board, in twips: the frame and the panel
// within the game's panel, the two lines within the board's panel.
struct BestScoreBoardPlaces
{
    QRect frame;       // Shape2
    QRect scoreboard;  // Scoreboard
    QRect scoreLabel;  // Label1, "Best score"
    QRect leaderLabel; // Leader
    double points = 0; // the size of the lines' Verdana
};

// The best-score board of a game window: a cream rounded frame with a cream
// panel on it, which holds "Best score" over the leader line (the best
// player's name and prize, as the game words it). The game's logic keeps the
// best score and decides when the board shows; the board only shows it.
class BestScoreBoard : public QObject
{
    Q_OBJECT
public:
    // The controls are made on the panel, hidden.
    BestScoreBoard(QWidget *panel, QObject *window, const BestScoreBoardPlaces &places);

    // The leader line, shown as typed.
    void setLeader(const QString &leader);
    // Shows or hides the frame and the panel together.
    void setShown(bool shown);
    bool isShown() const;

    ShapeWidget *frame = nullptr;  // Shape2
    QWidget *scoreboard = nullptr; // Scoreboard
    QLabel *scoreLabel = nullptr;  // Label1
    QLabel *leaderLabel = nullptr; // Leader
};
