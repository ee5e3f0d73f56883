/*
 * Builds three of the runner's dialogs: one asks for a candidate's name, one shows feedback
 * read-only, and one waits while another writer holds the results file. The name dialog refuses
 * any name isSafeCandidateName rejects, both in its validator and key by key, since the name
 * becomes part of a file name. Each dialog is reset by prepare() or its setter before use and ends
 * through finish(). The waiting dialog repeats a caller-supplied write on a timer until the lock
 * is no longer reported held or its tries run out.
 */
#include "mctest/testdialogs.h"

#include "mctest/results.h"
#include "mctest/testattempt.h"
#include "shell/prompts.h"
#include "shell/sharedstate.h"
#include "widgets/namebox.h"
#include "widgets/uikit.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QValidator>

namespace {

const QString Verdana = QStringLiteral("Verdana");
const QColor LightGrey(192, 192, 192);

// The name without its trailing blanks.
QString withoutTrailingBlanks(QString text)
{
    // Only spaces are chopped, and only at the end; leading blanks stay.
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

// Accepts only what can become part of a file name in the test's folder.
class CandidateNameValidator final : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override
    {
        // Blank input is Intermediate, so the box can be emptied or start with a space while
        // updateOk keeps OK disabled.
        if (input.isEmpty() || input.trimmed().isEmpty())
            return Intermediate;
        // Invalid makes the line edit refuse the edit outright.
        return isSafeCandidateName(input) ? Acceptable : Invalid;
    }
};

void makeButton(QPushButton *button, const QColor &colour)
{
    setButtonFace(button, colour);
    // With autoDefault off, a button does not become the default button when it takes focus.
    button->setAutoDefault(false);
}

} // namespace

// ---------------------------------------------------------------------------
// GetName2

GetName2Dialog::GetName2Dialog(SharedState &state)
    : FocusTimerDialog(state, QStringLiteral("GetName2"), Qt::Dialog, 3885, 2220)
{
    setBackground(this, LightGrey);

    label1 = addLabel(QStringLiteral("Label1"), tr("Name:"), 120, 120, 1575, 375, 14.25, Qt::AlignLeft);

    whiteBox = new QWidget(this);
    whiteBox->setObjectName(QStringLiteral("Picture1"));
    placeTw(whiteBox, 120, 600, 3735, 435);
    setBackground(whiteBox, colours::White);

    text1 = new NameBox(whiteBox);
    text1->setObjectName(QStringLiteral("Text1"));
    text1->setAccessibleName(tr("Name"));
    // The edit sits inside the white box with a margin, so its size follows the box placed just
    // above.
    text1->setGeometry(tw(45), tw(15), whiteBox->width() - tw(90), whiteBox->height() - tw(30));
    text1->setFrame(false);
    text1->setFont(pointFont(Verdana, 14.25));
    text1->setMaxLength(kMaxNameLength);
    text1->setValidator(new CandidateNameValidator(text1));
    text1->installEventFilter(this);
    // Each change re-judges OK, so OK follows the current text minus trailing blanks.
    connect(text1, &QLineEdit::textChanged, this, [this] { updateOk(); });

    okButton = addButton(QStringLiteral("Command1"), tr("OK"), 120, 1440, 1575, 615, 12);
    makeButton(okButton, colours::Teal);
    connect(okButton, &QPushButton::clicked, this, [this] { pressOk(); });
    cancelButton = addButton(QStringLiteral("Command2"), tr("Cancel"), 2160, 1440, 1575, 615, 12);
    makeButton(cancelButton, colours::Teal);
    connect(cancelButton, &QPushButton::clicked, this, [this] { pressCancel(); });

    addFocusTimer(text1);
    updateOk();
}

void GetName2Dialog::prepare()
{
    // Resets the outcome so that a dialog reused for the next candidate does not report the
    // previous name.
    m_accepted = false;
    m_name.clear();
    empty();
}

void GetName2Dialog::empty()
{
    text1->clear();
    updateOk();
}

void GetName2Dialog::updateOk()
{
    okButton->setEnabled(isSafeCandidateName(withoutTrailingBlanks(text1->text())));
}

void GetName2Dialog::pressOk()
{
    // Guards calls that do not come from a click, such as Return, against a name that was not
    // accepted.
    if (!okButton->isEnabled())
        return;
    // The name is taken before empty() clears the box, without trailing blanks, as updateOk judged
    // it.
    m_name = withoutTrailingBlanks(text1->text());
    m_accepted = true;
    empty();
    finish();
}

void GetName2Dialog::pressCancel()
{
    m_accepted = false;
    m_name.clear();
    empty();
    finish();
}

bool GetName2Dialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != text1 || event->type() != QEvent::KeyPress)
        return FocusTimerDialog::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    // Return and Enter never reach the edit: they accept when OK is enabled and beep otherwise.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        if (okButton->isEnabled())
            pressOk();
        else
            m_state.prompts->beep();
        return true;
    }
    const QString typed = key->text();
    // Multi-character or empty text and Ctrl or Alt shortcuts pass through unchecked.
    if (typed.size() != 1 || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return FocusTimerDialog::eventFilter(watched, event);
    const QChar c = typed[0];
    if (c.unicode() < 32)
        return FocusTimerDialog::eventFilter(watched, event); // Backspace and the like
    // A character that could not be part of the results file's name (the
    // box itself gives each word its capital).
    QString after = text1->text();
    // The key is judged by inserting its character at the cursor into a copy of the text.
    after.insert(text1->cursorPosition(), c);
    // An all-blank result is let through, as the validator allows it. A character that would make
    // the name unsafe beeps and is swallowed.
    if (!after.trimmed().isEmpty() && !isSafeCandidateName(after)) {
        m_state.prompts->beep();
        return true;
    }
    return FocusTimerDialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// FeedBackForm

FeedBackFormDialog::FeedBackFormDialog(SharedState &state)
    : SharedDialog(state, QStringLiteral("FeedBackForm"), Qt::Dialog, 7230, 5625)
{
    setWindowTitle(QString());
    setBackground(this, colours::White);

    whiteBox = new QWidget(this);
    whiteBox->setObjectName(QStringLiteral("Picture1"));
    placeTw(whiteBox, 0, 0, 7215, 4605);
    setBackground(whiteBox, colours::White);

    text1 = new QPlainTextEdit(whiteBox);
    text1->setObjectName(QStringLiteral("Text1"));
    text1->setAccessibleName(tr("Feedback"));
    placeTw(text1, 240, 120, 6915, 4455);
    text1->setFrameShape(QFrame::NoFrame);
    text1->setReadOnly(true);
    text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QPalette p = text1->palette();
    p.setColor(QPalette::Base, colours::White);
    p.setColor(QPalette::Text, colours::Black);
    text1->setPalette(p);
    text1->viewport()->installEventFilter(this);
    text1->installEventFilter(this);

    okButton = addButton(QStringLiteral("Command1"), tr("OK"), 2880, 4800, 1575, 615, 12);
    makeButton(okButton, LightGrey);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, [this] { pressOk(); });
}

void FeedBackFormDialog::setFeedback(const QString &text, const QFont &font)
{
    text1->setFont(font);
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text1->setPlainText(shown);
    // Each new text starts scrolled to the top.
    text1->verticalScrollBar()->setValue(0);
}

QString FeedBackFormDialog::feedback() const
{
    return text1->toPlainText();
}

void FeedBackFormDialog::pressOk()
{
    finish();
}

bool FeedBackFormDialog::eventFilter(QObject *watched, QEvent *event)
{
    // The text is read, not edited: a click into it hands the focus to OK.
    if ((watched == text1->viewport() || watched == text1) &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::FocusIn)) {
        // Focus moves to OK, so Return closes the dialog. A mouse press is swallowed, while
        // FocusIn still goes on to the base class.
        okButton->setFocus(Qt::MouseFocusReason);
        if (event->type() == QEvent::MouseButtonPress)
            return true;
    }
    return SharedDialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// WaitResults

WaitResultsDialog::WaitResultsDialog(SharedState &state)
    : SharedDialog(state, QStringLiteral("WaitResults"), Qt::Dialog, 6735, 1695)
{
    addPicture(SmallPicture::Save, 240, 240);
    // The first line is set once, at construction; only the second line changes from one wait to
    // the next.
    label1 = addLabel(QStringLiteral("Label1"), messages::shown(messages::waitingForResults), 960, 240, 5535,
                      495, 12, Qt::AlignLeft);
    label2 = addLabel(QStringLiteral("Label2"), QString(), 960, 780, 5535, 735, 9.75, Qt::AlignLeft);
    timerLock = makeTimer(this, "TimerLock", kTryIntervalMs, [this] { onTimerLock(); });
}

void WaitResultsDialog::prepare(const ResultsWrite &held, int tries, std::function<ResultsWrite()> tryAgain)
{
    // Any running timer is stopped before the new state is set; prepare() itself does not start
    // it.
    timerLock->stop();
    m_last = held;
    m_triesLeft = tries;
    m_tryAgain = std::move(tryAgain);
    showHolder();
}

void WaitResultsDialog::showHolder()
{
    // An unknown holder leaves the line blank.
    label2->setText(messages::resultsFileInUse(m_last.heldBy));
}

void WaitResultsDialog::onTimerLock()
{
    timerLock->stop();
    // With no tries left or no write to repeat, the dialog closes and m_last keeps the last
    // result.
    if (m_triesLeft <= 0 || !m_tryAgain) {
        finish();
        return;
    }
    --m_triesLeft;
    m_last = m_tryAgain();
    // Stops on any status but LockHeld, or after the last try. Example: tries=2 allows at most two
    // more writes, one per timer tick.
    if (m_last.status != ResultsStatus::LockHeld || m_triesLeft == 0) {
        finish();
        return;
    }
    showHolder();
    // The timer is stopped on each tick and restarted only here, so a slow write cannot let ticks
    // pile up.
    timerLock->start();
}
