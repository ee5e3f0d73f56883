#pragma once

#include "classgame/classgamepanel.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class AnswerArea;
class ClassGame;
class GameWindowFrame;
class LiveServer;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;
class QTimer;
class QrCodeWidget;
class SharedState;
class ClassVotesLayer;
class ClassBoardLayer;

// The class game over a game window, made for the projector. It lays its
// parts over the game's panel:
//  - the lobby (`ClassLobby`): the address pupils open with its QR code and
//    the join code, the pupils as they join, how long a question stays open,
//    Remove, Let back in, New code, Start (the game's Start) and Close;
//  - while a question takes votes, the votes as bars over the four answers
//    (`ClassVotes`) and a strip (`ClassStrip`) with "23 of 28 answered", the
//    seconds left and Lock;
//  - after each question the right box and the five best (`ClassBoard`) for
//    a few seconds; at the end the podium (`ClassPodium`), with the class's
//    table saved as a CSV beside the quiz and shown to print.
// The game is driven only as a click on an answer drives it
// (AnswerArea::chooseAnswer); the game's own rules, sounds and timers go on.
class ClassGameWindow final : public QObject, public ClassGamePanel
{
    Q_OBJECT
public:
    explicit ClassGameWindow(SharedState &state);
    ~ClassGameWindow() override;

    bool open(GameWindowFrame *game, AnswerArea *area, int port) override;
    bool isOpen() const override { return m_game != nullptr; }
    void close() override;
    std::optional<std::array<int, 4>> surveyShares() const override;
    void setJoinShown(std::function<void(const QString &address, const QString &code)> shown) override
    {
        m_joinShown = std::move(shown);
    }

    // The teacher's commands.
    void startGame();
    void lockVotes();
    void removeSelected();
    void letSelectedBackIn();
    void giveNewCode();
    void showLobby();
    void showTable();

    ClassGame *game() const { return m_game.get(); }
    LiveServer *server() const { return m_server.get(); }
    // Where the class's table was saved at the end (empty before, or when
    // it could not be).
    QString tablePath() const { return m_tablePath; }

    // The parts, by their object names.
    QWidget *lobby = nullptr;              // ClassLobby
    QLabel *addressLabel = nullptr;        // ClassAddress
    QrCodeWidget *qrCode = nullptr;        // ClassQrCode
    QLabel *codeLabel = nullptr;           // ClassCode
    QLabel *countLabel = nullptr;          // ClassCount
    QListWidget *pupilsList = nullptr;     // ClassPupils
    QComboBox *openTimeBox = nullptr;      // ClassOpenTime
    QPushButton *removeButton = nullptr;   // ClassRemove
    QPushButton *backInButton = nullptr;   // ClassLetBackIn
    QPushButton *newCodeButton = nullptr;  // ClassNewCode
    QPushButton *startButton = nullptr;    // ClassStart
    QPushButton *closeButton = nullptr;    // ClassClose
    QWidget *strip = nullptr;              // ClassStrip
    QLabel *answeredLabel = nullptr;       // ClassAnswered
    QLabel *secondsLabel = nullptr;        // ClassSeconds
    QPushButton *lockButton = nullptr;     // ClassLock
    QPushButton *pupilsButton = nullptr;   // ClassShowPupils
    ClassVotesLayer *votesLayer = nullptr; // ClassVotes
    ClassBoardLayer *boardLayer = nullptr; // ClassBoard (and the podium)
    QWidget *podiumButtons = nullptr;      // ClassPodium
    QPushButton *tableButton = nullptr;    // ClassTable
    QPushButton *endButton = nullptr;      // ClassEnd
    QTimer *timerClass = nullptr;          // TimerClass: the votes and the clock
    QTimer *timerBoard = nullptr;          // TimerBoard: the board after the right box
    QTimer *timerBoardEnd = nullptr;       // TimerBoardEnd: the board goes

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void place();
    void onTimerClass();
    void onTimerBoard();
    void onTimerBoardEnd();
    void onAnswersShown();
    void onAnswerChosen(int box);
    void onCorrectShown(int box);
    void finishGame();
    void saveTable();
    void showPupils();
    void showStrip();
    void showCode();
    QString pupilsText(int n) const;

    SharedState &m_state;
    std::unique_ptr<ClassGame> m_game;
    std::unique_ptr<LiveServer> m_server;
    QPointer<GameWindowFrame> m_window;
    QPointer<AnswerArea> m_area;
    QPointer<QWidget> m_panel; // the game's panel: the parts go with it
    std::function<void(const QString &, const QString &)> m_joinShown;
    QString m_shownCode;
    QString m_tablePath;
    bool m_giving = false;        // the class's answer is being given to the game
    bool m_sawPlaying = false;    // the game has been seen running since Start
    bool m_lobbyOverGame = false; // the lobby shown again during the game
    QList<QMetaObject::Connection> m_links;
};

// The class's votes drawn over the four answers: a bar across each answer
// as long as its share, with the count and the share at its end. The mouse
// passes through to the answers (the teacher may press one).
class ClassVotesLayer final : public QWidget
{
    Q_OBJECT
public:
    ClassVotesLayer(QWidget *panel, AnswerArea &area);
    void setVotes(const std::array<int, 4> &votes, const std::array<bool, 4> &available);
    std::array<int, 4> votes() const { return m_votes; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    AnswerArea &m_area;
    std::array<int, 4> m_votes{};
    std::array<bool, 4> m_available{};
};

// The board over the middle of the panel: after a question the right box
// and the five best; at the end the podium with the three best.
class ClassBoardLayer final : public QWidget
{
    Q_OBJECT
public:
    struct Line
    {
        int place;
        QString name;
        int points;
    };
    explicit ClassBoardLayer(QWidget *panel);
    void showBoard(const QString &heading, const QList<Line> &lines);
    void showPodium(const QList<Line> &lines);
    bool isPodium() const { return m_podium; }
    QString heading() const { return m_heading; }
    QList<Line> lines() const { return m_lines; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_heading;
    QList<Line> m_lines;
    bool m_podium = false;
};
