#include "games/millionaire/millionairewindow.h"
#include "questions/questionround.h"
#include "support/firetimer.h"
#include "support/testseams.h"
#include "widgets/answerarea.h"
#include "widgets/shape.h"
#include "widgets/uikit.h"

#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {
// The question area as Millionaire places it.
AnswerAreaPlaces places()
{
    return MillionaireWindow::answerPlaces();
}
} // namespace

class AnswerAreaTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QuestionBank m_bank;

private Q_SLOTS:
    void initTestCase()
    {
        registerFontSubstitutes();
        QList<GameQuestion> list;
        for (int i = 0; i < 15; ++i)
            list << GameQuestion{QStringLiteral("Fish & chips %1?").arg(i + 1),
                                 {QStringLiteral("Right & proper"), QStringLiteral("Wrong one"),
                                  QStringLiteral("Wrong two"), QStringLiteral("Wrong three")},
                                 Category(i / 5 + 1)};
        const QString path = m_dir.filePath(QStringLiteral("q.pdg"));
        QCOMPARE(WriteQuestionFile(path, list, DisplayFont{QStringLiteral("Verdana"), true, false, 18}),
                 WriteStatus::Ok);
        QCOMPARE(OpenQuestionBank(m_bank, path).status, OpenStatus::Ok);
    }

    void showsAnswersOneByOneThenTakesOneChoice()
    {
        QWidget window;
        QWidget panel(&window);
        panel.resize(tw(18000), tw(12255));
        UsedMarks marks;
        // Position 1; order 3, 1, 0, 2: the correct answer lands in box C.
        ScriptedRandom random({0.0, 0.75, 0.25, 0.0, 0.5});
        QuestionRound round(scheduleFor(GameKind::Millionaire), m_bank, marks, random);
        AnswerArea area(&panel, &window, places(), round);
        area.setDisplayFont(m_bank.font);
        QSignalSpy shown(&area, &AnswerArea::answersShown);
        QSignalSpy chosen(&area, &AnswerArea::answerChosen);
        window.show();

        QVERIFY(round.prepare(0));
        area.showQuestion();
        QCOMPARE(area.questionBox->text(), QStringLiteral("Fish & chips 1?"));
        QVERIFY(area.questionBox->font().bold());
        QCOMPARE(area.timerDisplay->interval(), 1300);
        QVERIFY(area.timerDisplay->isActive());
        // The question is centred on its bar: top = bar top + (600 - height) / 2.
        const int height = AnswerArea::measureHeight(area.questionBox->font(), area.questionBox->text());
        QCOMPARE(area.questionBox->y(), tw(6360 + (600 - height) / 2));

        const QStringList expected = {QStringLiteral("Wrong three"), QStringLiteral("Wrong one"),
                                      QStringLiteral("Right & proper"), QStringLiteral("Wrong two")};
        for (int i = 0; i < 4; ++i) {
            // A key while the answers are still appearing does nothing.
            QVERIFY(!area.answerKey('c'));
            QVERIFY(area.answerBoxes[size_t(i)]->text().isEmpty());
            fireTimer(&window, QStringLiteral("TimerDisplay"));
            QCOMPARE(area.answerBoxes[size_t(i)]->text(), expected[i]);
        }
        QVERIFY(!area.timerDisplay->isActive());
        QCOMPARE(shown.count(), 1);

        // A click on box B's letter chooses it; a second click does nothing.
        QTest::mouseClick(area.letterboxes[1], Qt::LeftButton);
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.at(0).at(0).toInt(), 1);
        QCOMPARE(area.groupColour(1), colours::ChosenOrange);
        QCOMPARE(area.answerBoxes[1]->palette().color(QPalette::Window), colours::ChosenOrange);
        QTest::mouseClick(area.answerBoxes[2], Qt::LeftButton);
        QVERIFY(!area.answerKey('c'));
        QCOMPARE(chosen.count(), 1);

        QVERIFY(!area.confirmAnswer());
        QCOMPARE(area.groupColour(2), colours::CorrectGreen);
        QCOMPARE(area.groupColour(1), colours::ChosenOrange);

        area.clearQuestionArea();
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(area.groupColour(i), colours::Cream);
            QVERIFY(area.answerBoxes[size_t(i)]->text().isEmpty());
        }
        QVERIFY(area.questionBox->text().isEmpty());
    }

    void keysChooseOnceAnswersAreAccepted()
    {
        QWidget window;
        QWidget panel(&window);
        UsedMarks marks;
        ScriptedRandom random({0.0, 0.0, 0.25, 0.5, 0.75});
        QuestionRound round(scheduleFor(GameKind::Millionaire), m_bank, marks, random);
        AnswerArea area(&panel, &window, places(), round);
        QVERIFY(round.prepare(0));
        area.showQuestion();
        for (int i = 0; i < 4; ++i)
            fireTimer(&window, QStringLiteral("TimerDisplay"));
        QVERIFY(area.answerKey('A')); // capitals count as small letters
        QVERIFY(area.confirmAnswer());
        QCOMPARE(area.groupColour(0), colours::CorrectGreen);
    }

    // Question files are written by anyone: whatever looks like markup in a
    // question or an answer is shown as typed, measured as one plain line, and
    // never makes Qt load a picture (a picture of /dev/zero would never end).
    void fileTextIsShownAsTyped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("paragraph") << QStringLiteral("a <p> b");
        QTest::newRow("line break") << QStringLiteral("<br>");
        QTest::newRow("bold") << QStringLiteral("<b>x</b>");
        QTest::newRow("endless picture") << QStringLiteral("<img src='/dev/zero'>");
        QTest::newRow("entity") << QStringLiteral("&amp;");
        // A real picture 3000 pixels tall: read as markup, it would make the line that tall.
        QTest::newRow("tall picture") << QStringLiteral("<img src='%1'>").arg(m_dir.filePath("tall.png"));
    }

    void fileTextIsShownAsTyped()
    {
        QFETCH(QString, text);
        QImage tall(20, 3000, QImage::Format_RGB32);
        tall.fill(Qt::red);
        QVERIFY(tall.save(m_dir.filePath("tall.png")));

        QList<GameQuestion> list;
        for (int i = 0; i < 15; ++i)
            list << GameQuestion{
                text,
                {text, QStringLiteral("two"), QStringLiteral("three"), QStringLiteral("four")},
                Category(i / 5 + 1)};
        const QString path = m_dir.filePath(QStringLiteral("markup.pdg"));
        QCOMPARE(WriteQuestionFile(path, list, DisplayFont{}), WriteStatus::Ok);
        QuestionBank bank;
        QCOMPARE(OpenQuestionBank(bank, path).status, OpenStatus::Ok);

        QWidget window;
        QWidget panel(&window);
        UsedMarks marks;
        // The correct answer lands in box A.
        ScriptedRandom random({0.0, 0.0, 0.25, 0.5, 0.75});
        QuestionRound round(scheduleFor(GameKind::Millionaire), bank, marks, random);
        AnswerArea area(&panel, &window, places(), round);
        area.setDisplayFont(bank.font);
        const QFont font = area.questionBox->font();
        const int oneLine = AnswerArea::measureHeight(font, QStringLiteral("x"));
        QCOMPARE(AnswerArea::measureHeight(font, text), oneLine);

        QVERIFY(round.prepare(0));
        area.showQuestion();
        for (int i = 0; i < 4; ++i)
            fireTimer(&window, QStringLiteral("TimerDisplay"));
        for (QLabel *label : {area.questionBox, area.answerBoxes[0]}) {
            QCOMPARE(label->textFormat(), Qt::PlainText);
            QCOMPARE(label->text(), text);
            QCOMPARE(label->height(), tw(oneLine));
        }
    }

    void hidingAGroupAndClearingShowsItAgain()
    {
        QWidget window;
        QWidget panel(&window);
        UsedMarks marks;
        ScriptedRandom random;
        QuestionRound round(scheduleFor(GameKind::Millionaire), m_bank, marks, random);
        AnswerArea area(&panel, &window, places(), round);
        window.show();
        area.hideGroup(3);
        QVERIFY(!area.answerBoxes[3]->isVisible());
        QVERIFY(!area.bars[3]->isVisible());
        QVERIFY(!area.leftCurves[3]->isVisible());
        area.clearQuestionArea();
        QVERIFY(area.answerBoxes[3]->isVisible());
        QVERIFY(area.rightCurves[3]->isVisible());
        QCOMPARE(area.letterboxes[3]->text(), QStringLiteral("D:"));
        QCOMPARE(area.letterboxes[0]->geometry(), twRect(1440, 7920, 405, 405));
    }
};

QTEST_MAIN(AnswerAreaTest)
#include "test_answerarea.moc"
