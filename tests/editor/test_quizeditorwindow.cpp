// The games editor's window: its places, the enabling of buttons and menu
// entries as a teacher types, the keys, the character palettes, the font
// dialog, the ways out, and the way in from the games menu.
#include "app/application.h"
#include "editor/quizeditorwindow.h"
#include "editorfixture.h"
#include "questions/editormessages.h"
#include "shell/dialogs.h"
#include "shell/helppages.h"
#include "shell/menuwindow.h"
#include "shell/prompts.h"
#include "support/eventloop.h"
#include "support/firetimer.h"
#include "support/scriptedprompts.h"
#include "widgets/charpalettes.h"
#include "widgets/uikit.h"

#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QtTest>

Q_DECLARE_METATYPE(DisplayFont)

namespace {

struct Fixture
{
    EditorWorld world;
    ScriptedPrompts prompts;
    SharedDialogs dialogs{world.state};
    QuizEditorWindow *editor = nullptr;
    // Buttons to press, in order, in the modal windows that appear.
    QStringList presses;
    QStringList modals;
    int quits = 0;
    int backs = 0;

    Fixture()
    {
        world.state.prompts = &prompts;
        prompts.onModal = [this](QWidget *modal) {
            modals << modal->objectName();
            if (presses.isEmpty())
                return;
            auto *button = modal->findChild<QPushButton *>(presses.takeFirst());
            if (button)
                button->click();
        };
        editor = new QuizEditorWindow(world.state, dialogs);
        editor->quitApplication = [this] { ++quits; };
        editor->connectGames([this](QWidget *) { ++backs; });
        editor->show();
        editor->activateWindow();
        if (!QTest::qWaitForWindowActive(editor))
            qWarning("the editor did not become active");
        editor->startTimer1();
        fireTimer(editor, QStringLiteral("Timer1"));
    }
    ~Fixture() { delete editor; }

    QuizEditorWindow &w() { return *editor; }
    GameFileDocument &doc() { return editor->document(); }

    // Types a question as a teacher does: box by box, Enter between them.
    void typeQuestion(const GameQuestion &q)
    {
        QTest::keyClicks(w().textBoxes[0], q.text);
        for (int i = 0; i < 4; ++i)
            QTest::keyClicks(w().textBoxes[static_cast<size_t>(i + 1)], q.answers[static_cast<size_t>(i)]);
        w().gradeOptions[static_cast<size_t>(q.category) - 1]->click();
    }
    void addQuestion(const GameQuestion &q)
    {
        if (!doc().pending())
            w().newQuestionButton->click();
        typeQuestion(q);
        w().okButton->click();
    }
    void saveAs(const QString &name)
    {
        prompts.fileAnswers = {world.path(name)};
        w().saveAsAction->trigger();
    }
};

QStringList itemTexts(QMenu *menu)
{
    QStringList texts;
    for (QAction *a : menu->actions())
        texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return texts;
}

// Each button and the menu entry that stands for it are enabled together.
void verifyMenusFollowButtons(QuizEditorWindow &w)
{
    const std::pair<QPushButton *, QAction *> pairs[] = {{w.newQuestionButton, w.newQuestionAction},
                                                         {w.deleteButton, w.deleteAction},
                                                         {w.firstButton, w.firstAction},
                                                         {w.previousButton, w.previousAction},
                                                         {w.nextButton, w.nextAction},
                                                         {w.lastButton, w.lastAction}};
    for (const auto &[button, action] : pairs)
        QVERIFY2(button->isEnabled() == action->isEnabled(), qPrintable(button->objectName()));
}

// Qt's own font dialog, as it behaves: it opens at the style its font
// names (QFontDatabase::styleString) when the family has a style of that
// name, else at the family's first style; OK gives back the family, that
// style and the size.
QFont qtFontDialogOk(const QFont &start)
{
    const QString family = start.family();
    const QStringList styles = QFontDatabase::styles(family);
    QString style = QFontDatabase::styleString(start);
    if (!styles.contains(style))
        style = styles.value(0);
    return QFontDatabase::font(family, style, start.pointSize());
}

QString enabledButtons(QuizEditorWindow &w)
{
    QStringList on;
    for (QPushButton *b : {w.okButton, w.newQuestionButton, w.deleteButton, w.firstButton, w.previousButton,
                           w.nextButton, w.lastButton})
        if (b->isEnabled())
            on << b->text();
    for (QAction *a : {w.closeAction, w.saveAction, w.saveAsAction, w.printAction, w.insertAction})
        if (a->isEnabled())
            on << a->text().remove(u'&');
    return on.join(u',');
}

} // namespace

class TestQuizEditorWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void looksAsLaidOut();
    void enablingAsATeacherTypes();
    void keysMoveBetweenBoxes();
    void deletingAsks();
    void palettePanels();
    void paletteTypesAtTheCaret();
    void paletteNeedsAVisibleTarget();
    void paletteShowAndHideKeepTheCaret();
    void charactersTheFileCannotKeepAreRefused();
    void fontDialog();
    void fontDialogKeepsAFontThatIsNotInstalled();
    void fontDialogOkWithNothingChanged_data();
    void fontDialogOkWithNothingChanged();
    void theRealFontDialogOkWithNothingChanged();
    void undoAndRedo();
    void undoWaitsForTheTyping();
    void exitAsksOnce_data();
    void exitAsksOnce();
    void saveAndYesKeepTheQuestionOnScreen();
    void openShowsTheFileInItsFont();
    void waysOut();
    void theGamesMenuLeadsHere();
    void printsTheList();
    void saveAsOverAFileAsks();
};

void TestQuizEditorWindow::looksAsLaidOut()
{
    Fixture f;
    QuizEditorWindow &w = f.w();
    QCOMPARE(w.objectName(), QStringLiteral("QuizEditor"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Pondera Editor"));
    QCOMPARE(w.background->size(), twRect(0, 0, 18000, 13155).size());
    QCOMPARE(w.background->palette().color(QPalette::Window), QColor(192, 192, 192));
    QCOMPARE(w.textBoxes[0]->geometry(), twRect(2400, 1860, 15060, 495));
    QCOMPARE(w.textBoxes[4]->geometry(), twRect(2760, 6000, 6420, 495));
    QCOMPARE(w.textBoxes[0]->font().pointSizeF(), 12.0);
    QCOMPARE(w.textBoxes[3]->font().pointSizeF(), 14.25);
    QCOMPARE(w.okButton->geometry(), twRect(2400, 8520, 1455, 615));
    QCOMPARE(w.lastButton->geometry(), twRect(9360, 9720, 1455, 615));
    QCOMPARE(w.fontButton->geometry(), twRect(12600, 600, 1575, 615));
    QCOMPARE(w.gradeOptions[2]->geometry(), twRect(7560, 6960, 1575, 375));
    QCOMPARE(w.addUp[1]->geometry(), twRect(1920, 1440, 855, 375));
    QCOMPARE(w.findChild<QWidget *>(QStringLiteral("CharsBox"))->geometry(), twRect(12240, 6960, 3645, 3255));
    QCOMPARE(w.findChild<QWidget *>(QStringLiteral("SymbolsBox"))->geometry(),
             twRect(12600, 7560, 2775, 1680));
    QCOMPARE(w.findChild<QPushButton *>(QStringLiteral("Char(73)"))->text(), QString(QChar(0x20AC)));
    QCOMPARE(w.findChild<QPushButton *>(QStringLiteral("Char(0)"))->property("tag").toString(),
             QStringLiteral("0192"));
    QCOMPARE(w.palettes->charButtons[20]->geometry(), twRect(375 * 2, 375 * 2, 375, 375));
    QCOMPARE(w.palettes->charButtons[72]->geometry(), twRect(2250, 0, 450, 450));
    QCOMPARE(w.palettes->charButtons[73]->geometry(), twRect(1800, 450, 450, 450));
    QCOMPARE(w.palettes->charButtons[56]->font().pointSizeF(), 14.0);
    QVERIFY(w.gradeOptions[0]->isChecked());
    QCOMPARE(w.questionNumber->text(), QStringLiteral(" Question 0 of 0"));
    QCOMPARE(w.fileNameBox->text(), QString());
    QCOMPARE(w.addUp[0]->text(), QStringLiteral("0"));

    QCOMPARE(itemTexts(w.fileMenu),
             (QStringList{"&New", "&Open", "&Close", "-", "&Save", "Save &As", "&Print", "Print Pre&view",
                          "-", "&Import\u2026", "Expor&t\u2026", "-", "&Back to games", "E&xit"}));
    QCOMPARE(itemTexts(w.editMenu),
             (QStringList{"&Undo", "&Redo", "-", "&New Question", "&Delete Question", "-", "&Insert File"}));
    QCOMPARE(w.undoAction->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    QCOMPARE(w.redoAction->shortcuts(), (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Shift+Z")),
                                                             QKeySequence(QStringLiteral("Ctrl+Y"))}));
    QVERIFY(!w.undoAction->isEnabled() && !w.redoAction->isEnabled());
    QCOMPARE(itemTexts(w.viewMenu), (QStringList{"&Next Question", "&Previous Question", "&First Question",
                                                 "&Last Question", "-", "Foreign &Characters", "&Symbols"}));
    QCOMPARE(w.saveAction->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    QCOMPARE(w.printAction->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    QVERIFY(!w.printAction->isEnabled());

    // The Help menu opens the editors' help at its pages.
    const int pages[3] = {helppages::GamesEditor, helppages::TestEditor, helppages::EditorAbout};
    QCOMPARE(w.helpMenu->actions().size(), 3);
    for (int i = 0; i < 3; ++i) {
        w.helpMenu->actions()[i]->trigger();
        QCOMPARE(f.world.state.helpPage, pages[i]);
        QCOMPARE(f.modals.last(), QStringLiteral("EditorHelp"));
    }
}

void TestQuizEditorWindow::enablingAsATeacherTypes()
{
    Fixture f;
    QuizEditorWindow &w = f.w();
    QCOMPARE(enabledButtons(w), QString());
    QCOMPARE(w.focusWidget(), w.textBoxes[0]);
    verifyMenusFollowButtons(w);

    QTest::keyClicks(w.textBoxes[0], QStringLiteral("Capital of France?"));
    QTest::keyClicks(w.textBoxes[1], QStringLiteral("Paris"));
    QTest::keyClicks(w.textBoxes[2], QStringLiteral("Lyon"));
    QTest::keyClicks(w.textBoxes[3], QStringLiteral("Nice"));
    QCOMPARE(enabledButtons(w), QString());
    QTest::keyClicks(w.textBoxes[4], QStringLiteral("Metz"));
    // A finished question can be saved: Save confirms it first.
    QCOMPARE(enabledButtons(w), QStringLiteral("OK,Save,Save As"));
    w.gradeOptions[1]->click();
    QCOMPARE(w.focusWidget(), w.textBoxes[0]);
    w.okButton->click();
    QCOMPARE(w.questionNumber->text(), QStringLiteral(" Question 1 of 1"));
    QCOMPARE(w.addUp[1]->text(), QStringLiteral("1"));
    QCOMPARE(w.focusWidget(), w.newQuestionButton);
    QCOMPARE(enabledButtons(w),
             QStringLiteral("New Question,Delete Question,Save,Save As,Print,Insert File"));
    verifyMenusFollowButtons(w);

    f.addQuestion(makeQuestion(QStringLiteral("Two"), Category::Easy));
    f.addQuestion(makeQuestion(QStringLiteral("Three"), Category::Difficult));
    w.previousButton->click();
    QCOMPARE(w.questionNumber->text(), QStringLiteral(" Question 2 of 3"));
    QCOMPARE(w.textBoxes[0]->text(), QStringLiteral("Two"));
    QVERIFY(w.gradeOptions[0]->isChecked());
    QCOMPARE(w.textBoxes[0]->cursorPosition(), 3);
    QCOMPARE(enabledButtons(w),
             QStringLiteral("New Question,Delete Question,<<,<,>,>>,Save,Save As,Print,Insert File"));
    verifyMenusFollowButtons(w);

    // Editing a shown question: navigation and New Question wait for OK.
    QTest::keyClick(w.textBoxes[2], Qt::Key_Backspace);
    QCOMPARE(enabledButtons(w), QStringLiteral("OK,Delete Question,Save,Save As,Print"));
    w.textBoxes[2]->clear();
    QCOMPARE(enabledButtons(w), QStringLiteral("Delete Question"));
    verifyMenusFollowButtons(w);

    // The View menu moves through the list like the buttons.
    QTest::keyClicks(w.textBoxes[2], QStringLiteral("back"));
    w.okButton->click();
    w.firstAction->trigger();
    QCOMPARE(w.questionNumber->text(), QStringLiteral(" Question 1 of 3"));
    w.lastAction->trigger();
    QCOMPARE(w.questionNumber->text(), QStringLiteral(" Question 3 of 3"));
    w.newQuestionAction->trigger();
    QCOMPARE(w.questionNumber->text(), QStringLiteral(" Question 4 of 4"));
    QCOMPARE(enabledButtons(w), QStringLiteral("Delete Question,<<,<"));
}

void TestQuizEditorWindow::keysMoveBetweenBoxes()
{
    Fixture f;
    QuizEditorWindow &w = f.w();
    auto key = [&](Qt::Key k) { QTest::keyClick(w.focusWidget(), k); };
    QTest::keyClicks(w.textBoxes[0], QStringLiteral("Q"));
    key(Qt::Key_Return);
    QCOMPARE(w.focusWidget(), w.textBoxes[1]);
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    QCOMPARE(w.focusWidget(), w.textBoxes[4]);
    key(Qt::Key_Down); // swallowed in the last box
    QCOMPARE(w.focusWidget(), w.textBoxes[4]);
    key(Qt::Key_Return); // nothing below the last box, and OK is not ready
    QCOMPARE(w.focusWidget(), w.textBoxes[4]);
    for (int i = 0; i < 5; ++i)
        key(Qt::Key_Up);
    QCOMPARE(w.focusWidget(), w.textBoxes[0]);
    QCOMPARE(w.textBoxes[0]->text(), QStringLiteral("Q"));

    for (int i = 1; i < 5; ++i)
        QTest::keyClicks(w.textBoxes[static_cast<size_t>(i)], QStringLiteral("a%1").arg(i));
    w.textBoxes[2]->setFocus();
    key(Qt::Key_Return); // OK is ready: Enter confirms the question
    QCOMPARE(f.doc().count(), 1);
    QCOMPARE(w.focusWidget(), w.newQuestionButton);
}

void TestQuizEditorWindow::deletingAsks()
{
    Fixture f;
    QuizEditorWindow &w = f.w();
    for (int k = 1; k <= 3; ++k)
        f.addQuestion(makeQuestion(QStringLiteral("Q %1").arg(k), Category::Easy));
    w.firstButton->click();
    w.nextButton->click();

    f.presses = {QStringLiteral("Command2")}; // "No"
    w.deleteButton->click();
    QCOMPARE(f.modals, QStringList{QStringLiteral("MessageBox2")});
    QCOMPARE(f.doc().count(), 3);
    QCOMPARE(f.world.sound.played, QStringList{QStringLiteral("Mistake.wav")});

    f.presses = {QStringLiteral("Command1")}; // "Yes"
    w.deleteAction->trigger();
    QCOMPARE(w.questionNumber->text(), QStringLiteral(" Question 2 of 2"));
    QCOMPARE(w.textBoxes[0]->text(), QStringLiteral("Q 3"));
    QCOMPARE(w.addUp[0]->text(), QStringLiteral("2"));
    QVERIFY(w.saveAction->isEnabled());
    QVERIFY(!w.nextButton->isEnabled());
}

void TestQuizEditorWindow::palettePanels()
{
    Fixture f;
    QuizEditorWindow &w = f.w();
    CharacterPalettes &p = *w.palettes;
    QVERIFY(p.charsBox->isHidden() && p.symbolsBox->isHidden());
    QVERIFY(p.showForeignButton->isVisible() && p.showSymbolsButton->isVisible());

    p.showSymbolsButton->click();
    QVERIFY(p.symbolsBox->isVisible());
    QVERIFY(!p.showForeignButton->isVisible() && !p.showSymbolsButton->isVisible());
    QVERIFY(w.symbolsAction->isChecked());
    QVERIFY(!w.foreignAction->isEnabled());
    QCOMPARE(w.focusWidget(), w.textBoxes[0]); // back to the palette target
    p.hideSymbolsButton->click();
    QVERIFY(p.symbolsBox->isHidden());
    QVERIFY(p.showForeignButton->isVisible() && p.showSymbolsButton->isVisible());
    QVERIFY(!w.symbolsAction->isChecked() && w.foreignAction->isEnabled());

    // The menu entry shows its panel and, shown, hides it.
    w.foreignAction->trigger();
    QVERIFY(p.charsBox->isVisible());
    QVERIFY(w.foreignAction->isChecked());
    QVERIFY(!w.symbolsAction->isEnabled());
    w.foreignAction->trigger();
    QVERIFY(p.charsBox->isHidden());
    QVERIFY(!w.foreignAction->isChecked() && w.symbolsAction->isEnabled());
}

void TestQuizEditorWindow::paletteTypesAtTheCaret()
{
    Fixture f;
    QuizEditorWindow &w = f.w();
    CharacterPalettes &p = *w.palettes;
    p.showForeign();

    // Into the answer box at the caret, which keeps the focus.
    w.textBoxes[1]->setFocus();
    QTest::keyClicks(w.textBoxes[1], QStringLiteral("caf"));
    QCOMPARE(f.doc().paletteTarget(), 1);
    QTest::mouseClick(p.charButtons[37], Qt::LeftButton); // é
    QCOMPARE(w.textBoxes[1]->text(), QString::fromUtf8("café"));
    QCOMPARE(w.focusWidget(), w.textBoxes[1]);
    QCOMPARE(f.doc().boxes()[1], QString::fromUtf8("café")); // an edit like any other

    // Over a selection in the question box: two letters become one "ß".
    w.textBoxes[0]->setFocus();
    QTest::keyClicks(w.textBoxes[0], QStringLiteral("Strasse"));
    w.textBoxes[0]->setSelection(4, 2);
    QTest::mouseClick(p.charButtons[56], Qt::LeftButton);
    QCOMPARE(w.textBoxes[0]->text(), QString::fromUtf8("Straße"));
    QCOMPARE(w.textBoxes[0]->cursorPosition(), 5);

    // A blank button types nothing and gives the focus back.
    w.textBoxes[0]->setFocus();
    QTest::mouseClick(p.charButtons[60], Qt::LeftButton);
    QCOMPARE(w.textBoxes[0]->text(), QString::fromUtf8("Straße"));
    QCOMPARE(w.focusWidget(), w.textBoxes[0]);

    // The symbols: "€" and "½" in the options.
    p.hideForeign();
    p.showSymbols();
    w.textBoxes[2]->setFocus();
    QTest::keyClicks(w.textBoxes[2], QStringLiteral("5"));
    QTest::mouseClick(p.charButtons[73], Qt::LeftButton);
    w.textBoxes[3]->setFocus();
    QTest::keyClicks(w.textBoxes[3], QStringLiteral("2"));
    QTest::mouseClick(p.charButtons[64], Qt::LeftButton);
    w.textBoxes[4]->setFocus();
    QTest::keyClicks(w.textBoxes[4], QStringLiteral("none"));
    w.okButton->click();

    // After OK there is no palette target: a click types nothing.
    QTest::mouseClick(p.charButtons[63], Qt::LeftButton);
    for (QLineEdit *box : w.textBoxes)
        QVERIFY(!box->text().contains(QString::fromUtf8("¼")));

    f.saveAs(QStringLiteral("palette"));
    const QByteArray bytes = fileBytes(f.world.path(QStringLiteral("palette.pdg")));
    QVERIFY(bytes.contains("\"Stra\xDF"
                           "e\"\r\n\"caf\xE9\"\r\n\"5\x80\"\r\n\"2\xBD\"\r\n\"none\"\r\n 1 \r\n"));
}

void TestQuizEditorWindow::paletteShowAndHideKeepTheCaret()
{
    // As a teacher does it, with the mouse: click at the end of Option 2,
    // show a panel, click a letter, hide the panel, type on. The panels'
    // buttons never take the focus, so the text goes on where the caret was,
    // whichever panel is shown or hidden in between.
    Fixture f;
    QuizEditorWindow &w = f.w();
    QVERIFY(QApplication::activeWindow() == &w);
    CharacterPalettes &p = *w.palettes;
    QTest::keyClicks(w.textBoxes[0], QStringLiteral("How do you say child?"));
    QLineEdit *option2 = w.textBoxes[2];
    option2->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(option2, QStringLiteral("El ni"));
    option2->setCursorPosition(2); // "El| ni": the caret is not at the end
    QTest::mouseClick(option2, Qt::LeftButton, {}, QPoint(option2->width() - 4, option2->height() / 2));
    QCOMPARE(option2->cursorPosition(), 5); // a click past the text puts it at the end

    struct Step
    {
        QPushButton *button;
        const char *typed;
        const char *expected;
    };
    // Char(44) is "ñ" and Char(64) "½".
    const Step steps[] = {
        {p.showForeignButton, "", "El ni"},       {p.charButtons[44], "", "El niñ"},
        {p.hideForeignButton, "o", "El niño"},    {p.showSymbolsButton, "", "El niño"},
        {p.charButtons[64], "", "El niño½"},      {p.hideSymbolsButton, "!", "El niño½!"},
        {p.showForeignButton, "s", "El niño½!s"},
    };
    for (const Step &step : steps) {
        QTest::mouseClick(step.button, Qt::LeftButton);
        if (*step.typed)
            QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(step.typed));
        const QString expected = QString::fromUtf8(step.expected);
        QVERIFY2(QApplication::focusWidget() == option2, qPrintable(step.button->objectName()));
        QCOMPARE(option2->text(), expected);
        QCOMPARE(option2->cursorPosition(), expected.size());
        QVERIFY(!option2->hasSelectedText());
        QCOMPARE(w.textBoxes[0]->text(), QStringLiteral("How do you say child?"));
        QCOMPARE(f.doc().paletteTarget(), 2);
    }
    // Tab reaches them; a click never gives them the focus.
    for (const QPushButton *button : {p.showForeignButton, p.showSymbolsButton, p.hideForeignButton,
                                      p.hideSymbolsButton, p.charButtons[0]})
        QVERIFY2(!(button->focusPolicy() & Qt::ClickFocus), qPrintable(button->objectName()));

    // The caret in the middle of a box stays there through Hide too, with
    // nothing selected.
    option2->setCursorPosition(2);
    QTest::mouseClick(p.charButtons[37], Qt::LeftButton); // é
    QTest::mouseClick(p.hideForeignButton, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), option2);
    QCOMPARE(option2->cursorPosition(), 3);
    QVERIFY(!option2->hasSelectedText());
    QTest::keyClicks(option2, QStringLiteral("x"));
    QCOMPARE(option2->text(), QString::fromUtf8("Eléx niño½!s"));
}

void TestQuizEditorWindow::paletteNeedsAVisibleTarget()
{
    // The test editor hides the option boxes a question does not use: the
    // palettes never type into a hidden box.
    QWidget panel;
    panel.resize(1200, 900);
    auto *visible = new QLineEdit(&panel);
    auto *hidden = new QLineEdit(&panel);
    hidden->hide();
    PalettePlaces places{QPoint(12840, 2160), QPoint(13080, 2160), QPoint(13560, 2640), QPoint(13320, 2640),
                         QColor(224, 224, 224)};
    CharacterPalettes palettes(&panel, places);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QCOMPARE(palettes.charsBox->palette().color(QPalette::Window), QColor(224, 224, 224));
    QWidget *target = hidden;
    palettes.target = [&] { return target; };
    palettes.clickChar(0);
    QCOMPARE(hidden->text(), QString());
    target = visible;
    palettes.clickChar(0);
    QCOMPARE(visible->text(), QString::fromUtf8("À"));
    target = nullptr;
    palettes.clickChar(1);
    QCOMPARE(visible->text(), QString::fromUtf8("À"));
}

void TestQuizEditorWindow::charactersTheFileCannotKeepAreRefused()
{
    Fixture f;
    QuizEditorWindow &w = f.w();
    QTest::keyClicks(w.textBoxes[0], QStringLiteral("abc"));
    // Typed, and pasted over the caret: neither reaches the box.
    QTest::sendKeyEvent(QTest::Click, w.textBoxes[0], Qt::Key_unknown, QString::fromUtf8("Ω"),
                        Qt::NoModifier);
    w.textBoxes[0]->insert(QString::fromUtf8("x¥y"));
    w.textBoxes[0]->insert(QStringLiteral("line\nbreak"));
    QCOMPARE(w.textBoxes[0]->text(), QStringLiteral("abc"));
    QCOMPARE(w.textBoxes[0]->cursorPosition(), 3);
    QCOMPARE(f.doc().boxes()[0], QStringLiteral("abc"));
    QCOMPARE(f.prompts.beeps, 3);
    // Windows-1252's own characters are welcome.
    w.textBoxes[0]->insert(QString::fromUtf8("€‰"));
    QCOMPARE(f.doc().boxes()[0], QString::fromUtf8("abc€‰"));
}

void TestQuizEditorWindow::fontDialog()
{
    Fixture f;
    QuizEditorWindow &w = f.w();
    f.addQuestion(makeQuestion(QStringLiteral("Q"), Category::Easy));
    f.saveAs(QStringLiteral("fonts"));
    QVERIFY(!w.saveAction->isEnabled());
    const QFont before = w.textBoxes[0]->font();

    // Cancel: nothing changes.
    w.fontButton->click();
    // The dialog opens at Verdana, or where it is not installed, at the font
    // that stands in for it.
    const QString shown = f.prompts.log.last().mid(QStringLiteral("font: ").size());
    QVERIFY(QFontDatabase::hasFamily(QStringLiteral("Verdana"))
                ? shown == QStringLiteral("Verdana")
                : shown == QFontInfo(QFont(QStringLiteral("Verdana"))).family());
    QCOMPARE(w.textBoxes[0]->font(), before);
    QVERIFY(!f.doc().changed());
    QVERIFY(!w.saveAction->isEnabled());

    // The same font again changes nothing either.
    f.prompts.fontAnswers = {pointFont(QStringLiteral("Verdana"), 18)};
    w.fontButton->click();
    QVERIFY(!f.doc().changed());

    // Arial 12 bold: every box takes it, and Save writes it in the trailer.
    QFont arial = pointFont(QStringLiteral("Arial"), 12, true);
    f.prompts.fontAnswers = {arial};
    w.fontButton->click();
    for (QLineEdit *box : w.textBoxes) {
        QCOMPARE(box->font().family(), QStringLiteral("Arial"));
        QCOMPARE(box->font().pointSize(), 12);
        QVERIFY(box->font().bold());
    }
    QVERIFY(f.doc().changed());
    QVERIFY(w.saveAction->isEnabled());
    w.saveAction->trigger();
    QVERIFY(
        fileBytes(f.world.path(QStringLiteral("fonts.pdg"))).endsWith("\r\nArial\r\n-1 \r\n 0 \r\n 12 \r\n"));

    // A cancelled dialog leaves unsaved changes marked: leaving still asks.
    f.addQuestion(makeQuestion(QStringLiteral("R"), Category::Easy));
    w.fontButton->click();
    QVERIFY(f.doc().changed());
    f.presses = {QStringLiteral("ComCancel")};
    w.exitAction->trigger();
    QCOMPARE(f.modals.last(), QStringLiteral("SaveBox"));
    QCOMPARE(f.quits, 0);
}

void TestQuizEditorWindow::fontDialogKeepsAFontThatIsNotInstalled()
{
    // A quiz written on another computer, in a font this one does not have.
    const QString absent = QStringLiteral("Pondera Absent Face");
    QVERIFY(!QFontDatabase::hasFamily(absent));
    Fixture f;
    QuizEditorWindow &w = f.w();
    const DisplayFont fileFont{absent, true, false, 17};
    const QString quiz = f.world.quiz(QStringLiteral("Abroad.pdg"),
                                      makeQuestions(QStringLiteral("A"), 2, Category::Easy), fileFont);
    const QByteArray before = fileBytes(quiz);
    f.prompts.fileAnswers = {quiz};
    w.openAction->trigger();

    // The dialog opens at the font the boxes are drawn in, and Cancel keeps
    // everything.
    w.fontButton->click();
    const QString shown = f.prompts.log.last().mid(QStringLiteral("font: ").size());
    QVERIFY2(QFontDatabase::hasFamily(shown), qPrintable(shown));
    QCOMPARE(shown, QFontInfo(w.textBoxes[0]->font()).family());
    QCOMPARE(f.doc().font(), fileFont);
    QVERIFY(!f.doc().changed());

    // OK with the font as shown: the quiz keeps its own font exactly.
    f.prompts.fontAnswers = {pointFont(shown, 17, true)};
    w.fontButton->click();
    QCOMPARE(f.doc().font(), fileFont);
    QVERIFY(!f.doc().changed());
    QVERIFY(!w.saveAction->isEnabled());

    // The same face a size larger keeps the name, bold and italic.
    f.prompts.fontAnswers = {pointFont(shown, 20, true)};
    w.fontButton->click();
    QCOMPARE(f.doc().font(), (DisplayFont{absent, true, false, 20}));
    w.saveAction->trigger();
    QByteArray expected = before;
    expected.replace("\r\n 17 \r\n", "\r\n 20 \r\n");
    QCOMPARE(fileBytes(quiz), expected);
}

void TestQuizEditorWindow::saveAndYesKeepTheQuestionOnScreen()
{
    // A new list with one question typed in full and not confirmed: Save
    // confirms it and writes it.
    {
        Fixture f;
        QuizEditorWindow &w = f.w();
        f.typeQuestion(makeQuestion(QStringLiteral("Only"), Category::Medium));
        QVERIFY(w.saveAction->isEnabled());
        f.prompts.fileAnswers = {f.world.path(QStringLiteral("only"))};
        w.saveAction->trigger();
        QuestionListRead read = ReadQuestionList(f.world.path(QStringLiteral("only.pdg")), kMaxQuestions, {});
        QCOMPARE(read.status, ListReadStatus::Ok);
        QCOMPARE(read.questions,
                 (QList<GameQuestion>{makeQuestion(QStringLiteral("Only"), Category::Medium)}));
        QCOMPARE(w.questionNumber->text(), QStringLiteral(" Question 1 of 1"));
        QVERIFY(!f.doc().changed());

        // A change to a saved question, on screen only: Ctrl+S writes it.
        w.textBoxes[3]->setFocus();
        QTest::keyClicks(w.textBoxes[3], QStringLiteral(" more"));
        QVERIFY(w.saveAction->isEnabled());
        QTest::keyClick(w.textBoxes[3], Qt::Key_S, Qt::ControlModifier);
        read = ReadQuestionList(f.world.path(QStringLiteral("only.pdg")), kMaxQuestions, {});
        QCOMPARE(read.questions[0].answers[2], QStringLiteral("Only wrong 2 more"));
    }

    // Half a question (the question and its answer), then Ctrl+O and "Yes":
    // the editor says which box is empty, goes there, and opens nothing.
    Fixture f;
    QuizEditorWindow &w = f.w();
    f.addQuestion(makeQuestion(QStringLiteral("Saved"), Category::Easy));
    f.saveAs(QStringLiteral("half"));
    const QByteArray saved = fileBytes(f.world.path(QStringLiteral("half.pdg")));
    w.newQuestionButton->click();
    QTest::keyClicks(w.textBoxes[0], QStringLiteral("Half written?"));
    QTest::keyClick(w.textBoxes[0], Qt::Key_Return);
    QTest::keyClicks(w.textBoxes[1], QStringLiteral("Yes"));
    const QString other =
        f.world.quiz(QStringLiteral("other.pdg"), makeQuestions(QStringLiteral("O"), 2, Category::Easy));
    f.prompts.fileAnswers = {other};
    f.presses = {QStringLiteral("ComYes")};
    QTest::keyClick(w.textBoxes[1], Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(f.modals, QStringList{QStringLiteral("SaveBox")});
    QCOMPARE(f.prompts.messages.last(), messages::unfinishedQuestion(QStringLiteral("Option 2")));
    QVERIFY(!f.prompts.log.join(u'\n').contains(QStringLiteral("open: ")));
    QCOMPARE(QApplication::focusWidget(), w.textBoxes[2]);
    QCOMPARE(w.textBoxes[0]->text(), QStringLiteral("Half written?"));
    QCOMPARE(w.textBoxes[1]->text(), QStringLiteral("Yes"));
    QCOMPARE(w.fileNameBox->text(), QStringLiteral("half "));
    QCOMPARE(fileBytes(f.world.path(QStringLiteral("half.pdg"))), saved);

    // The same on leaving: nothing saved, the editor stays.
    f.presses = {QStringLiteral("ComYes")};
    w.exitAction->trigger();
    QCOMPARE(f.quits, 0);
    QCOMPARE(QApplication::focusWidget(), w.textBoxes[2]);

    // Finished, it is confirmed and saved with the list on "Yes".
    for (int i = 2; i <= 4; ++i)
        QTest::keyClicks(w.textBoxes[static_cast<size_t>(i)], QStringLiteral("No %1").arg(i));
    f.presses = {QStringLiteral("ComYes")};
    w.exitAction->trigger();
    QCOMPARE(f.quits, 1);
    const QuestionListRead read =
        ReadQuestionList(f.world.path(QStringLiteral("half.pdg")), kMaxQuestions, {});
    QCOMPARE(read.questions.size(), 2);
    QCOMPARE(read.questions[1].text, QStringLiteral("Half written?"));
}

void TestQuizEditorWindow::openShowsTheFileInItsFont()
{
    Fixture f;
    QuizEditorWindow &w = f.w();
    DisplayFont georgia{QStringLiteral("Georgia"), false, true, 20};
    const QString quiz = f.world.quiz(QStringLiteral("Spelling.pdg"),
                                      makeQuestions(QStringLiteral("S"), 4, Category::Medium), georgia);
    f.prompts.fileAnswers = {quiz};
    w.openAction->trigger();
    QCOMPARE(f.prompts.log.last(),
             QStringLiteral("open: Open|Pondera Files (*.pdg)|") + f.world.state.folders.application);
    QCOMPARE(w.fileNameBox->text(), QStringLiteral("Spelling "));
    QCOMPARE(w.questionNumber->text(), QStringLiteral(" Question 1 of 4"));
    QCOMPARE(w.addUp[1]->text(), QStringLiteral("4"));
    QVERIFY(w.gradeOptions[1]->isChecked());
    for (QLineEdit *box : w.textBoxes) {
        QCOMPARE(box->font().family(), QStringLiteral("Georgia"));
        QVERIFY(box->font().italic());
        QCOMPARE(box->font().pointSize(), 20);
    }
    QCOMPARE(enabledButtons(w),
             QStringLiteral("New Question,Delete Question,>,>>,Close,Save As,Print,Insert File"));

    // A file that cannot be opened: Mistake.wav, the message, nothing else.
    f.prompts.fileAnswers = {f.world.path(QStringLiteral("missing.pdg"))};
    w.openAction->trigger();
    QCOMPARE(f.prompts.messages.last(), messages::cantFindFile);
    QCOMPARE(f.world.sound.played.last(), QStringLiteral("Mistake.wav"));
    QCOMPARE(w.fileNameBox->text(), QStringLiteral("Spelling "));
    QCOMPARE(w.textBoxes[0]->font().family(), QStringLiteral("Georgia"));

    // Close: a new list, in the font of the last.
    w.closeAction->trigger();
    QCOMPARE(w.questionNumber->text(), QStringLiteral(" Question 0 of 0"));
    QCOMPARE(w.fileNameBox->text(), QString());
    QCOMPARE(w.textBoxes[0]->font().family(), QStringLiteral("Georgia"));
    QVERIFY(!w.closeAction->isEnabled());
}

void TestQuizEditorWindow::waysOut()
{
    Fixture f;
    QuizEditorWindow &w = f.w();
    f.addQuestion(makeQuestion(QStringLiteral("Q"), Category::Easy));

    // Closing the window: Cancel keeps it open.
    f.presses = {QStringLiteral("ComCancel")};
    QVERIFY(!w.close());
    QVERIFY(w.isVisible());
    QCOMPARE(f.quits, 0);
    QCOMPARE(f.world.sound.played.last(), QStringLiteral("Mistake.wav"));

    // Back to games: Yes, but the save dialog is cancelled: the editor stays.
    f.presses = {QStringLiteral("ComYes")};
    w.backAction->trigger();
    QCOMPARE(f.prompts.log.last(), QStringLiteral("save: Save As|Pondera Files  (*.pdg)|") +
                                       f.world.state.folders.application + u'|');
    QCOMPARE(f.backs, 0);
    QCOMPARE(f.doc().count(), 1);

    // Yes and a name: saved, and the games see the file (one Easy question
    // is not a game, so no file is open there).
    f.presses = {QStringLiteral("ComYes")};
    f.prompts.fileAnswers = {f.world.path(QStringLiteral("leaving"))};
    w.backAction->trigger();
    QCOMPARE(f.backs, 1);
    QVERIFY(QFile::exists(f.world.path(QStringLiteral("leaving.pdg"))));
    QVERIFY(!f.world.state.gameFileOpen());

    // Exit with nothing to lose quits at once; with changes, No quits too.
    const int asked = f.modals.size();
    w.exitAction->trigger();
    QCOMPARE(f.quits, 1);
    QCOMPARE(f.modals.size(), asked);
    // (The quit counted here ends nothing: the window is shown again.)
    w.show();
    f.addQuestion(makeQuestion(QStringLiteral("R"), Category::Easy));
    f.presses = {QStringLiteral("ComNo")};
    w.exitAction->trigger();
    QCOMPARE(f.quits, 2);
}

void TestQuizEditorWindow::theGamesMenuLeadsHere()
{
    QTemporaryDir dir;
    Application app(dir.path());
    ScriptedPrompts prompts;
    app.state().prompts = &prompts;
    MenuWindow &menu = app.menuWindow();
    menu.arriveFrom(nullptr);
    QVERIFY(menu.editorButton->isEnabled());
    menu.editorButton->show();
    menu.editorButton->click();
    QuizEditorWindow &editor = app.quizEditor();
    QVERIFY(editor.isVisible());
    QVERIFY(!menu.isVisible());
    QVERIFY(editor.timer1->isActive());
    fireTimer(&editor, QStringLiteral("Timer1"));
    QCOMPARE(editor.questionNumber->text(), QStringLiteral(" Question 0 of 0"));

    // A quiz of five in each grade, saved and taken back to the games.
    for (int g = 1; g <= 3; ++g) {
        for (int k = 1; k <= 5; ++k) {
            if (!editor.document().pending())
                editor.newQuestionButton->click();
            for (int i = 0; i < 5; ++i)
                QTest::keyClicks(editor.textBoxes[static_cast<size_t>(i)],
                                 QStringLiteral("g%1 q%2 box%3").arg(g).arg(k).arg(i));
            editor.gradeOptions[static_cast<size_t>(g - 1)]->click();
            editor.okButton->click();
        }
    }
    QCOMPARE(editor.questionNumber->text(), QStringLiteral(" Question 15 of 15"));
    prompts.fileAnswers = {QDir(dir.path()).filePath(QStringLiteral("class quiz"))};
    editor.saveAsAction->trigger();
    editor.backAction->trigger();
    QVERIFY(menu.isVisible());
    QVERIFY(!editor.isVisible());
    QVERIFY(app.state().gameFileOpen());
    QCOMPARE(app.state().bank.questionCount, 15);
    QCOMPARE(app.state().bank.path, QDir(dir.path()).filePath(QStringLiteral("class quiz.pdg")));
    fireTimer(&menu, QStringLiteral("Timer1"));
    QVERIFY(menu.closeAction->isEnabled());
}

// File, "Print" (Ctrl+P): enabled with a list of questions; a cancelled print
// dialog prints nothing, a confirmed one prints to the chosen printer.
void TestQuizEditorWindow::printsTheList()
{
    Fixture f;
    QuizEditorWindow &w = f.w();
    QVERIFY(!w.printAction->isEnabled());
    QCOMPARE(w.printAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    f.addQuestion(makeQuestion(QStringLiteral("One"), Category::Easy));
    f.addQuestion(makeQuestion(QStringLiteral("Two"), Category::Difficult));
    QVERIFY(w.printAction->isEnabled());

    const QString pdf = f.world.path(QStringLiteral("list.pdf"));
    f.prompts.printerAnswers = {false, true};
    f.prompts.onPrinter = [&](QPrinter &printer) { printer.setOutputFileName(pdf); };
    w.printAction->trigger();
    QCOMPARE(f.prompts.log.filter(QStringLiteral("printer")).size(), 1);
    QVERIFY(!QFile::exists(pdf));
    w.printAction->trigger();
    QFile printed(pdf);
    QVERIFY(printed.open(QIODevice::ReadOnly));
    QVERIFY(printed.readAll().startsWith("%PDF"));
    QVERIFY(f.prompts.messages.isEmpty());

    // Print Preview is offered with Print and shows the very same pages.
    QVERIFY(w.previewAction->isEnabled());
    const QString preview = f.world.path(QStringLiteral("preview.pdf"));
    f.prompts.previewFile = preview;
    w.previewAction->trigger();
    QCOMPARE(f.prompts.log.filter(QStringLiteral("preview")).size(), 1);
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    QVERIFY2(!pdftotext.isEmpty(), "pdftotext (poppler-utils) is needed");
    auto text = [&](const QString &file) {
        QProcess run;
        run.start(pdftotext, {QStringLiteral("-layout"), file, QStringLiteral("-")});
        return run.waitForFinished() ? QString::fromUtf8(run.readAllStandardOutput()) : QString();
    };
    const QString printedText = text(pdf);
    QVERIFY2(printedText.contains(QStringLiteral("One")) && printedText.contains(QStringLiteral("Two")),
             qPrintable(printedText));
    QCOMPARE(text(preview), printedText);
}

// Save As under the name of a file that is there asks before it replaces it.
void TestQuizEditorWindow::saveAsOverAFileAsks()
{
    Fixture f;
    f.addQuestion(makeQuestion(QStringLiteral("One"), Category::Easy));
    f.saveAs(QStringLiteral("quiz"));
    QVERIFY(QFile::exists(f.world.path(QStringLiteral("quiz.pdg"))));
    QVERIFY(f.prompts.log.filter(QStringLiteral("ask:")).isEmpty());
    f.prompts.yesNoCancelAnswers = {PromptAnswer::Cancel};
    f.saveAs(QStringLiteral("quiz"));
    QCOMPARE(f.prompts.log.filter(QStringLiteral("ask:")),
             QStringList{QStringLiteral("ask: File already exists\nDo you want to replace it?")});
}

// OK in the font dialog without a change keeps the quiz's font exactly, as
// the dialog shows it: for DejaVu Sans the first style is "Oblique", where a
// dialog opened without a style would stand.
void TestQuizEditorWindow::fontDialogOkWithNothingChanged_data()
{
    QTest::addColumn<DisplayFont>("font");
    QTest::newRow("DejaVu Sans") << DisplayFont{QStringLiteral("DejaVu Sans"), false, false, 18};
    QTest::newRow("DejaVu Sans bold italic") << DisplayFont{QStringLiteral("DejaVu Sans"), true, true, 14};
    QTest::newRow("Verdana, drawn in its substitute")
        << DisplayFont{QStringLiteral("Verdana"), false, false, 18};
    QTest::newRow("Comic Sans MS") << DisplayFont{QStringLiteral("Comic Sans MS"), false, false, 16};
}

void TestQuizEditorWindow::fontDialogOkWithNothingChanged()
{
    QFETCH(DisplayFont, font);
    registerFontSubstitutes();
    Fixture f;
    QuizEditorWindow &w = f.w();
    const QString quiz =
        f.world.quiz(QStringLiteral("Font.pdg"), makeQuestions(QStringLiteral("F"), 2, Category::Easy), font);
    f.prompts.fileAnswers = {quiz};
    w.openAction->trigger();
    QCOMPARE(f.doc().font(), font);

    f.prompts.onFont = qtFontDialogOk;
    w.fontButton->click();
    QCOMPARE(f.doc().font(), font);
    QVERIFY(!f.doc().changed());
    QVERIFY(!w.saveAction->isEnabled());
    QCOMPARE(w.textBoxes[1]->font().italic(), font.italic);
    QCOMPARE(w.textBoxes[1]->font().bold(), font.bold);

    // A style chosen in the dialog is still taken.
    f.prompts.onFont = [](const QFont &start) {
        QFont chosen = qtFontDialogOk(start);
        chosen.setStyleName(QString());
        chosen.setItalic(!start.italic());
        return chosen;
    };
    w.fontButton->click();
    QCOMPARE(f.doc().font().italic, !font.italic);
    QCOMPARE(f.doc().font().name, font.name);
    QVERIFY(f.doc().changed());
}

// The same with Qt's own dialog, opened for real and confirmed at once.
void TestQuizEditorWindow::theRealFontDialogOkWithNothingChanged()
{
    if (!QFontDatabase::hasFamily(QStringLiteral("DejaVu Sans")))
        QSKIP("DejaVu Sans is not installed");
    Fixture f;
    QuizEditorWindow &w = f.w();
    const DisplayFont font{QStringLiteral("DejaVu Sans"), false, false, 18};
    f.prompts.fileAnswers = {f.world.quiz(QStringLiteral("Real.pdg"),
                                          makeQuestions(QStringLiteral("R"), 2, Category::Easy), font)};
    w.openAction->trigger();

    QtPrompts real;
    f.world.state.prompts = &real;
    QString openedAt;
    auto confirmWith = [&openedAt](const QString &style) {
        // Queued: it runs in the dialog's own event loop, once it is up.
        QMetaObject::invokeMethod(
            qApp,
            [&openedAt, style] {
                auto *dialog = qobject_cast<QFontDialog *>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                openedAt = QFontDatabase::styleString(dialog->currentFont());
                if (!style.isEmpty())
                    dialog->setCurrentFont(QFontDatabase::font(dialog->currentFont().family(), style, 18));
                dialog->accept();
            },
            Qt::QueuedConnection);
    };
    confirmWith(QString());
    w.fontButton->click();
    QCOMPARE(openedAt, QStringLiteral("Book"));
    QCOMPARE(f.doc().font(), font);
    QVERIFY(!f.doc().changed());

    confirmWith(QStringLiteral("Bold"));
    w.fontButton->click();
    f.world.state.prompts = &f.prompts;
    QCOMPARE(f.doc().font(), (DisplayFont{QStringLiteral("DejaVu Sans"), true, false, 18}));
    QVERIFY(f.doc().changed());
}

// Edit, "Undo" and "Redo" with their keys: a delete, asked as before, is
// taken back and done again; the font follows; the menu names the change.
void TestQuizEditorWindow::undoAndRedo()
{
    Fixture f;
    QuizEditorWindow &w = f.w();
    for (const GameQuestion &q : makeQuestions(QStringLiteral("Q"), 3, Category::Easy))
        f.addQuestion(q);
    QVERIFY(w.undoAction->isEnabled());
    QCOMPARE(w.undoAction->text(), QStringLiteral("&Undo Add question 3"));
    QVERIFY(!w.redoAction->isEnabled());
    QCOMPARE(w.redoAction->text(), QStringLiteral("&Redo"));

    w.previousButton->click();
    f.presses = {QStringLiteral("Command1")}; // Yes
    w.deleteButton->click();
    QCOMPARE(f.modals.last(), QStringLiteral("MessageBox2"));
    QCOMPARE(w.questionNumber->text(), QStringLiteral(" Question 2 of 2"));
    QCOMPARE(w.undoAction->text(), QStringLiteral("&Undo Delete question 2"));

    // Ctrl+Z from the question box, which has the focus and no typing of its own.
    QCOMPARE(QApplication::focusWidget(), w.textBoxes[0]);
    QTest::keyClick(w.textBoxes[0], Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.questionNumber->text(), QStringLiteral(" Question 2 of 3"));
    QCOMPARE(w.textBoxes[0]->text(), QStringLiteral("Q 2"));
    QCOMPARE(w.textBoxes[1]->text(), QStringLiteral("Q 2 right"));
    QCOMPARE(w.redoAction->text(), QStringLiteral("&Redo Delete question 2"));
    QCOMPARE(w.undoAction->text(), QStringLiteral("&Undo Add question 3"));
    verifyMenusFollowButtons(w);
    // The boxes of a new list keep their first look.
    QCOMPARE(w.textBoxes[0]->font().pointSizeF(), 12.0);

    QTest::keyClick(w.textBoxes[0], Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(w.questionNumber->text(), QStringLiteral(" Question 2 of 2"));
    QCOMPARE(w.textBoxes[0]->text(), QStringLiteral("Q 3"));
    QTest::keyClick(w.textBoxes[0], Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.textBoxes[0]->text(), QStringLiteral("Q 2"));
    QTest::keyClick(w.textBoxes[0], Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(w.textBoxes[0]->text(), QStringLiteral("Q 3"));
    QVERIFY(!w.redoAction->isEnabled());

    // The font, from the menu entry.
    f.prompts.fontAnswers = {pointFont(QStringLiteral("Arial"), 12, true)};
    w.fontButton->click();
    QCOMPARE(w.textBoxes[0]->font().pointSize(), 12);
    QCOMPARE(w.undoAction->text(), QStringLiteral("&Undo Change font"));
    w.undoAction->trigger();
    QCOMPARE(w.textBoxes[0]->font().pointSize(), 18);
    QCOMPARE(f.doc().font(), DisplayFont{});
    QCOMPARE(w.undoAction->text(), QStringLiteral("&Undo Delete question 2"));

    // Undo back to the saved list: nothing to save, and leaving asks nothing.
    f.saveAs(QStringLiteral("undone"));
    w.redoAction->trigger();
    QVERIFY(w.saveAction->isEnabled());
    w.undoAction->trigger();
    QVERIFY(!w.saveAction->isEnabled());
    const int asked = f.modals.size();
    w.exitAction->trigger();
    QCOMPARE(f.modals.size(), asked);
    QCOMPARE(f.quits, 1);
}

// Typing in a box keeps the box's own undo; the editor's Undo is off until
// the question is confirmed.
void TestQuizEditorWindow::undoWaitsForTheTyping()
{
    Fixture f;
    QuizEditorWindow &w = f.w();
    for (const GameQuestion &q : makeQuestions(QStringLiteral("Q"), 2, Category::Easy))
        f.addQuestion(q);
    w.previousButton->click();
    QTest::keyClicks(w.textBoxes[0], QStringLiteral(" edited"));
    QVERIFY(!w.undoAction->isEnabled());
    QVERIFY(!w.redoAction->isEnabled());
    for (int i = 0; i < 20 && w.textBoxes[0]->isUndoAvailable(); ++i)
        QTest::keyClick(w.textBoxes[0], Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.textBoxes[0]->text(), QStringLiteral("Q 1"));
    QCOMPARE(f.doc().count(), 2);
    QVERIFY(!w.undoAction->isEnabled());
    // The editor's keys do nothing meanwhile.
    QTest::keyClick(w.textBoxes[0], Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.doc().count(), 2);

    // Confirmed as it was, the question is no change: Undo names the last one.
    QTest::keyClicks(w.textBoxes[0], QStringLiteral("!"));
    QTest::keyClick(w.textBoxes[0], Qt::Key_Backspace);
    w.okButton->click();
    QCOMPARE(w.undoAction->text(), QStringLiteral("&Undo Add question 2"));
    QTest::keyClicks(w.textBoxes[0], QStringLiteral("?"));
    w.okButton->click();
    QCOMPARE(w.undoAction->text(), QStringLiteral("&Undo Change question 1"));
    w.undoAction->trigger();
    QCOMPARE(w.textBoxes[0]->text(), QStringLiteral("Q 1"));
    QCOMPARE(f.doc().questions()[0].text, QStringLiteral("Q 1"));
}

// "Exit" asks "Save file?" once, whatever the answer, when it runs as in
// the program: the quit that follows closes the window again.
void TestQuizEditorWindow::exitAsksOnce_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("quits");
    QTest::addColumn<bool>("saved");
    QTest::newRow("No") << QStringLiteral("ComNo") << true << false;
    QTest::newRow("Yes") << QStringLiteral("ComYes") << true << true;
    QTest::newRow("Cancel") << QStringLiteral("ComCancel") << false << false;
}

void TestQuizEditorWindow::exitAsksOnce()
{
    QFETCH(QString, answer);
    QFETCH(bool, quits);
    QFETCH(bool, saved);
    Fixture f;
    QuizEditorWindow &w = f.w();
    f.addQuestion(makeQuestion(QStringLiteral("Kept"), Category::Easy));
    f.saveAs(QStringLiteral("exit"));
    const QByteArray before = fileBytes(f.world.path(QStringLiteral("exit.pdg")));
    f.addQuestion(makeQuestion(QStringLiteral("Added"), Category::Easy));
    f.editor->quitApplication = [&f] {
        ++f.quits;
        QApplication::quit();
    };
    // A second question would be answered the other way.
    f.presses = {answer,
                 answer == QStringLiteral("ComYes") ? QStringLiteral("ComNo") : QStringLiteral("ComYes")};
    f.modals.clear();
    runInEventLoop([&w] { w.exitAction->trigger(); });
    QCOMPARE(f.modals, QStringList{QStringLiteral("SaveBox")});
    QCOMPARE(f.quits, quits ? 1 : 0);
    QCOMPARE(w.isVisible(), !quits);
    const QByteArray after = fileBytes(f.world.path(QStringLiteral("exit.pdg")));
    QCOMPARE(after != before, saved);
    QCOMPARE(after.contains("Added"), saved);
}

QTEST_MAIN(TestQuizEditorWindow)
#include "test_quizeditorwindow.moc"
