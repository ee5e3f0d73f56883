/*
 * Builds the test editor's small modal windows: the Options window and the option-button windows
 * that share ChoiceDialog. Each constructor lays out its widgets with placeTw and wires clicks to
 * press and choose methods, which end the window with done(Accepted) or done(Rejected). The caller
 * then reads the outcome through accessors such as savePerformance, answer, place or number. Each
 * window has a timer that stops itself and that a caller starts just before showing the window. In
 * ChoiceDialog that timer clears the choice through prepare; in Options it resets m_clicked and
 * moves the focus. ChoiceDialog keeps m_choice in step with its exclusive button group and lets
 * subclasses react through the chosen hook.
 */
#include "mctest/testeditordialogs.h"

#include "shell/dialogs.h"
#include "shell/prompts.h"
#include "shell/sharedstate.h"
#include "widgets/accessiblecontrol.h"
#include "widgets/uikit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

const QString Verdana = QStringLiteral("Verdana");
// The grey backdrop shared by the Options window and every ChoiceDialog.
const QColor OptionsGrey(192, 192, 192);

} // namespace

// ---------------------------------------------------------------------------
// Options

TestOptionsDialog::TestOptionsDialog(SharedState &state, NoteDialog &noteDialog)
    : SharedDialog(state, QStringLiteral("Options"), Qt::Dialog, 9180, 5760), m_note(noteDialog)
{
    setWindowTitle(tr("Options"));
    setBackground(this, OptionsGrey);

    // Both check boxes start ticked until preset changes them, and any click on one marks the
    // window as touched through m_clicked, which clicked() reports.
    auto check = [this](const char *name, const char *text, int top) {
        auto *box = new QCheckBox(tr(text), this);
        box->setObjectName(QString::fromLatin1(name));
        placeTw(box, 240, top, 5775, 615);
        box->setFont(pointFont(Verdana, 14.25));
        box->setChecked(true);
        connect(box, &QCheckBox::clicked, this, [this] { m_clicked = true; });
        return box;
    };
    check1 = check("Check1", QT_TR_NOOP("Save candidate's performance to disk"), 360);
    check2 = check("Check2", QT_TR_NOOP("Give candidate immediate feedback"), 960);
    addLabel(QStringLiteral("Label1"), tr("Where there could be more than one correct answer,"), 240, 1680,
             7695, 375, 14.25, Qt::AlignLeft);
    // The two radio buttons share this window as their parent, so Qt's automatic exclusivity lets
    // only one be checked without a button group.
    auto option = [this](const char *name, MarkingScheme scheme, int top, int width) {
        auto *button = new QRadioButton(markingSchemeText(scheme), this);
        button->setObjectName(QString::fromLatin1(name));
        placeTw(button, 840, top, width, 495);
        button->setFont(pointFont(Verdana, 14.25));
        connect(button, &QRadioButton::clicked, this, [this] { m_clicked = true; });
        return button;
    };
    // The captions come from markingSchemeText, so each button's text follows the scheme it stands
    // for; marking() reads the scheme back from option1 alone.
    option1 = option("Option1", MarkingScheme::MarkEachCorrect, 2160, 6255);
    option2 = option("Option2", MarkingScheme::MarkAllCorrect, 2760, 8295);
    option1->setChecked(true);

    // "Note" is styled and given a pointing-hand cursor so it looks like a link; the event filter
    // installed below turns a mouse release on it into pressNote.
    note = addLabel(QStringLiteral("Label3"), tr("Note"), 7800, 2280, 615, 375, 12, Qt::AlignLeft);
    note->setFont(pointFont(Verdana, 12, false, false, true));
    setTextColour(note, colours::Blue);
    note->setCursor(Qt::PointingHandCursor);
    note->installEventFilter(this);
    addLabel(QStringLiteral("Label2"),
             tr("You can change these options at any time by selecting \"Options\" from the "
                "\"View\" menu."),
             240, 3600, 8055, 735, 14.25, Qt::AlignLeft);
    okButton = addButton(QStringLiteral("Command1"), tr("OK"), 2520, 4800, 1455, 615, 12);
    cancelButton = addButton(QStringLiteral("Command2"), tr("Cancel"), 5760, 4800, 1455, 615, 12);
    connect(okButton, &QPushButton::clicked, this, [this] { pressOk(); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { pressCancel(); });

    picture1 = new QWidget(this);
    picture1->setObjectName(QStringLiteral("Picture1"));
    placeTw(picture1, 8160, 1080, 375, 255);
    // A plain QWidget accepts no focus by default; without StrongFocus the focus the timer gives
    // it would not land here.
    picture1->setFocusPolicy(Qt::StrongFocus);
    // The window opens with the focus here, out of the way of the choices: a
    // screen reader says which window it is.
    AccessibleControl opening;
    opening.name = [this] { return windowTitle(); };
    describeControl(picture1, opening);
    // "Note" is pressed like a link.
    AccessibleControl noteLink;
    noteLink.role = QAccessible::Link;
    noteLink.name = [] { return tr("Note"); };
    noteLink.press = [this] { pressNote(); };
    describeControl(note, noteLink);

    // The slot stops the timer first, so each start fires it once. It clears m_clicked so that
    // clicked() counts only clicks made after the window is up.
    timer1 = makeTimer(this, "Timer1", 20, [this] {
        timer1->stop();
        m_clicked = false;
        picture1->setFocus(Qt::OtherFocusReason);
    });
}

// setChecked does not emit clicked, so presetting leaves m_clicked untouched, and the choices
// stand until the user changes them.
void TestOptionsDialog::preset(bool savePerformance, bool immediateFeedback, MarkingScheme marking)
{
    check1->setChecked(savePerformance);
    check2->setChecked(immediateFeedback);
    (marking == MarkingScheme::MarkEachCorrect ? option1 : option2)->setChecked(true);
}

// Started just before showModal, so its slot runs from the modal event loop once the window is
// showing.
void TestOptionsDialog::startTimer1()
{
    timer1->start();
}

bool TestOptionsDialog::savePerformance() const
{
    return check1->isChecked();
}

bool TestOptionsDialog::immediateFeedback() const
{
    return check2->isChecked();
}

// Any state other than option1 checked counts as MarkAllCorrect.
MarkingScheme TestOptionsDialog::marking() const
{
    return option1->isChecked() ? MarkingScheme::MarkEachCorrect : MarkingScheme::MarkAllCorrect;
}

void TestOptionsDialog::pressOk()
{
    // Ends the modal loop; the caller compares showModal's result with Accepted before reading the
    // choices.
    done(QDialog::Accepted);
}

void TestOptionsDialog::pressCancel()
{
    done(QDialog::Rejected);
}

void TestOptionsDialog::pressNote()
{
    // Opens the note window modally on top through the shared prompts, leaving Options open
    // beneath it.
    m_state.prompts->showModal(&m_note);
}

bool TestOptionsDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Only a mouse release on the note label is consumed, and returning true keeps the label from
    // seeing it; every other event goes to the base filter.
    if (watched == note && event->type() == QEvent::MouseButtonRelease) {
        pressNote();
        return true;
    }
    return SharedDialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// The choice windows

ChoiceDialog::ChoiceDialog(SharedState &state, const QString &name, int widthTw, int heightTw)
    : SharedDialog(state, name, Qt::Dialog, widthTw, heightTw)
{
    setBackground(this, OptionsGrey);
    m_group = new QButtonGroup(this);
    // The buttons' ids equal their positions in options, so idClicked hands choose the same index
    // that m_choice and the subclasses' readers use.
    connect(m_group, &QButtonGroup::idClicked, this, [this](int id) { choose(id); });
    // When the timer fires after the window is shown, prepare clears any choice left from the last
    // showing.
    timer1 = makeTimer(this, "Timer1", 20, [this] {
        timer1->stop();
        prepare();
    });
}

// The id is options.size() before the append, so the first option gets 0 and the third gets 2. The
// order of addOption calls therefore fixes what answer, place and number return.
void ChoiceDialog::addOption(const QString &name, const QString &text, int left, int top, int width)
{
    auto *button = new QRadioButton(text, this);
    button->setObjectName(name);
    placeTw(button, left, top, width, 375);
    button->setFont(pointFont(Verdana, 14.25));
    m_group->addButton(button, static_cast<int>(options.size()));
    options << button;
}

void ChoiceDialog::addButtons(int okLeft, int cancelLeft, int top)
{
    okButton = addButton(QStringLiteral("Command1"), tr("OK"), okLeft, top, 1455, 615, 12);
    cancelButton = addButton(QStringLiteral("Command2"), tr("Cancel"), cancelLeft, top, 1455, 615, 12);
    connect(okButton, &QPushButton::clicked, this, [this] { pressOk(); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { pressCancel(); });
    // OK starts disabled; only choose enables it, and prepare disables it again.
    okButton->setEnabled(false);
}

void ChoiceDialog::prepare()
{
    // An exclusive group will not let its checked button be unchecked, so exclusivity is switched
    // off while every option is cleared and switched back on afterwards.
    m_group->setExclusive(false);
    for (QRadioButton *option : options)
        option->setChecked(false);
    m_group->setExclusive(true);
    m_choice = -1;
    okButton->setEnabled(false);
}

void ChoiceDialog::choose(int index)
{
    // An out-of-range or disabled index is ignored and changes nothing. For example, the disabled
    // "beginning of file" option in MoveQuestionBox cannot become the choice.
    if (index < 0 || index >= options.size() || !options[index]->isEnabled())
        return;
    options[index]->setChecked(true);
    m_choice = index;
    okButton->setEnabled(true);
    // The hook runs last, so a subclass reacting to it already sees m_choice and the enabled OK
    // button.
    chosen(index);
}

void ChoiceDialog::pressOk()
{
    // With nothing chosen, OK does nothing and the window stays open.
    if (m_choice < 0)
        return;
    done(QDialog::Accepted);
}

void ChoiceDialog::pressCancel()
{
    // Resetting the choice makes answer() report Cancel, place() report empty and number() report
    // 0 after a cancel.
    m_choice = -1;
    done(QDialog::Rejected);
}

NewOrOldDialog::NewOrOldDialog(SharedState &state)
    : ChoiceDialog(state, QStringLiteral("NewOrOld"), 4230, 2565)
{
    // The first option, index 0, is CreateNew and the second, index 1, is OpenExisting; answer()
    // maps them in that order.
    addOption(QStringLiteral("Option1"), tr("Create a new file"), 240, 240, 3735);
    addOption(QStringLiteral("Option2"), tr("Open an existing file"), 240, 840, 3735);
    addButtons(360, 2400, 1680);
}

NewOrOldDialog::Answer NewOrOldDialog::answer() const
{
    switch (m_choice) {
    case 0:
        return Answer::CreateNew;
    case 1:
        return Answer::OpenExisting;
    // A choice of -1, whether nothing was chosen or the window was cancelled, is reported as
    // Cancel.
    default:
        return Answer::Cancel;
    }
}

NewQuestionBoxDialog::NewQuestionBoxDialog(SharedState &state)
    : ChoiceDialog(state, QStringLiteral("NewQuestionBox"), 4605, 3345)
{
    // This replaces the interval the timer was made with, so this window clears its choice later
    // after opening than the others do.
    timer1->setInterval(50);
    addLabel(QStringLiteral("Label1"), tr("Insert question"), 240, 240, 3975, 375, 14.25, Qt::AlignLeft);
    addOption(QStringLiteral("Option1"), tr("before current question"), 480, 840, 3975);
    addOption(QStringLiteral("Option2"), tr("after current question"), 480, 1320, 3975);
    addOption(QStringLiteral("Option3"), tr("at end of file"), 480, 1800, 3975);
    addButtons(360, 2760, 2520);
}

std::optional<NewQuestionPlace> NewQuestionBoxDialog::place() const
{
    // The options stand in the order of the places.
    if (m_choice < 0)
        return std::nullopt;
    // The cast uses m_choice as the enumerator's value, so index 2, "at end of file", gives the
    // third place.
    return static_cast<NewQuestionPlace>(m_choice);
}

MoveQuestionBoxDialog::MoveQuestionBoxDialog(SharedState &state)
    : ChoiceDialog(state, QStringLiteral("MoveQuestionBox"), 4710, 3255)
{
    addLabel(QStringLiteral("Label1"), tr("Move current question to"), 240, 240, 4215, 375, 14.25,
             Qt::AlignLeft);
    addOption(QStringLiteral("Option1"), tr("beginning of file"), 360, 720, 3975);
    addOption(QStringLiteral("Option2"), tr("end of file"), 360, 1200, 3975);
    // The third option is narrower to leave room for the number box beside it.
    addOption(QStringLiteral("Option3"), tr("question number"), 360, 1680, 3015);
    numberBox = new QLineEdit(this);
    numberBox->setObjectName(QStringLiteral("Text1"));
    numberBox->setAccessibleName(tr("Question number"));
    placeTw(numberBox, 3480, 1560, 735, 390);
    numberBox->setFont(pointFont(Verdana, 14.25));
    numberBox->setAlignment(Qt::AlignCenter);
    numberBox->setMaxLength(2);
    // The validator still lets the box be empty, so the range against the question count is
    // checked in pressOk and not here.
    numberBox->setValidator(new QIntValidator(0, 99, numberBox));
    addButtons(360, 2880, 2400);
}

void MoveQuestionBoxDialog::prepareFor(int current, int count)
{
    // The count bounds the number accepted by pressOk and is what number() returns for "end of
    // file". The question at 1 cannot go to the beginning, and the last question cannot go to the
    // end; with a single question both are disabled.
    m_count = count;
    options[0]->setEnabled(current != 1);
    options[1]->setEnabled(current != count);
    numberBox->clear();
    // It opens with "question number" chosen and the number box empty.
    choose(2);
}

void MoveQuestionBoxDialog::chosen(int index)
{
    // The number box is usable only while "question number" is chosen, and it takes the focus so
    // the user can type at once.
    numberBox->setEnabled(index == 2);
    if (index == 2)
        numberBox->setFocus(Qt::OtherFocusReason);
}

// Maps the choice to a target position: beginning gives 1, end gives the stored count, and a
// number gives the typed text, which is 0 if the box holds no number. No choice also gives 0.
int MoveQuestionBoxDialog::number() const
{
    switch (m_choice) {
    case 0:
        return 1;
    case 1:
        return m_count;
    case 2:
        return numberBox->text().toInt();
    default:
        return 0;
    }
}

void MoveQuestionBoxDialog::pressOk()
{
    if (m_choice < 0)
        return;
    if (m_choice == 2) {
        // An empty box converts to 0 and fails the check. With a count of 8, "12" is refused and
        // "8" is accepted.
        const int n = numberBox->text().toInt();
        if (n < 1 || n > m_count) {
            m_state.sound.play(QStringLiteral("Mistake.wav"));
            numberBox->clear();
            numberBox->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    finish();
}
