#pragma once

#include "games/connections/connectionsgame.h"
#include "shell/gamewindowframe.h"
#include "widgets/answerarea.h"

class BlockOptionsDialog;
class ConnectionsBoardControl;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class SharedState;
class SharedDialogs;

// The window "BlockBusters" (caption "Connections"): the board, the question
// area, the turn line with its number box, and the buttons. Every event calls
// one operation of ConnectionsGame; the window shows what the game holds.
// The staged steps run as named timers: TimerAsk (the question a second
// after the choice), TimerDisplay (the answers appearing), TimerCheck (the
// check delay), TimerWinBox (the cell won), TimerContinue (the pause before
// the turn passes) and TimerWinGame (the end window).
class ConnectionsWindow : public GameWindowFrame
{
    Q_OBJECT
public:
    // Where the question area stands in the game.
    static AnswerAreaPlaces answerPlaces();

    // The end window (WinGame) is one of the program's shared dialogs.
    ConnectionsWindow(SharedState &state, SharedDialogs &dialogs, BlockOptionsDialog &options,
                      QWidget *parent = nullptr);
    ~ConnectionsWindow() override;

    ConnectionsGame &game() { return m_game; }

    // The controls, by their names in the window: Command1 Start, Command2
    // Stop, Command3 Next, Command4 Menu.
    ConnectionsBoardControl *board = nullptr; // BlockBox
    AnswerArea *answerArea = nullptr;
    QFrame *colourMarker = nullptr; // ColourMarker
    QLabel *turnLabel = nullptr;    // Label1
    QLineEdit *numberBox = nullptr; // Text1
    QPushButton *nextButton = nullptr;
    QTimer *timerAsk = nullptr;
    QTimer *timerCheck = nullptr;
    QTimer *timerWinBox = nullptr;
    QTimer *timerContinue = nullptr;
    QTimer *timerWinGame = nullptr;

    // Events, as the user causes them.
    void clickStart() override;
    void clickStop() override;
    void clickNext();
    void clickCell(int n);
    void doubleClickCell(int n);
    void enterNumber();
    // A key while the window sees keys first: Enter (13) and Space (32)
    // press Next or Start or go to the number box, "a" to "d" choose an answer.
    void pressKey(int keyCode) override;
    // Whether the window sees keys before its controls (off while a side
    // types a cell's number).
    bool keyPreview() const override { return m_keyPreview; }

protected:
    void stopGame() override;
    bool gameInProgress() const override { return m_game.playing(); }
    bool needsTwoNames() const override { return true; }
    void optionsClosed() override { drawEdges(); }
    bool ownKey(QObject *watched, QKeyEvent *key) override;

private:
    void buildTurnLine();
    void describeCells();
    void buildButtons();

    void onTimerAsk();
    void onAnswersShown();
    void onAnswerChosen();
    void onTimerCheck();
    void onTimerWinBox();
    void onTimerContinue();
    void onTimerWinGame();
    void follow(ConnectionsStep step);

    void showTurn();
    void hideTurn();
    void chooseCell(int n);
    void refuseNumber();
    void setNumbersEnabled(bool enabled);
    void resetCells();
    void drawEdges();
    bool numberBoxOpen() const;

    ConnectionsGame m_game;
    bool m_keyPreview = true;
};
