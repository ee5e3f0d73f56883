#pragma once

#include "widgets/namebox.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTimer;
class SharedState;

// The floor every options window of a game stands on: a fixed-size modal
// window, centred on the window that asks for it and belonging to it, that
// loads what it shows 20 ms after it is asked for (its Timer1). "OK" keeps
// what it shows and saves the settings file; "Cancel", Esc and closing the
// window keep nothing.
class GameOptionsDialog : public QDialog
{
    Q_OBJECT
public:
    // Centres the window on its owner and starts its Timer1; the caller then
    // shows it modally.
    void prepare(QWidget *owner);

    QCheckBox *soundBox = nullptr;
    QPushButton *okButton = nullptr;     // Command1
    QPushButton *cancelButton = nullptr; // Command2
    QTimer *timer1 = nullptr;

protected:
    GameOptionsDialog(SharedState &state, QWidget *owner, const QString &objectName, const QString &caption,
                      int widthTw, int heightTw);

    // "Sound on", a check box of the window.
    void addSoundBox(QWidget *parent, const QString &name, int left, int top, int width, int height);
    // "OK" and "Cancel", 1575 x 615 twips, in Verdana 12.
    void addOkCancel(int okLeft, int cancelLeft, int top, bool teal);

    // Puts the settings into the controls (Timer1); the sound box is done.
    virtual void load() = 0;
    // Takes what the controls show into the settings ("OK"); the sound
    // setting is taken, and the settings file written, afterwards.
    virtual void keep() = 0;
    // "OK", while it is enabled.
    void pressOk();

    void showEvent(QShowEvent *event) override;

    SharedState &m_state;

private:
    QWidget *m_owner = nullptr;
};

// The options window of a game for two sides: each side's frame with its
// name box and its colour, the two never sharing a colour. "OK" is enabled
// only while both names are filled in, and keeps the names for the run and
// saves the colours.
class TwoPlayerOptionsDialog : public GameOptionsDialog
{
    Q_OBJECT
public:
    static constexpr int kMaxNameLength = 25;

    // Player p (0 or 1) chooses colour i, as a click on its option or its
    // picture does (ignored while that colour is the other player's).
    void chooseColour(int player, int colour);
    int chosenColour(int player) const;
    // Enter in player p's name box: on to the next box, or "OK" from the last.
    void pressEnter(int player);

    std::array<QGroupBox *, 2> frames{};                    // Frame1, Frame2
    std::array<QLabel *, 2> nameLabels{};                   // Label1(p)
    std::array<NameBox *, 2> nameBoxes{};                   // TextBox(p)
    std::array<std::array<QRadioButton *, 7>, 2> options{}; // Option1(i), Option2(i)

protected:
    TwoPlayerOptionsDialog(SharedState &state, QWidget *owner, const QString &objectName,
                           const QString &caption, int widthTw, int heightTw);

    // Player p's frame, "Player p+1", with its name label and box.
    void addPlayer(int player, const QRect &frameTw, int labelTop, int boxTop);
    // Colour i's option in player p's frame, 255 x 255 twips.
    QRadioButton *addColourOption(int player, int colour, int left, int top);
    // A control of player p's frame that chooses colour i when clicked.
    void addColourPicker(int player, int colour, QWidget *picker);

    // What the game has beyond the names and colours.
    virtual void loadOwn() {}
    virtual void keepOwn() {}

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void load() final;
    void keep() final;
    void keepColoursApart();
    void enableOk();

    std::array<std::array<QWidget *, 7>, 2> m_pickers{};
};
