/*
 * Builds and runs a game's question area. answerAreaPlaces turns a layout table into rectangles in
 * twips, and the AnswerArea constructor makes the shapes and labels on the panel from them.
 * TimerDisplay drives the text: showQuestion places the question and starts the timer, and each
 * tick places the next answer the round hands out. Mouse presses caught by the event filter,
 * answer keys and screen-reader presses all reach chooseAnswer, which colours the chosen group
 * orange; showCorrect colours the right group green. The colour lives only on the widgets, and
 * groupColour reads it back from the bar.
 */
#include "widgets/answerarea.h"

#include "widgets/accessiblecontrol.h"
#include "widgets/shape.h"
#include "widgets/uikit.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

namespace {

QRect toPixels(const QRect &t)
{
    // Passes the rectangle's four values in twips to twRect, which gives the pixel geometry used
    // on the panel.
    return twRect(t.left(), t.top(), t.width(), t.height());
}

ShapeWidget *makeShape(ShapeWidget::Kind kind, QWidget *panel, const QRect &place, const QString &name)
{
    // Every shape starts cream, the same colour clearQuestionArea returns each group to.
    auto *shape = new ShapeWidget(kind, colours::Cream, panel);
    shape->setObjectName(name);
    shape->setGeometry(toPixels(place));
    return shape;
}

QLabel *makeLabel(QWidget *panel, const QRect &place, const QString &name)
{
    auto *label = new QLabel(panel);
    label->setObjectName(name);
    label->setGeometry(toPixels(place));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Plain text keeps any markup in question-file text from being interpreted by the label.
    label->setTextFormat(Qt::PlainText);
    setBackground(label, colours::Cream);
    setTextColour(label, colours::Black);
    return label;
}

} // namespace

AnswerAreaPlaces answerAreaPlaces(const AnswerAreaLayout &layout)
{
    // Each rounded end is 660 square, so it matches the height of the bar it closes.
    constexpr int curve = 660; // the rounded ends, and the height of every bar
    const AnswerAreaLayout::Question &q = layout.question;
    AnswerAreaPlaces p;
    p.questionLeft = QRect(q.leftCurve, q.top, curve, curve);
    p.questionRight = QRect(q.rightCurve, q.top, curve, curve);
    p.questionBar = QRect(q.bar, q.top, 15315, curve);
    p.questionBox = QRect(q.box, q.boxTop, q.boxWidth, 465);
    for (size_t i = 0; i < 4; ++i) {
        const AnswerAreaLayout::Group &g = layout.groups[i];
        p.leftCurve[i] = QRect(g.leftCurve, g.top, curve, curve);
        p.rightCurve[i] = QRect(g.rightCurve, g.top, curve, curve);
        // Only the answer bars' width comes from the layout; the letter and answer box sizes below
        // are fixed in every game.
        p.bar[i] = QRect(g.bar, g.top, layout.barWidth, curve);
        p.letterbox[i] = QRect(g.letter, g.letterTop, 405, 405);
        p.answerBox[i] = QRect(g.box, g.boxTop, 6420, 465);
    }
    p.letterFont = pointFont(QStringLiteral("Verdana"), 15.75, true);
    p.letterColour = colours::Navy;
    return p;
}

AnswerArea::AnswerArea(QWidget *panel, QObject *window, const AnswerAreaPlaces &places, QuestionRound &round)
    : QObject(window), m_round(round), m_places(places)
{
    using K = ShapeWidget::Kind;
    // Made back to front: the bars, then their rounded ends, then the texts.
    questionLeft = makeShape(K::Circle, panel, places.questionLeft, QStringLiteral("QuestionLeft"));
    questionRight = makeShape(K::Circle, panel, places.questionRight, QStringLiteral("QuestionRight"));
    questionBar = makeShape(K::Rectangle, panel, places.questionBar, QStringLiteral("Shape1(4)"));
    for (size_t i = 0; i < 4; ++i) {
        const int n = static_cast<int>(i);
        leftCurves[i] =
            makeShape(K::Circle, panel, places.leftCurve[i], QStringLiteral("LeftCurve(%1)").arg(n));
        rightCurves[i] =
            makeShape(K::Circle, panel, places.rightCurve[i], QStringLiteral("RightCurve(%1)").arg(n));
        bars[i] = makeShape(K::Rectangle, panel, places.bar[i], QStringLiteral("Shape1(%1)").arg(n));
    }
    questionBox = makeLabel(panel, places.questionBox, QStringLiteral("QuestionBox"));
    for (size_t i = 0; i < 4; ++i) {
        const int n = static_cast<int>(i);
        answerBoxes[i] = makeLabel(panel, places.answerBox[i], QStringLiteral("AnswerBox(%1)").arg(n));
        auto *letter = makeLabel(panel, places.letterbox[i], QStringLiteral("Letterbox(%1)").arg(n));
        // Gives "A:" for group 0 up to "D:" for group 3.
        letter->setText(QString(QChar(u'A' + n)) + u':');
        letter->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        letter->setFont(places.letterFont);
        setTextColour(letter, places.letterColour);
        letterboxes[i] = letter;
        // Filtering both the answer and its letter lets a press on either choose the group;
        // eventFilter maps the widget back to its index.
        answerBoxes[i]->installEventFilter(this);
        letter->installEventFilter(this);
        describeAnswer(n);
    }
    // Lowering the question bar and its ends puts them beneath the sibling widgets made after
    // them, so the question text stays on top.
    for (QWidget *w : {static_cast<QWidget *>(questionLeft), static_cast<QWidget *>(questionRight),
                       static_cast<QWidget *>(questionBar)})
        w->lower();

    // Ticks every 1300 ms. The default DisplayFont gives the labels a font before a question bank
    // sets its own.
    timerDisplay = makeTimer(window, "TimerDisplay", 1300, [this] { onTimerDisplay(); });
    setDisplayFont(DisplayFont{});
}

// A screen reader reads each answer as a button with its letter, "Answer B:
// Paris", says which is chosen and which is right, and presses it as a click.
void AnswerArea::describeAnswer(int box)
{
    const auto i = static_cast<size_t>(box);
    const QString letter(QChar(u'A' + box));
    AccessibleControl answer;
    answer.role = QAccessible::Button;
    // Read each time it is asked, so the name follows whatever answer text the box shows now.
    answer.name = [this, i, letter] {
        const QString text = answerBoxes[i]->text();
        return text.isEmpty() ? tr("Answer %1").arg(letter) : tr("Answer %1: %2").arg(letter, text);
    };
    // The bar's colour is the only record of chosen or right, so the description is derived from
    // it.
    answer.description = [this, box] {
        const QColor colour = groupColour(box);
        if (colour == colours::CorrectGreen)
            return tr("The right answer");
        if (colour == colours::ChosenOrange)
            return tr("Chosen");
        return QString();
    };
    answer.press = [this, box] { chooseAnswer(box); };
    // A box can be pressed only while the round accepts picks and the box already shows an answer.
    answer.enabled = [this, i] { return m_round.accepting() && !answerBoxes[i]->text().isEmpty(); };
    describeControl(answerBoxes[i], answer);
    AccessibleControl letterPart;
    // The letter is hidden from screen readers because the answer's name already carries it.
    letterPart.hidden = true;
    describeControl(letterboxes[i], letterPart);
}

void AnswerArea::setDisplayFont(const DisplayFont &font)
{
    m_font = pointFont(font.name, font.size, font.bold, font.italic);
    questionBox->setFont(m_font);
    for (QLabel *box : answerBoxes)
        box->setFont(m_font);
}

int AnswerArea::measureHeight(const QFont &font, const QString &text)
{
    // One line, no wrapping: the height a label takes when it sizes itself.
    // The text comes from a question file and is measured as it is shown, as
    // plain text: markup in it is neither obeyed nor allowed to load a picture.
    QLabel measuring;
    measuring.setObjectName(QStringLiteral("Label2"));
    measuring.setTextFormat(Qt::PlainText);
    measuring.setFont(font);
    // Empty text is measured as a space, so an empty label still gets one line's height.
    measuring.setText(text.isEmpty() ? QStringLiteral(" ") : text);
    measuring.setWordWrap(false);
    // Converts pixels to twips at 15 a pixel: a 20-pixel line gives 300 twips.
    return measuring.sizeHint().height() * 15;
}

void AnswerArea::placeCentred(QLabel *label, const QRect &bar, const QString &text)
{
    const int height = measureHeight(m_font, text);
    // Measured at scale 1, placed at the scale the area is drawn at.
    QRect place = label->geometry();
    // Centres the text in a 600-twip band from the bar's top: a 300-twip line on a bar at 1000
    // gets its top at 1150. Text taller than 600 starts above the bar's top.
    place.setTop(twAt(label, bar.top() + (600 - height) / 2));
    place.setHeight(twAt(label, height));
    label->setGeometry(place);
    // The texts come in caption form, every "&" doubled; the label shows
    // plain text, so it takes each "&" back once.
    QString shown = text;
    // Only doubled ampersands are collapsed; a single "&" is shown as it stands.
    shown.replace(QStringLiteral("&&"), QStringLiteral("&"));
    label->setText(shown);
}

void AnswerArea::showQuestion()
{
    const CurrentQuestion &q = m_round.current();
    placeCentred(questionBox, m_places.questionBar, q.text);
    announceChange(questionBox);
    startAnswers();
}

void AnswerArea::startAnswers()
{
    timerDisplay->start();
}

void AnswerArea::showQuestionAtFirstStep()
{
    // Makes the next tick place the question instead of an answer.
    m_questionStepDue = true;
    timerDisplay->start();
}

void AnswerArea::onTimerDisplay()
{
    if (m_questionStepDue) {
        m_questionStepDue = false;
        placeCentred(questionBox, m_places.questionBar, m_round.current().text);
        announceChange(questionBox);
        return;
    }
    // showNextAnswer gives the box to fill, negative when none is left. For ticks giving 0, 1, 2,
    // 3 the timer stops on 3, that answer is still placed, and answersShown follows.
    const int box = m_round.showNextAnswer();
    if (box < 0 || box >= 3)
        timerDisplay->stop();
    if (box < 0)
        return;
    const CurrentQuestion &q = m_round.current();
    const auto i = static_cast<size_t>(box);
    // order maps the box to an answer index, so each box shows the answer the round put there.
    placeCentred(answerBoxes[i], m_places.bar[i], q.answers[static_cast<size_t>(q.order[i])]);
    if (box == 3)
        Q_EMIT answersShown();
}

bool AnswerArea::chooseAnswer(int box)
{
    // A set chooser replaces the round's own choose; the group turns orange only when the pick is
    // taken.
    const bool taken = chooser ? chooser(box) : m_round.choose(box);
    if (!taken)
        return false;
    setGroupColour(box, colours::ChosenOrange);
    Q_EMIT answerChosen(box);
    return true;
}

bool AnswerArea::answerKey(int keyCode)
{
    if (!m_round.accepting())
        return false;
    const auto box = answerKeyBox(keyCode);
    // No box for the key gives false without touching the round.
    return box && chooseAnswer(*box);
}

bool AnswerArea::confirmAnswer()
{
    // The green is painted whether or not the pick was right; a wrong chosen group stays orange.
    showCorrect();
    return m_round.isRight();
}

void AnswerArea::showCorrect()
{
    // Accepting stops before the colouring, so no pick can land after the right answer is shown.
    m_round.stopAccepting();
    setGroupColour(m_round.current().correctBox, colours::CorrectGreen);
    Q_EMIT correctShown(m_round.current().correctBox);
}

void AnswerArea::clearQuestionArea()
{
    // Stopping the timer and clearing the step flag keeps a pending tick from placing text in the
    // emptied area.
    timerDisplay->stop();
    m_questionStepDue = false;
    m_round.clear();
    questionBox->clear();
    for (int i = 0; i < 4; ++i) {
        const auto k = static_cast<size_t>(i);
        setGroupColour(i, colours::Cream);
        answerBoxes[k]->clear();
        for (QWidget *w : {static_cast<QWidget *>(answerBoxes[k]), static_cast<QWidget *>(letterboxes[k]),
                           static_cast<QWidget *>(bars[k]), static_cast<QWidget *>(leftCurves[k]),
                           static_cast<QWidget *>(rightCurves[k])})
            w->show();
    }
}

void AnswerArea::hideGroup(int box)
{
    const auto k = static_cast<size_t>(box);
    // All five parts of the group are hidden; clearQuestionArea shows them again.
    for (QWidget *w : {static_cast<QWidget *>(answerBoxes[k]), static_cast<QWidget *>(letterboxes[k]),
                       static_cast<QWidget *>(bars[k]), static_cast<QWidget *>(leftCurves[k]),
                       static_cast<QWidget *>(rightCurves[k])})
        w->hide();
}

void AnswerArea::setGroupColour(int box, const QColor &colour)
{
    const auto k = static_cast<size_t>(box);
    setBackground(answerBoxes[k], colour);
    setBackground(letterboxes[k], colour);
    bars[k]->setFill(colour);
    leftCurves[k]->setFill(colour);
    rightCurves[k]->setFill(colour);
}

QColor AnswerArea::groupColour(int box) const
{
    // setGroupColour gives all five parts one colour, so the bar alone stands for the group.
    return bars[static_cast<size_t>(box)]->fill();
}

bool AnswerArea::eventFilter(QObject *watched, QEvent *event)
{
    // Only left presses choose; returning true keeps the label from handling the press, and every
    // other event goes on to the base filter.
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        for (int i = 0; i < 4; ++i) {
            const auto k = static_cast<size_t>(i);
            if (watched == answerBoxes[k] || watched == letterboxes[k]) {
                chooseAnswer(i);
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
