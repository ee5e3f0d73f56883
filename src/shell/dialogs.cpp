/*
 * Builds the shared small dialogs and the object that hands them out. Each constructor gives its
 * base class the dialog's name, window kind and size, places a picture, labels and buttons with
 * the base's helpers, and wires each button in one of three ways: to done() with Accepted or
 * Rejected, to a stored answer followed by finish(), or to finish() alone. Setters that change a
 * label's text refit it with keepTextWhole afterwards, so a longer text is drawn smaller but never
 * cut, down to kSmallestPoints. SharedDialogs builds each dialog on its first request through
 * madeOnce and keeps it in a unique_ptr, so every later request returns the same object with
 * whatever state it was left in.
 */
#include "shell/dialogs.h"

#include "shell/prompts.h"
#include "shell/sharedstate.h"
#include "widgets/namebox.h"
#include "widgets/uikit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <array>
#include <utility>

namespace {

// Fill of the Note dialog's background panel.
const QColor DialogGrey(224, 224, 224);
// Family passed to pointFont wherever a label's text is refitted after it changes.
const QString Verdana = QStringLiteral("Verdana");

} // namespace

// ---------------------------------------------------------------------------
// MessageBox

MessageBoxDialog::MessageBoxDialog(SharedState &state)
    : FocusTimerDialog(state, QStringLiteral("MessageBox"), Qt::Dialog, 4695, 2250)
{
    picture1 = addPicture(SmallPicture::Warning, 120, 240);
    label1 = addLabel(QStringLiteral("Label1"), firstText(), 840, 240, 3615, 975, 12, Qt::AlignLeft);
    ignoreButton = addButton(QStringLiteral("Command1"), tr("Ignore"), 480, 1440, 1335, 600, 11.25);
    goBackButton = addButton(QStringLiteral("Command2"), tr("Go back"), 2880, 1440, 1335, 600, 11.25);
    // The result code is the answer: Ignore ends the box with Accepted and Go back with Rejected,
    // and callers compare showModal's result with Accepted.
    connect(ignoreButton, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    connect(goBackButton, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    // Go back is the widget the focus timer gives the focus to once a caller starts the timer.
    addFocusTimer(goBackButton);
}

// Static, so the default warning text can be had without a dialog object; the constructor uses it
// as the label's first text.
QString MessageBoxDialog::firstText()
{
    return tr("You have selected too many answers. You will lose marks for this.");
}

void MessageBoxDialog::setMessage(const QString &text)
{
    label1->setText(text);
    // Fitting starts again from Verdana 12 rather than from the label's current font. Without
    // this, a long message that shrank the label would leave a later, shorter message at the
    // smaller size.
    keepTextWhole(label1, pointFont(Verdana, 12), kSmallestPoints);
}

// ---------------------------------------------------------------------------
// MessageBox2

MessageBox2Dialog::MessageBox2Dialog(SharedState &state)
    : FocusTimerDialog(state, QStringLiteral("MessageBox2"), Qt::Dialog, 4695, 2250)
{
    picture1 = addPicture(SmallPicture::Question, 120, 240);
    label1 = addLabel(QStringLiteral("Label1"), tr("Are you sure you want to delete this question?"), 960,
                      360, 3375, 855, 14.25, Qt::AlignLeft);
    yesButton = addButton(QStringLiteral("Command1"), tr("Yes"), 480, 1440, 1455, 600, 12);
    noButton = addButton(QStringLiteral("Command2"), tr("No"), 2760, 1440, 1455, 600, 12);
    // Yes accepts and No rejects. The focus timer is pointed at Yes, the opposite of MessageBox
    // and QueryStop.
    connect(yesButton, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    connect(noButton, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    addFocusTimer(yesButton);
}

// ---------------------------------------------------------------------------
// QueryStop

QueryStopDialog::QueryStopDialog(SharedState &state)
    : FocusTimerDialog(state, QStringLiteral("QueryStop"), Qt::Dialog, 4170, 2400)
{
    picture1 = addPicture(SmallPicture::Stop, 120, 480);
    label1 = addLabel(QStringLiteral("Label1"), tr("You haven't completed the test!"), 660, 360, 3375, 735,
                      14.25, Qt::AlignHCenter);
    // End (accepted) is on the left, and Cancel (rejected) is on the right, where the focus timer
    // puts the focus.
    endButton = addButton(QStringLiteral("Command1"), tr("End"), 360, 1560, 1335, 600, 12);
    cancelButton = addButton(QStringLiteral("Command2"), tr("Cancel"), 2520, 1560, 1335, 600, 12);
    connect(endButton, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    addFocusTimer(cancelButton);
}

// ---------------------------------------------------------------------------
// SaveBox

SaveBoxDialog::SaveBoxDialog(SharedState &state)
    : SharedDialog(state, QStringLiteral("SaveBox"), Qt::Dialog, 4605, 2025)
{
    picture1 = addPicture(SmallPicture::Save, 120, 120);
    label1 = addLabel(QStringLiteral("Label1"), tr("Save file?"), 0, 240, 4575, 375, 14.25, Qt::AlignHCenter);
    yesButton = addButton(QStringLiteral("ComYes"), tr("Yes"), 120, 1080, 1215, 615, 12);
    noButton = addButton(QStringLiteral("ComNo"), tr("No"), 1680, 1080, 1215, 615, 12);
    cancelButton = addButton(QStringLiteral("ComCancel"), tr("Cancel"), 3240, 1080, 1215, 615, 12);
    // Each button stores its own answer and then calls finish(), so answer() tells the three apart
    // without a result code.
    const std::array<std::pair<QPushButton *, EditorAnswer>, 3> answers{
        {{yesButton, EditorAnswer::Yes}, {noButton, EditorAnswer::No}, {cancelButton, EditorAnswer::Cancel}}};
    for (const auto &[button, answer] : answers) {
        // The init-capture copies the answer, because the loop's binding changes on the next pass.
        connect(button, &QPushButton::clicked, this, [this, value = answer] {
            m_answer = value;
            finish();
        });
    }
}

// The dialog is reused. Without this reset, closing it with the window's close button after an
// earlier Yes would report Yes again, not Cancel.
void SaveBoxDialog::showEvent(QShowEvent *event)
{
    // Closed without a button, the box answers Cancel.
    m_answer = EditorAnswer::Cancel;
    // The reset comes before the base's showEvent, so it is in place before anything the base does
    // on showing.
    SharedDialog::showEvent(event);
}

// ---------------------------------------------------------------------------
// WinGame and WinGame2: tool windows in the system's button colour

WinGameDialog::WinGameDialog(SharedState &state)
    : SharedDialog(state, QStringLiteral("WinGame"), Qt::Tool, 4305, 2505)
{
    // Tool windows take the toolkit palette's button colour, not a fixed grey.
    setBackground(this, QApplication::palette().color(QPalette::Button));
    // The result line starts empty and hidden; only setResult fills it and makes it visible.
    label1 = addLabel(QStringLiteral("Label1"), QString(), 0, 480, 4335, 975, 15.75, Qt::AlignHCenter);
    label1->setVisible(false);
    okButton = addButton(QStringLiteral("Command1"), tr("OK"), 1440, 1560, 1455, 615, 14.25);
    makeTeal(okButton);
    connect(okButton, &QPushButton::clicked, this, [this] { finish(); });
}

void WinGameDialog::setResult(const QString &text)
{
    label1->setText(text);
    // The fit restarts from Verdana 15.75 on every call, as in MessageBox, before the line is
    // shown.
    keepTextWhole(label1, pointFont(Verdana, 15.75), kSmallestPoints);
    label1->setVisible(true);
}

WinGame2Dialog::WinGame2Dialog(SharedState &state)
    : SharedDialog(state, QStringLiteral("WinGame2"), Qt::Tool, 4725, 2505)
{
    setBackground(this, QApplication::palette().color(QPalette::Button));
    // Both lines start empty, and, unlike WinGame, neither is hidden until set.
    label1 = addLabel(QStringLiteral("Label1"), QString(), 0, 240, 4695, 495, 18, Qt::AlignHCenter);
    label2 = addLabel(QStringLiteral("Label2"), QString(), 0, 840, 4695, 495, 18, Qt::AlignHCenter);
    okButton = addButton(QStringLiteral("Command1"), tr("OK"), 1680, 1680, 1455, 615, 14.25);
    makeTeal(okButton);
    connect(okButton, &QPushButton::clicked, this, [this] { finish(); });
}

void WinGame2Dialog::setLines(const QString &rating, const QString &prize)
{
    label1->setText(rating);
    label2->setText(prize);
    // Each line is fitted on its own, so a long prize line can end smaller than the rating line.
    keepTextWhole(label1, pointFont(Verdana, 18), kSmallestPoints);
    keepTextWhole(label2, pointFont(Verdana, 18), kSmallestPoints);
}

// ---------------------------------------------------------------------------
// GetName: a sizable window with its own task-bar entry

GetNameDialog::GetNameDialog(SharedState &state)
    : FocusTimerDialog(state, QStringLiteral("GetName"), Qt::Window, 4320, 3135, false)
{
    // A flag of the base class; set here so this window gets the task-bar entry the section
    // heading names.
    m_inTaskBar = true;
    label1 = addLabel(QStringLiteral("Label1"), tr("That's the best score so far."), 120, 240, 4095, 375,
                      14.25, Qt::AlignLeft);
    label2 = addLabel(QStringLiteral("Label2"), tr("What's your name?"), 120, 840, 2895, 375, 14.25,
                      Qt::AlignLeft);
    // A NameBox used as a QLineEdit. Per the dialog's header comment, it capitalises each word as
    // the user types.
    text1 = new NameBox(this);
    text1->setObjectName(QStringLiteral("Text1"));
    // The box is announced with label2's question, so a screen reader says what to type.
    text1->setAccessibleName(label2->text());
    placeTw(text1, 120, 1440, 3975, 495);
    text1->setFont(pointFont(Verdana, 14.25));
    // Twelve characters at most (kMaxNameLength); the box refuses longer input.
    text1->setMaxLength(kMaxNameLength);
    // The dialog sees the box's key presses first, so eventFilter can take Enter before the box
    // does.
    text1->installEventFilter(this);
    okButton = addButton(QStringLiteral("Command1"), tr("OK"), 1320, 2280, 1575, 615, 12);
    makeTeal(okButton);
    // Enter belongs to the name box, which decides what it does.
    okButton->setAutoDefault(false);
    connect(okButton, &QPushButton::clicked, this, [this] { finish(); });
    // The focus timer, once started, puts the focus in the name box.
    addFocusTimer(text1);
}

// The dialog is reused, so the last name typed stays until this is called.
void GetNameDialog::clearName()
{
    text1->clear();
}

QString GetNameDialog::name() const
{
    return text1->text();
}

bool GetNameDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses in the name box are handled here; everything else goes to the base.
    if (watched != text1 || event->type() != QEvent::KeyPress)
        return FocusTimerDialog::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        if (text1->text().isEmpty())
            m_state.prompts->beep();
        else
            finish();
        // Enter is consumed whether it beeps or finishes, so neither the box nor a default button
        // also acts on it.
        return true;
    }
    // The box itself gives each word its capital.
    return FocusTimerDialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// Note

NoteDialog::NoteDialog(SharedState &state)
    : SharedDialog(state, QStringLiteral("Note"), Qt::Dialog, 6105, 3705)
{
    // Every control is a child of this panel, so the grey fill lies behind all of them. It takes
    // the dialog's size at construction.
    backGround = new QWidget(this);
    backGround->setObjectName(QStringLiteral("BackGround"));
    backGround->setGeometry(rect());
    setBackground(backGround, DialogGrey);

    // Each label is plain text, word-wrapped, top-left aligned and fitted from its own Verdana 12
    // font.
    auto label = [this](const char *name, const QString &text, int left, int top, int width, int height) {
        auto *l = new QLabel(text, backGround);
        l->setObjectName(QString::fromLatin1(name));
        placeTw(l, left, top, width, height);
        l->setFont(pointFont(Verdana, 12));
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->setWordWrap(true);
        l->setTextFormat(Qt::PlainText);
        keepTextWhole(l, l->font(), kSmallestPoints);
        return l;
    };
    label1 = label("Label1",
                   tr("If the candidate is told how many answers are correct, one mark will be "
                      "deducted for each answer selected in excess of that number."),
                   240, 240, 5895, 1215);
    label2 = label("Label2",
                   tr("If the candidate is not told how many answers are correct, one mark will be "
                      "deducted for each incorrect answer."),
                   240, 1320, 5775, 1095);
    label3 = label("Label3", tr("Subject to a minimum mark of 0."), 240, 2280, 6015, 375);

    // The button is also parented to the grey panel, not to the dialog.
    okButton = new QPushButton(tr("OK"), backGround);
    okButton->setObjectName(QStringLiteral("Command1"));
    placeTw(okButton, 2400, 2880, 1455, 615);
    okButton->setFont(pointFont(Verdana, 12));
    keepTextWhole(okButton, okButton->font(), kSmallestPoints);
    connect(okButton, &QPushButton::clicked, this, [this] { finish(); });
}

// ---------------------------------------------------------------------------

SharedDialogs::SharedDialogs(SharedState &state) : m_state(state) {}

// The unique_ptr members destroy the dialogs made so far; those never asked for stay null.
SharedDialogs::~SharedDialogs() = default;

namespace {
// Builds the dialog from the shared state on the first call only. Later calls return the same
// object, so a dialog keeps its answer, texts and position between showings.
template <typename Dialog> Dialog &madeOnce(std::unique_ptr<Dialog> &dialog, SharedState &state)
{
    if (!dialog)
        dialog = std::make_unique<Dialog>(state);
    return *dialog;
}
} // namespace

MessageBoxDialog &SharedDialogs::messageBox()
{
    return madeOnce(m_messageBox, m_state);
}
MessageBox2Dialog &SharedDialogs::messageBox2()
{
    return madeOnce(m_messageBox2, m_state);
}
QueryStopDialog &SharedDialogs::queryStop()
{
    return madeOnce(m_queryStop, m_state);
}
SaveBoxDialog &SharedDialogs::saveBox()
{
    return madeOnce(m_saveBox, m_state);
}
WinGameDialog &SharedDialogs::winGame()
{
    return madeOnce(m_winGame, m_state);
}
WinGame2Dialog &SharedDialogs::winGame2()
{
    return madeOnce(m_winGame2, m_state);
}
GetNameDialog &SharedDialogs::getName()
{
    return madeOnce(m_getName, m_state);
}
NoteDialog &SharedDialogs::note()
{
    return madeOnce(m_note, m_state);
}
// The two help windows are made and kept the same way as the dialogs.
HelpDialog &SharedDialogs::help()
{
    return madeOnce(m_help, m_state);
}
EditorHelpDialog &SharedDialogs::editorHelp()
{
    return madeOnce(m_editorHelp, m_state);
}
