#pragma once

#include "games/connections/connectionsgame.h"
#include "widgets/answerarea.h"

#include <QMainWindow>
#include <functional>

class BlockOptionsDialog;
class ConnectionsBoardControl;
class QAction;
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
class ConnectionsWindow : public QMainWindow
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

    // Back to the games menu: receives this window, for the menu to take its
    // place. Left empty, "Menu" only stops the game.
    std::function<void(QWidget *)> showMenu;

    // The start-up timer: the games menu starts it when it shows the window.
    void startTimer1();

    // The controls, by their names in the window: Command1 Start, Command2
    // Stop, Command3 Next, Command4 Menu.
    QWidget *background = nullptr;            // Background
    ConnectionsBoardControl *board = nullptr; // BlockBox
    AnswerArea *answerArea = nullptr;
    QFrame *colourMarker = nullptr; // ColourMarker
    QLabel *turnLabel = nullptr;    // Label1
    QLineEdit *numberBox = nullptr; // Text1
    QPushButton *startButton = nullptr;
    QPushButton *stopButton = nullptr;
    QPushButton *nextButton = nullptr;
    QPushButton *menuButton = nullptr;
    QAction *openFileAction = nullptr;
    QAction *closeFileAction = nullptr;
    QAction *menuAction = nullptr;
    QAction *exitAction = nullptr;
    QAction *settingsAction = nullptr;
    QTimer *timer1 = nullptr;
    QTimer *timerAsk = nullptr;
    QTimer *timerCheck = nullptr;
    QTimer *timerWinBox = nullptr;
    QTimer *timerContinue = nullptr;
    QTimer *timerWinGame = nullptr;

    // Events, as the user causes them.
    void clickStart();
    void clickStop();
    void clickNext();
    void clickMenu();
    void clickCell(int n);
    void doubleClickCell(int n);
    void enterNumber();
    void openFile();
    void closeFile();
    void showSettings();
    // A key while the window sees keys first: Enter (13) and Space (32)
    // press Next or Start or go to the number box, "a" to "d" choose an answer.
    void pressKey(int keyCode);
    // Whether the window sees keys before its controls (off while a side
    // types a cell's number).
    bool keyPreview() const { return m_keyPreview; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildTurnLine();
    void buildButtons();
    void buildMenus();

    void onTimer1();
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
    void stopGame();
    void askQuestionFailed();
    void showFileOpen();
    bool numberBoxOpen() const;

    SharedState &m_state;
    SharedDialogs &m_dialogs;
    BlockOptionsDialog &m_options;
    ConnectionsGame m_game;
    bool m_keyPreview = true;
};
