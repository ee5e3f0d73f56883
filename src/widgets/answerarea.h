#pragma once

#include "questions/questionround.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QRect>
#include <array>
#include <functional>

class QLabel;
class QTimer;
class QWidget;
class ShapeWidget;
struct DisplayFont;

// Where a game window puts its question area, in twips within its panel.
struct AnswerAreaPlaces
{
    QRect questionLeft;  // left rounded end of the question bar
    QRect questionRight; // right rounded end
    QRect questionBar;   // Shape1(4)
    QRect questionBox;   // the question text
    std::array<QRect, 4> leftCurve, rightCurve, bar, letterbox, answerBox;
    QFont letterFont;
    QColor letterColour;
};

// A game's question area as a table of its own numbers, in twips within its
// panel: where each part stands across and down. The sizes are the same in
// every game: the rounded ends 660 square, the question bar 15315 x 660, the
// letters 405 square, the answers 6420 x 465, and every bar 660 high.
struct AnswerAreaLayout
{
    struct Question
    {
        int top;        // of the bar and its rounded ends
        int leftCurve;  // the left end's left
        int bar;        // the bar's left
        int rightCurve; // the right end's left
        int box;        // the text's left
        int boxTop;
        int boxWidth;
    };
    // One answer group: its top, then the left of each part; the letter and
    // the answer have tops of their own.
    struct Group
    {
        int top;
        int leftCurve, bar, rightCurve;
        int letter, letterTop;
        int box, boxTop;
    };
    Question question;
    int barWidth; // of the answer bars
    std::array<Group, 4> groups;
};

// The places of the layout's parts; the letters in bold Verdana, navy.
AnswerAreaPlaces answerAreaPlaces(const AnswerAreaLayout &layout);

// The question area of a game: the question bar and the four answer groups
// (answer text, letter, bar and its two rounded ends), coloured together.
// It shows what its QuestionRound holds: the question at once, then the
// answers A to D one every 1.3 seconds, the chosen group in light orange and
// the correct one in green.
class AnswerArea : public QObject
{
    Q_OBJECT
public:
    // The controls are made on the panel; the timer belongs to the window, so
    // that it can be found by its name there.
    AnswerArea(QWidget *panel, QObject *window, const AnswerAreaPlaces &places, QuestionRound &round);

    QuestionRound &round() { return m_round; }

    // Who takes a pick: the round by default. A game whose logic has rules of
    // its own about the pick takes it through that logic instead.
    std::function<bool(int)> chooser;

    // Takes the display font of the question bank for the question and answers.
    void setDisplayFont(const DisplayFont &font);

    // Shows the round's question and starts showing its answers.
    void showQuestion();
    // Starts the answers without placing the question again (for windows that
    // show the question at a display step of their own).
    void startAnswers();
    // Starts the display with a step for the question: the question appears
    // at the first tick of TimerDisplay and the answers at the four after it
    // (the Snakes and Ladders question window).
    void showQuestionAtFirstStep();
    // The player's pick; false when answers are not being accepted.
    bool chooseAnswer(int box);
    // An answer key; true when it chose a box.
    bool answerKey(int keyCode);
    // Colours the correct group green and tells whether the choice was right.
    bool confirmAnswer();
    // Shows the right answer in green without a choice (taking the money).
    void showCorrect();
    // Every group back to cream, texts emptied, controls visible; the display
    // stops and answers are no longer accepted.
    void clearQuestionArea();
    // Hides one answer group (cutting the odds).
    void hideGroup(int box);

    void setGroupColour(int box, const QColor &colour);
    QColor groupColour(int box) const;

    // The height, in twips, of one line of text in the font.
    static int measureHeight(const QFont &font, const QString &text);

    QTimer *timerDisplay = nullptr;
    QLabel *questionBox = nullptr;
    ShapeWidget *questionBar = nullptr;
    ShapeWidget *questionLeft = nullptr;
    ShapeWidget *questionRight = nullptr;
    std::array<QLabel *, 4> answerBoxes{};
    std::array<QLabel *, 4> letterboxes{};
    std::array<ShapeWidget *, 4> bars{};
    std::array<ShapeWidget *, 4> leftCurves{};
    std::array<ShapeWidget *, 4> rightCurves{};

Q_SIGNALS:
    // All four answers are shown and answers are accepted.
    void answersShown();
    // The player chose a box; the game starts its check delay.
    void answerChosen(int box);
    // The right box is shown in green (after a choice, or without one).
    void correctShown(int box);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onTimerDisplay();
    void describeAnswer(int box);
    void placeCentred(QLabel *label, const QRect &bar, const QString &text);

    QuestionRound &m_round;
    AnswerAreaPlaces m_places;
    QFont m_font;
    bool m_questionStepDue = false;
};
