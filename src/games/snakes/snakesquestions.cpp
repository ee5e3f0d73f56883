/*
 * Builds and runs the modal question window: a teal-edged black panel holding an AnswerArea laid
 * out at fixed twip positions. Choosing an answer starts TimerCheck. When TimerCheck fires, the
 * area confirms the answer, the verdict goes to the answered callback, and TimerContinue starts.
 * When TimerContinue fires, the dialog is accepted and the question area cleared. ask is to be
 * called before each showing: it sets the owner the window centres on and stops both timers. Every
 * key that reaches the window or its children is taken by the event filter.
 */
#include "games/snakes/snakesquestions.h"

#include "questions/questionbank.h"
#include "widgets/answerarea.h"
#include "widgets/uikit.h"

#include <QKeyEvent>
#include <QTimer>
#include <QWindow>

AnswerAreaPlaces QuestionsWindow::answerPlaces()
{
    return answerAreaPlaces({
        // the question: top; x of the left end, bar, right end; text x, top, width
        .question = {600, 360, 720, 15720, 840, 690, 15060},
        .barWidth = 6810,
        // each group: top; x of the left end, bar, right end; letter x, top; answer x, top
        .groups = {{
            {2040, 600, 960, 7440, 840, 2160, 1320, 2130},
            {2040, 8640, 9000, 15480, 8880, 2160, 9360, 2130},
            {3480, 600, 960, 7440, 840, 3600, 1320, 3570},
            {3480, 8640, 9000, 15480, 8880, 3600, 9360, 3570},
        }},
    });
}

QuestionsWindow::QuestionsWindow(QuestionRound &round, QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint), m_owner(owner)
{
    setObjectName(QStringLiteral("Questions"));
    setWindowTitle(tr("Snakes and Ladders"));
    setFixedSize(tw(16485), tw(5235));
    setBackground(this, colours::Teal);
    setModal(true);

    // The black panel fills the window but for a teal edge.
    background = new QWidget(this);
    background->setObjectName(QStringLiteral("Background"));
    background->setGeometry(rect().adjusted(3, 3, -3, -3));
    setBackground(background, colours::Black);

    answerArea = new AnswerArea(background, this, answerPlaces(), round);
    // Choosing only starts the 1800 ms wait; the verdict comes from onTimerCheck. The lambda reads
    // timerCheck when it runs, so the timer can be made after this connection.
    connect(answerArea, &AnswerArea::answerChosen, this, [this] { timerCheck->start(); });

    timerCheck = makeTimer(this, "TimerCheck", 1800, [this] { onTimerCheck(); });
    timerContinue = makeTimer(this, "TimerContinue", 1500, [this] { onTimerContinue(); });

    // The window sees every key before its controls.
    installEventFilter(this);
    // Only the children that exist at this point get the filter, so the AnswerArea's controls must
    // already be built.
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
    // A check or close still pending from an earlier round must not fire into the new question.
    timerCheck->stop();
    timerContinue->stop();
    answerArea->showQuestionAtFirstStep();
}

void QuestionsWindow::showEvent(QShowEvent *event)
{
    centreOnOwner(this, m_owner);
    QDialog::showEvent(event);
}

void QuestionsWindow::onTimerCheck()
{
    timerCheck->stop();
    const bool right = answerArea->confirmAnswer();
    // With no callback set, the window still shows the answer and closes on time.
    if (answered)
        answered(right);
    timerContinue->start();
}

void QuestionsWindow::onTimerContinue()
{
    timerContinue->stop();
    // The dialog ends first, so the area is emptied after it has left the screen.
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
        // Keys without text, such as arrows or Esc, are swallowed and do nothing; only the first
        // character's code is passed on.
        if (!key->text().isEmpty())
            pressKey(key->text().at(0).unicode());
        // Every press is consumed, so Esc never reaches QDialog; together with the empty reject,
        // only TimerContinue closes the window.
        return true;
    }
    if (event->type() == QEvent::KeyRelease)
        return true;
    return QDialog::eventFilter(watched, event);
}
