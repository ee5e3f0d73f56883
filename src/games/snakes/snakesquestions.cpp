#include "games/snakes/snakesquestions.h"

#include "questions/questionbank.h"
#include "widgets/answerarea.h"
#include "widgets/uikit.h"

#include <QKeyEvent>
#include <QTimer>
#include <QWindow>

AnswerAreaPlaces QuestionsWindow::answerPlaces()
{
    AnswerAreaPlaces p;
    p.questionLeft = QRect(360, 600, 660, 660);
    p.questionRight = QRect(15720, 600, 660, 660);
    p.questionBar = QRect(720, 600, 15315, 660);
    p.questionBox = QRect(840, 690, 15060, 465);
    const int leftCurves[4] = {600, 8640, 600, 8640};
    const int bars[4] = {960, 9000, 960, 9000};
    const int rightCurves[4] = {7440, 15480, 7440, 15480};
    const int letters[4] = {840, 8880, 840, 8880};
    const int boxes[4] = {1320, 9360, 1320, 9360};
    for (size_t i = 0; i < 4; ++i) {
        const int top = i < 2 ? 2040 : 3480;
        p.leftCurve[i] = QRect(leftCurves[i], top, 660, 660);
        p.rightCurve[i] = QRect(rightCurves[i], top, 660, 660);
        p.bar[i] = QRect(bars[i], top, 6810, 660);
        p.letterbox[i] = QRect(letters[i], top + 120, 405, 405);
        p.answerBox[i] = QRect(boxes[i], top + 90, 6420, 465);
    }
    p.letterFont = pointFont(QStringLiteral("Verdana"), 15.75, true);
    p.letterColour = colours::Navy;
    return p;
}

QuestionsWindow::QuestionsWindow(QuestionRound &round, QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint), m_owner(owner)
{
    setObjectName(QStringLiteral("Questions"));
    setWindowTitle(QStringLiteral("Snakes and Ladders"));
    setFixedSize(tw(16485), tw(5235));
    setBackground(this, colours::Teal);
    setModal(true);

    // The black panel fills the window but for a teal edge.
    background = new QWidget(this);
    background->setObjectName(QStringLiteral("Background"));
    background->setGeometry(rect().adjusted(3, 3, -3, -3));
    setBackground(background, colours::Black);

    answerArea = new AnswerArea(background, this, answerPlaces(), round);
    connect(answerArea, &AnswerArea::answerChosen, this, [this] { timerCheck->start(); });

    timerCheck = makeTimer(this, "TimerCheck", 1800, [this] { onTimerCheck(); });
    timerContinue = makeTimer(this, "TimerContinue", 1500, [this] { onTimerContinue(); });

    // The window sees every key before its controls.
    installEventFilter(this);
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);
}

void QuestionsWindow::setDisplayFont(const DisplayFont &font)
{
    answerArea->setDisplayFont(font);
}

void QuestionsWindow::ask(QWidget *owner)
{
    m_owner = owner;
    timerCheck->stop();
    timerContinue->stop();
    answerArea->showQuestionAtFirstStep();
}

void QuestionsWindow::showEvent(QShowEvent *event)
{
    QWidget *owner = m_owner ? m_owner->window() : nullptr;
    if (owner && owner->isVisible()) {
        QRect frame = frameGeometry();
        frame.moveCenter(owner->frameGeometry().center());
        move(frame.topLeft());
        if (windowHandle() && owner->windowHandle())
            windowHandle()->setTransientParent(owner->windowHandle());
    } else {
        centreOnScreen(this);
    }
    QDialog::showEvent(event);
}

void QuestionsWindow::onTimerCheck()
{
    timerCheck->stop();
    const bool right = answerArea->confirmAnswer();
    if (answered)
        answered(right);
    timerContinue->start();
}

void QuestionsWindow::onTimerContinue()
{
    timerContinue->stop();
    done(QDialog::Accepted);
    answerArea->clearQuestionArea();
}

void QuestionsWindow::pressKey(int keyCode)
{
    answerArea->answerKey(keyCode);
}

bool QuestionsWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (!key->text().isEmpty())
            pressKey(key->text().at(0).unicode());
        return true;
    }
    if (event->type() == QEvent::KeyRelease)
        return true;
    return QDialog::eventFilter(watched, event);
}
