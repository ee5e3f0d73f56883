#pragma once

#include "questions/gamekind.h"

#include <QMainWindow>
#include <array>
#include <functional>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;
class SharedState;
class SharedDialogs;

// The games menu: the hub of the games half. It opens and closes the game
// question file, switches sound, shows the help pages and leads to the five
// games, their options windows, the games editor (Ctrl-E, then "Editor") and
// the multiple-choice tests.
//
// The windows it leads to are connected by whoever builds them (connectGame,
// connectOptions, connectEditor, connectTests): until then their buttons and
// items are disabled. A window coming back to the menu calls
// menu.arriveFrom(this).
class MenuWindow final : public QMainWindow
{
    Q_OBJECT
public:
    MenuWindow(SharedState &state, SharedDialogs &dialogs, QWidget *parent = nullptr);

    // Comes in place of another window (or of none at start): takes its
    // window state, starts Timer1, is shown and the other window hidden.
    void arriveFrom(QWidget *from);
    void startTimer1();

    // A function receives the menu, to take its place (use handOver).
    void connectGame(GameKind game, std::function<void(QWidget *menu)> show);
    void connectOptions(GameKind game, std::function<void()> show);
    void connectEditor(std::function<void(QWidget *menu)> show);
    void connectTests(std::function<void(QWidget *menu)> show);

    // What "Exit" and closing the window do; the application quits.
    std::function<void()> quitApplication;

    // The menu's commands, as the buttons and items run them.
    void selectGame(GameKind game);
    void openFile();
    void openFileAt(const QString &path); // without the dialog (command line)
    void closeFile();
    void toggleSound();
    void showHelp(int page);
    void showEditor();
    void showTests();

    QWidget *backGround = nullptr;
    QLabel *titleLabel = nullptr;                          // Label1
    std::array<QLabel *, kGameCount> gamePictures{};       // GamePicture(i), i = gameNumber
    std::array<QPushButton *, kGameCount> selectButtons{}; // SelectGame(i)
    QPushButton *editorButton = nullptr;                   // Command2
    QPushButton *exitButton = nullptr;                     // Command1
    QTimer *timer1 = nullptr;

    QMenu *fileMenu = nullptr;
    QAction *openAction = nullptr;
    QAction *closeAction = nullptr;
    QAction *testsAction = nullptr;
    QAction *exitAction = nullptr;
    QMenu *optionsMenu = nullptr;
    std::array<QAction *, kGameCount> optionsActions{}; // by gameNumber
    QAction *soundOnAction = nullptr;
    QMenu *helpMenu = nullptr;
    std::array<QAction *, 7> helpActions{}; // by help page

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenus();
    void onTimer1();
    void showFileState();
    void showSoundState();

    SharedState &m_state;
    SharedDialogs &m_dialogs;
    QWidget *m_client = nullptr;
    bool m_placed = false;
    std::array<std::function<void(QWidget *)>, kGameCount> m_showGame;
    std::array<std::function<void()>, kGameCount> m_showOptions;
    std::function<void(QWidget *)> m_showEditor;
    std::function<void(QWidget *)> m_showTests;
};
