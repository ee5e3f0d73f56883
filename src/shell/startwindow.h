#pragma once

#include <QWidget>
#include <array>
#include <functional>

class QLabel;
class QTimer;
class SharedState;
class TipBoxDialog;

// The first window: the user chooses between the games and the tests.
class StartWindow : public QWidget
{
    Q_OBJECT
public:
    StartWindow(SharedState &state, TipBoxDialog &tip, QWidget *parent = nullptr);

    // What each choice leads to: 0 the games menu, 1 the test runner. Each
    // receives this window, to take its place.
    std::function<void(QWidget *)> showGames;
    std::function<void(QWidget *)> showTests;

    QLabel *titleLabel = nullptr;
    std::array<QLabel *, 2> hyperLabels{};
    QTimer *timer1 = nullptr;
    QTimer *timer2 = nullptr;

    void chooseHyperLabel(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void onTimer1();
    void onTimer2();

    SharedState &m_state;
    TipBoxDialog &m_tip;
    int m_choice = -1;
};
