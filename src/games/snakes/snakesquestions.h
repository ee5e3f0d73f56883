#pragma once

#include <QDialog>
#include <functional>

class AnswerArea;
class QTimer;
class QuestionRound;
struct AnswerAreaPlaces;
struct DisplayFont;

// "Questions": the window in which Snakes and Ladders asks its questions, a
// black panel without a title bar over the board. The question appears 1.3 s
// after the window (the display's first step), the answers A to D one every
// 1.3 s after it; the player clicks an answer or presses A to D; 1.8 s later
// the right answer turns green (TimerCheck) and 1.5 s after that the window
// closes (TimerContinue). Esc does not close it: every key is its own.
class QuestionsWindow final : public QDialog
{
    Q_OBJECT
public:
    static AnswerAreaPlaces answerPlaces();

    QuestionsWindow(QuestionRound &round, QWidget *owner = nullptr);

    // Called with the verdict when the right answer is shown.
    std::function<void(bool right)> answered;

    void setDisplayFont(const DisplayFont &font);
    // Centres the window on its owner and starts the display of the round's
    // question; the caller then shows the window modally.
    void ask(QWidget *owner);
    // A key as the window sees it: "a" to "d" (or capitals) choose.
    void pressKey(int keyCode);

    void reject() override {}

    QWidget *background = nullptr; // Background
    AnswerArea *answerArea = nullptr;
    QTimer *timerCheck = nullptr;
    QTimer *timerContinue = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void onTimerCheck();
    void onTimerContinue();

    QWidget *m_owner = nullptr;
};
