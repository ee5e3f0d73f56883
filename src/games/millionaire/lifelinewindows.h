#pragma once

#include <QDialog>
#include <array>

class LineShape;
class MillionaireGame;
class QLabel;
class QPushButton;
class QTimer;
class ShapeWidget;

// The two lifeline windows of Millionaire. Each is made once, shown modally
// by the game window and hidden when "OK" closes it. They have no close box:
// only "OK" closes them, and they see every key first.
class LifelineDialog : public QDialog
{
    Q_OBJECT
public:
    // Esc and the window manager's close do nothing: "OK" decides.
    void reject() override {}

    QPushButton *okButton = nullptr; // Command1
    QTimer *timer1 = nullptr;

protected:
    LifelineDialog(MillionaireGame &game, QWidget *owner, const QString &name, const QString &caption,
                   int widthTw, int heightTw);
    // Places the window's frame at (screen width - w) / 2 and (screen height - h) / 2 - 1095 twips.
    void placeOnScreen(int widthTw, int heightTw);
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

    MillionaireGame &m_game;
};

// "PhoneFriend": the expert's advice on the question being asked, written
// 20 ms after the window appears.
class PhoneFriendDialog final : public LifelineDialog
{
    Q_OBJECT
public:
    // The owner is the game window, which the window stays in front of.
    PhoneFriendDialog(MillionaireGame &game, QWidget *owner = nullptr);

    // Places the window and starts its Timer1; the caller then shows it modally.
    void prepare();
    // Writes an advice in the bubble, whole, at the largest font it fits.
    void showAdvice(const QString &advice);

    QLabel *picture1 = nullptr;
    QLabel *label1 = nullptr;

private:
    void onTimer1();
    void onOk();
};

// "AskTheAud": the survey. Done by the computer, it takes three seconds and
// ends with the votes drawn as bars; done by the people in the room, it asks
// them to vote.
class AskTheAudDialog final : public LifelineDialog
{
    Q_OBJECT
public:
    AskTheAudDialog(MillionaireGame &game, QWidget *owner = nullptr);

    // Places the window, hides "OK" and starts its Timer1; the caller then
    // shows it modally.
    void prepare();

    std::array<QLabel *, 4> percent{};       // PerCent(i)
    std::array<ShapeWidget *, 4> votes{};    // AudVote(i)
    std::array<ShapeWidget *, 8> bands{};    // Shape1(i)
    std::array<LineShape *, 14> gridLines{}; // Line1(i)
    ShapeWidget *percentStrip = nullptr;     // Shape3
    ShapeWidget *letterStrip = nullptr;      // Shape2
    QLabel *label1 = nullptr;
    QLabel *label2 = nullptr;
    QTimer *timer2 = nullptr;

private:
    void onTimer1();
    void onTimer2();
    void onOk();
};
