#pragma once

#include <QColor>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <functional>

class GameOptionsDialog;
class QAction;
class QKeyEvent;
class QMenu;
class QPushButton;
class QTimer;
class SharedDialogs;
class SharedState;

// The floor every game window stands on: the client area and the play panel
// (`Background`) at the games menu's size, kept centred; the start-up timer
// Timer1 and the hand-over it does; the menus File, Options (or Settings) and
// Help; the teal buttons; opening and closing the question file; going back to
// the menu; the options window; the key preview; leaving the program; and
// stopping every timer of the game when the window is hidden.
//
// A game keeps only what is its own, through the hooks below: its one end
// routine (`stopGame`), its entry state, whether it needs two names, and what
// it does with a key, a click or a changed setting.
class GameWindowFrame : public QMainWindow
{
    Q_OBJECT
public:
    // What tells the game windows apart to the frame.
    struct Look
    {
        QString objectName;     // the window's name
        QString caption;        // its title
        QColor colour;          // the client area and the panel
        int panelHeightTw;      // the panel's height (its width is 18000 twips)
        QString optionsCaption; // the options item of the menu bar, with its Alt letter
    };

    ~GameWindowFrame() override;

    // Back to the games menu: receives this window, for the menu to take its
    // place. Left empty, "Menu" only stops the game.
    std::function<void(QWidget *)> showMenu;
    // What "Exit" and closing the window do; the application quits.
    std::function<void()> quitApplication;

    // Whether a game is being played now.
    bool isPlaying() const { return gameInProgress(); }
    // File, "Play with the class…": made when the program gives it a
    // command (in the games the class can play), enabled with a quiz open.
    void offerPlayWithClass(std::function<void()> play);
    QAction *playWithClassAction = nullptr; // mnuPlayWithClass

    // The start-up timer: the games menu starts it when it shows the window.
    void startTimer1();

    // Commands of the menus and of the Menu button.
    void clickMenu();
    void openFile();
    void closeFile();
    void showOptions();

    QWidget *background = nullptr; // Background, the panel every control lies on
    QPushButton *startButton = nullptr;
    QPushButton *stopButton = nullptr;
    QPushButton *menuButton = nullptr;
    QMenu *fileMenu = nullptr;
    QAction *openFileAction = nullptr;  // mnuOpen
    QAction *closeFileAction = nullptr; // mnuClose
    QAction *menuAction = nullptr;      // mnuMenu
    QAction *exitAction = nullptr;      // mnuExit
    QAction *optionsAction = nullptr;   // mnuOptions
    QMenu *helpMenu = nullptr;
    QTimer *timer1 = nullptr;

protected:
    GameWindowFrame(SharedState &state, SharedDialogs &dialogs, GameOptionsDialog &options, const Look &look,
                    QWidget *parent = nullptr);

    // A teal button on the panel, in Verdana 14.25, 615 twips high.
    QPushButton *tealButton(const char *name, const QString &text, int left, int top, int width);
    // Connects Start, Stop and Menu; call once the game has made its buttons.
    void connectButtons();
    // A drawn control the game acts on through clickControl (a lifeline, a
    // pass): Tab reaches it, and Space or Enter presses it while it has the
    // focus, as they press a focused button.
    // `name` is what a screen reader says for it (made when it is read), and
    // its press action clicks it as the keyboard does.
    void makePressable(QWidget *control, std::function<QString()> name);
    // Call last in the game's constructor: the window sees the keys of every
    // control from now on.
    void finishBuilding();

    // The game's one end routine: every timer of the game stops, no answer is
    // taken any more, and the controls show the entry state.
    virtual void stopGame() = 0;
    virtual bool gameInProgress() const = 0;
    virtual void clickStart() = 0;
    virtual void clickStop() = 0;
    // The entry state Timer1 brings before it looks at the names and the file.
    virtual void enterEntryState() { stopGame(); }
    // Whether the game needs both players' names before it can start.
    virtual bool needsTwoNames() const { return false; }
    // Whether Start may be pressed now (a question file is open).
    virtual bool readyToStart() const;
    // After the file changed (opened, closed) and after Timer1.
    virtual void fileChanged() {}
    // Around the options window: before it shows and after it closes.
    virtual void optionsOpening() {}
    virtual void optionsClosed() {}
    // The window sees keys first while this holds: each key becomes a code
    // (Enter 13, a character its code) for pressKey.
    virtual bool keyPreview() const { return true; }
    virtual void pressKey(int keyCode);
    // A key while the key preview is off; true when the game took it.
    virtual bool ownKey(QObject *watched, QKeyEvent *key);
    // A left click on a control; true when the game took it.
    virtual bool clickControl(QObject *watched);

    // The question could not be read again: it is closed, as an open that fails.
    void askQuestionFailed();
    // Asks the name for a new best score in the get-name window, centred on
    // this window: the name as given, empty when none was.
    QString askBestName();
    // Where the end window's frame stands (its top left on the screen): over
    // the panel, centred across it, just above the question bar whose top is
    // given, so that it hides neither the question nor any answer.
    QPoint endWindowPlace(QWidget *endWindow, int questionTopTw);
    // Start enabled while a game can start, Close enabled while a file is open.
    void showFileState();
    // The options window, modally, and the game's own steps around it.
    void runOptionsWindow();

    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

    SharedState &m_state;
    SharedDialogs &m_dialogs;
    GameOptionsDialog &m_options;

private:
    QPointer<QWidget> m_focusLeft;      // the control that lost the focus last
    QAction *m_fileSeparator = nullptr; // before Menu in the File menu

    void buildMenus(const Look &look);
    bool pressesFocusedControl(QObject *watched, QKeyEvent *key);
    void onTimer1();
    bool namesMissing() const;
    void stopTimers();
};
