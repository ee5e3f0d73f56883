// The At the races window and its options window driven as players would:
// clicks, keys and the window's timers fired by name instead of waited for.
#include "games/races/raceoptions.h"
#include "games/races/raceswindow.h"
#include "racefixture.h"
#include "scaledplay.h"
#include "shell/dialogs.h"
#include "shell/prompts.h"
#include "support/firetimer.h"
#include "support/scriptedprompts.h"
#include "widgets/animatedpicture.h"
#include "widgets/uikit.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

using namespace racetrack;

namespace {

const QString kPictures = QStringLiteral(PONDERA_APP_DIR "/Pictures/");

struct Fixture
{
    RaceWorld world;
    ScriptedPrompts prompts;
    SharedDialogs dialogs{world.state};
    RaceOptionsDialog options{world.state};
    RacesWindow window{world.state, dialogs, options};
    QStringList winTexts; // what the win window said, a line a showing
    int menuShown = 0;

    explicit Fixture(const QString &pictures = kPictures)
    {
        world.state.prompts = &prompts;
        world.state.folders = AppFolders::under(world.dir.path());
        world.state.folders.pictures = pictures;
        QDir().mkpath(world.state.folders.data);
        prompts.onModal = [this](QWidget *modal) {
            if (modal == &dialogs.winGame()) {
                winTexts << dialogs.winGame().label1->text();
                dialogs.winGame().okButton->click();
            }
        };
        window.showMenu = [this](QWidget *) { ++menuShown; };
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("the race window did not become active");
        window.startTimer1();
        fireTimer(&window, QStringLiteral("Timer1"));
    }

    RaceGame &game() { return window.game(); }
    QTimer *timer(const QString &name) { return window.findChild<QTimer *>(name); }
    bool fire(const QString &name) { return fireTimer(&window, name); }
    void fire(const QString &name, int times)
    {
        for (int i = 0; i < times; ++i)
            fireTimer(&window, name);
    }
    QString gallopTimer(int horse) { return QStringLiteral("TimerMoveHorse(%1)").arg(horse); }
    int correctBox() { return game().round().current().correctBox; }

    // A key as the player presses it: to the control that has the focus.
    void key(Qt::Key k)
    {
        QWidget *target = window.focusWidget() ? window.focusWidget() : &window;
        QTest::keyClick(target, k);
    }

    // The side named is asked; its answers appear; it answers.
    void answer(bool right)
    {
        fire(QStringLiteral("TimerAsk"));
        fire(QStringLiteral("TimerDisplay"), 4);
        key(static_cast<Qt::Key>(Qt::Key_A + (right ? correctBox() : (correctBox() + 1) % 4)));
        fire(QStringLiteral("TimerCheck"));
    }
    // One turn: a right answer gallops to its end, a wrong one is followed by Next.
    void turn(bool right)
    {
        const int side = game().side();
        answer(right);
        if (right)
            fire(gallopTimer(side - 1), kGallopTicks);
        else
            key(Qt::Key_Return);
    }
    // Player `winner` answers right, the other wrong, until the race is won.
    void playToWin(int winner)
    {
        window.clickStart();
        for (int i = 0; i < 40 && game().phase() != RacePhase::Won; ++i)
            turn(game().side() == winner);
    }
};

} // namespace

class TestRacesWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { registerFontSubstitutes(); }
    void playsByMouseAndKeysAtEveryScale();
    void movingPicturesAreDrawnOnceAtAScale();
    void placesFollowTheLayout_data();
    void placesFollowTheLayout();
    void everyHorsePictureLoadsAndLoops();
    void readyStateShowsStillHorses();
    void namesAreAskedForFirst();
    void withoutAFileTheOpenDialogComesAtOnce();
    void aSideIsNamedThenAsked();
    void gallopLengthAndDistance();
    void creepBetweenGallops();
    void fenceStepAndWrap();
    void crowdCheersEverySixteenAndAHalfSeconds();
    void wrongAnswerWaitsForNext();
    void keysGoToThePlayAreaWhileASideIsNamed();
    void finishLineScrollsInAndHorsesRunOut();
    void winWindowComesAfterThreeAndAHalfSeconds();
    void stopCancelsTheWinWindow_data();
    void stopCancelsTheWinWindow();
    void stopDuringTheRunOutStillShowsTheWin();
    void closeFileHidesHorsesAndStartLine();
    void missingPicturesLeaveHorsesBlank();
    void settingsReloadTheHorses();
    void optionsKeepColoursApart();
    void optionsNamesAndOk();
};

// Two turns at each scale: the first side's question answered by a click
// where its box is drawn, the second's by its letter; each right answer
// gallops its horse 1800 twips along the track at that scale.
void TestRacesWindow::playsByMouseAndKeysAtEveryScale()
{
    scaledplay::QuestionLook look;
    for (double scale : scaledplay::kScales) {
        Fixture f;
        RacesWindow &w = f.window;
        scaledplay::drawPanelAt(w, w.background, scale);
        w.clickStart();
        for (int question = 0; question < 2; ++question) {
            const int horse = f.game().side() - 1;
            f.fire(QStringLiteral("TimerAsk"));
            f.fire(QStringLiteral("TimerDisplay"), 4);
            look.check(*w.answerArea, f.world.state.bank.font.size, scale);
            if (QTest::currentTestFailed())
                return;
            const scaledplay::RightAnswer right{
                w.answerArea, f.correctBox(), [&f](int box) { f.key(static_cast<Qt::Key>(Qt::Key_A + box)); },
                [&f] { f.fire(QStringLiteral("TimerCheck")); }};
            right.choose(question == 0);
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(f.game().rightAnswers(), question + 1);
            f.fire(f.gallopTimer(horse), kGallopTicks);
            QCOMPARE(w.horseRun[size_t(horse)]->x(), qRound(tw(kHorseStart + 1800) * scale));
        }
    }
}

// At a scale, as in full screen, the fence strip and the horses keep the
// size they are shown at as they move, so that their pictures are drawn
// once and not again on every tick.
void TestRacesWindow::movingPicturesAreDrawnOnceAtAScale()
{
    for (double scale : {1.21, 0.75, 1.6}) {
        Fixture f;
        RacesWindow &w = f.window;
        scaledplay::drawPanelAt(w, w.background, scale);
        const QSize fenceSize = w.fence->size();
        const qint64 strip = w.fence->pixmap().cacheKey();
        QCOMPARE(w.fence->pixmap().size(), fenceSize * w.fence->devicePixelRatioF());
        const QSize horseSize = w.horseRun[0]->size();
        w.clickStart();
        f.answer(true);
        for (int tick = 0; tick < kGallopTicks; ++tick) {
            f.fire(QStringLiteral("TimerMoveFence"), 5);
            f.fire(f.gallopTimer(0));
            QCOMPARE(w.fence->size(), fenceSize);
            QCOMPARE(w.horseRun[0]->size(), horseSize);
        }
        QCOMPARE(w.fence->x(), qRound(tw(-5 * kFenceStep * kGallopTicks) * scale));
        QCOMPARE(w.horseRun[0]->x(), qRound(tw(kHorseStart + 1800) * scale));
        QCOMPARE(w.fence->pixmap().cacheKey(), strip);
    }
}

// A few places of the window, as the layout gives them in twips.
void TestRacesWindow::placesFollowTheLayout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    QTest::newRow("track") << "Picture1" << QRect(240, 120, 17295, 4815);
    QTest::newRow("still horse 2") << "HorseStop(1)" << QRect(120, 3000, 2700, 1320);
    QTest::newRow("colour marker") << "ColourMarker" << QRect(5880, 5640, 615, 495);
    QTest::newRow("question bar") << "Shape1(4)" << QRect(1440, 6720, 15315, 660);
    QTest::newRow("answer D bar") << "Shape1(3)" << QRect(9480, 9360, 7050, 660);
    QTest::newRow("answer C") << "AnswerBox(2)" << QRect(2040, 9430, 6420, 465);
    QTest::newRow("right end of B") << "RightCurve(1)" << QRect(16200, 8040, 660, 660);
    QTest::newRow("Menu") << "Command4" << QRect(6000, 11040, 1575, 615);
    QTest::newRow("Next") << "Command3" << QRect(8280, 11040, 1575, 615);
    QTest::newRow("Start") << "Command1" << QRect(10560, 11040, 1575, 615);
}

void TestRacesWindow::placesFollowTheLayout()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    Fixture f;
    auto *control = f.window.findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), twRect(twips.left(), twips.top(), twips.width(), twips.height()));
    QCOMPARE(f.window.objectName(), QStringLiteral("Races"));
    QCOMPARE(f.window.windowTitle(), QStringLiteral("At the races"));
}

// The pictures the build draws: each colour's still horse is opaque and
// the running horse loops without end, both 180 x 88 pixels.
void TestRacesWindow::everyHorsePictureLoadsAndLoops()
{
    for (int colour = 0; colour < kPlayerColourCount; ++colour) {
        AnimatedPicture running;
        QVERIFY(running.LoadGifFile(kPictures + QStringLiteral("Racehorse%1.gif").arg(colour)));
        QVERIFY(running.frameCount() >= 4);
        QCOMPARE(running.loops(), 0);
        QCOMPARE(QSize(running.actualWidth(), running.actualHeight()), QSize(180, 88));
        // The corner is transparent: the track shows through.
        QCOMPARE(qAlpha(running.animatedGif().pixel(0, 0)), 0);

        AnimatedPicture still;
        QVERIFY(still.LoadGifFile(kPictures + QStringLiteral("Horse%1.gif").arg(colour)));
        QCOMPARE(still.frameCount(), 1);
        const QImage frame = still.animatedGif();
        QCOMPARE(frame.size(), QSize(180, 88));
        // Transparent round the horse too, so that the start line shows beside it.
        QCOMPARE(qAlpha(frame.pixel(0, 0)), 0);
        // The jockey wears the side's colour.
        bool silks = false;
        for (int y = 0; y < frame.height() && !silks; ++y)
            for (int x = 0; x < frame.width() && !silks; ++x)
                silks = QColor(frame.pixel(x, y)) == playerColour(colour);
        QVERIFY2(silks, qPrintable(QStringLiteral("colour %1").arg(colour)));
    }
}

void TestRacesWindow::readyStateShowsStillHorses()
{
    Fixture f;
    QVERIFY(f.window.startButton->isVisible());
    QVERIFY(f.window.startButton->isEnabled());
    QVERIFY(f.window.closeFileAction->isEnabled());
    QVERIFY(f.window.startLine->isVisible());
    QCOMPARE(f.window.startLine->x(), tw(kStartLine));
    for (int i = 0; i < 2; ++i) {
        QVERIFY(f.window.horseStop[i]->isVisible());
        QVERIFY(!f.window.horseStop[i]->pixmap().isNull());
        // Behind a still horse the running one is not drawn at all.
        QVERIFY(!f.window.horseRun[i]->isVisible());
        QCOMPARE(f.window.horseStop[i]->x(), tw(kHorseStart));
    }
    QVERIFY(!f.window.label1->isVisible());
    QVERIFY(!f.window.colourMarker->isVisible());
    QVERIFY(!f.window.finishLine->isVisible());
    QVERIFY(!f.window.finishSign->isVisible());
    // Nothing moves while no race is run.
    for (QTimer *timer : f.window.findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly))
        QVERIFY2(!timer->isActive(), qPrintable(timer->objectName()));
    for (int i = 0; i < 2; ++i)
        QVERIFY(!f.window.horseRun[i]->isPlaying());

    // The start line runs through both still horses' boxes; beside the
    // horses it shows, white, as it does beside a running horse.
    const QImage track = f.window.track->grab().toImage();
    const int lineX = f.window.startLine->geometry().center().x();
    for (int i = 0; i < 2; ++i) {
        QLabel *still = f.window.horseStop[i];
        QVERIFY(still->geometry().left() < lineX && still->geometry().right() > lineX);
        const QImage picture = still->pixmap().toImage();
        int seen = 0;
        for (int y = still->y(); y < still->y() + picture.height(); ++y) {
            const QRgb drawn = picture.pixel(lineX - still->x(), y - still->y());
            const QColor shown = track.pixelColor(lineX, y);
            if (qAlpha(drawn) == 0) {
                QCOMPARE(shown, colours::White);
                ++seen;
            } else {
                QCOMPARE(shown.rgb(), drawn | 0xff000000u); // the horse itself, over the line
            }
        }
        QVERIFY2(seen > picture.height() / 3, qPrintable(QString::number(seen)));
    }
}

void TestRacesWindow::namesAreAskedForFirst()
{
    Fixture f;
    f.world.state.twoPlayer.names = {QString(), QStringLiteral("Bob")};
    // The player cancels the options window: no names, back to the menu.
    f.prompts.onModal = [&f](QWidget *modal) {
        if (modal == &f.options) {
            fireTimer(&f.options, QStringLiteral("Timer1"));
            f.options.cancelButton->click();
        }
    };
    f.window.startTimer1();
    f.fire(QStringLiteral("Timer1"));
    QVERIFY(f.prompts.log.contains(QStringLiteral("modal: RaceOptions")));
    QCOMPARE(f.menuShown, 1);

    // This time a name is typed and OK pressed: the race window stays.
    f.prompts.onModal = [&f](QWidget *modal) {
        if (modal == &f.options) {
            fireTimer(&f.options, QStringLiteral("Timer1"));
            QTest::keyClicks(f.options.nameBoxes[0], QStringLiteral("ann lee"));
            f.options.okButton->click();
        }
    };
    f.window.startTimer1();
    f.fire(QStringLiteral("Timer1"));
    QCOMPARE(f.menuShown, 1);
    QCOMPARE(f.world.state.twoPlayer.names[0], QStringLiteral("Ann Lee"));
    QVERIFY(f.window.startButton->isVisible());
}

void TestRacesWindow::withoutAFileTheOpenDialogComesAtOnce()
{
    Fixture f;
    f.window.closeFile();
    f.prompts.fileAnswers = {QString()}; // cancelled
    f.window.startTimer1();
    f.fire(QStringLiteral("Timer1"));
    QCOMPARE(f.prompts.log.filter(QStringLiteral("open:")).size(), 1);
    QVERIFY(!f.window.startButton->isVisible());
    QVERIFY(!f.window.startButton->isEnabled());
    QVERIFY(!f.window.horseStop[0]->isVisible());
    QVERIFY(!f.window.startLine->isVisible());

    f.prompts.fileAnswers = {f.world.path};
    f.window.startTimer1();
    f.fire(QStringLiteral("Timer1"));
    QVERIFY(f.window.startButton->isVisible());
    QVERIFY(f.window.startButton->isEnabled());
    QVERIFY(f.window.closeFileAction->isEnabled());
    QVERIFY(f.window.horseStop[1]->isVisible());
    QVERIFY(f.window.startLine->isVisible());
}

void TestRacesWindow::aSideIsNamedThenAsked()
{
    Fixture f;
    f.key(Qt::Key_Space); // Space starts the race
    QVERIFY(f.game().racing());
    QVERIFY(f.window.stopButton->isVisible());
    QVERIFY(!f.window.startButton->isVisible());
    QVERIFY(!f.window.optionsAction->isEnabled());
    for (int i = 0; i < 2; ++i) {
        QVERIFY(!f.window.horseStop[i]->isVisible());
        QVERIFY(f.window.horseRun[i]->isVisible());
        // The running horse plays once its picture is prepared, without end.
        fireTimer(f.window.horseRun[i], QStringLiteral("TimerPrepare"));
        QVERIFY(f.window.horseRun[i]->isPlaying());
        QCOMPARE(f.window.horseRun[i]->loopsRemaining(), 0);
    }
    QVERIFY(f.window.label1->isVisible());
    QCOMPARE(f.window.label1->text(), QStringLiteral("A question for Ann."));
    QVERIFY(f.window.colourMarker->isVisible());
    QCOMPARE(f.window.colourMarker->palette().color(QPalette::Window), playerColour(0));
    // The question follows 1.5 seconds later.
    QCOMPARE(f.timer(QStringLiteral("TimerAsk"))->interval(), 1500);
    QVERIFY(f.timer(QStringLiteral("TimerAsk"))->isActive());
    QVERIFY(f.window.answerArea->questionBox->text().isEmpty());
    f.fire(QStringLiteral("TimerAsk"));
    QVERIFY(f.window.answerArea->questionBox->text().startsWith(QStringLiteral("Easy")));
    QVERIFY(f.timer(QStringLiteral("TimerDisplay"))->isActive());
    QCOMPARE(f.timer(QStringLiteral("TimerCheck"))->interval(), 1800);
}

void TestRacesWindow::gallopLengthAndDistance()
{
    Fixture f;
    f.window.clickStart();
    f.answer(true);
    QTimer *gallop = f.timer(f.gallopTimer(0));
    QCOMPARE(gallop->interval(), 100);
    QVERIFY(gallop->isActive());
    QVERIFY(!f.timer(f.gallopTimer(1))->isActive());
    QCOMPARE(f.window.answerArea->groupColour(f.correctBox()), colours::CorrectGreen);
    f.fire(f.gallopTimer(0), 59);
    QVERIFY(gallop->isActive());
    QCOMPARE(f.window.horseRun[0]->x(), tw(kHorseStart + 59 * 30));
    QCOMPARE(f.window.horseRun[1]->x(), tw(kHorseStart));
    QCOMPARE(f.window.label1->text(), QStringLiteral("A question for Ann."));
    // The 60th tick, six seconds in, ends the gallop 1800 twips on; Bob is named.
    f.fire(f.gallopTimer(0));
    QVERIFY(!gallop->isActive());
    QCOMPARE(f.window.horseRun[0]->x(), tw(kHorseStart + 1800));
    QCOMPARE(f.window.label1->text(), QStringLiteral("A question for Bob."));
    QCOMPARE(f.window.colourMarker->palette().color(QPalette::Window), playerColour(1));
    QVERIFY(f.window.answerArea->questionBox->text().isEmpty());
    QVERIFY(f.timer(QStringLiteral("TimerAsk"))->isActive());
    // A tick of a timer that is not galloping moves nothing.
    f.fire(f.gallopTimer(0));
    QCOMPARE(f.window.horseRun[0]->x(), tw(kHorseStart + 1800));
}

void TestRacesWindow::creepBetweenGallops()
{
    Fixture f;
    f.window.clickStart();
    QTimer *creep = f.timer(QStringLiteral("TimerMoveHorse2"));
    QCOMPARE(creep->interval(), 450);
    QVERIFY(!creep->isActive());
    f.turn(true);
    QVERIFY(creep->isActive());
    f.fire(QStringLiteral("TimerMoveHorse2"), 4);
    QCOMPARE(f.window.horseRun[0]->x(), tw(kHorseStart + 1800 + 60));
    QCOMPARE(f.window.horseRun[1]->x(), tw(kHorseStart + 60));
    // Bob's right answer: the creep stops at the gallop's first tick.
    f.answer(true);
    f.fire(f.gallopTimer(1));
    QVERIFY(!creep->isActive());
}

void TestRacesWindow::fenceStepAndWrap()
{
    Fixture f;
    QTimer *fence = f.timer(QStringLiteral("TimerMoveFence"));
    QTimer *start = f.timer(QStringLiteral("TimerMoveStart"));
    QCOMPARE(fence->interval(), 20);
    QCOMPARE(start->interval(), 20);
    f.window.clickStart();
    QVERIFY(fence->isActive());
    QVERIFY(start->isActive());
    f.fire(QStringLiteral("TimerMoveFence"));
    QCOMPARE(f.window.fence->x(), tw(-45));
    f.fire(QStringLiteral("TimerMoveFence"), 359);
    QCOMPARE(f.window.fence->x(), tw(-16200));
    f.fire(QStringLiteral("TimerMoveFence"));
    QCOMPARE(f.window.fence->x(), 0);
    QVERIFY(fence->isActive());
    // The strip is wide enough to cover the track wherever it stands, and
    // its pattern one wrap along is the pattern at the start.
    QVERIFY(f.window.fence->width() + tw(-16245) >= f.window.track->width());
    const QImage strip = f.window.fence->pixmap().toImage();
    const int period = tw(16230);
    QCOMPARE(strip.copy(period, 0, f.window.track->width(), strip.height()),
             strip.copy(0, 0, f.window.track->width(), strip.height()));

    // The start line scrolls off the track in 60 ticks and stops there.
    f.fire(QStringLiteral("TimerMoveStart"), 59);
    QVERIFY(start->isActive());
    f.fire(QStringLiteral("TimerMoveStart"));
    QVERIFY(!start->isActive());
    QCOMPARE(f.window.startLine->x(), tw(kStartLineGone));
    QVERIFY(f.window.startLine->geometry().right() < 0);
}

void TestRacesWindow::crowdCheersEverySixteenAndAHalfSeconds()
{
    Fixture f;
    QTimer *crowd = f.timer(QStringLiteral("TimerCrowd"));
    QCOMPARE(crowd->interval(), 2000);
    QVERIFY(!crowd->isActive());
    f.window.clickStart();
    QCOMPARE(f.world.sound.played, QStringList{QStringLiteral("Crowd.wav")});
    QCOMPARE(crowd->interval(), 16500);
    QVERIFY(crowd->isActive());
    f.fire(QStringLiteral("TimerCrowd"), 2);
    QCOMPARE(f.world.sound.played.count(QStringLiteral("Crowd.wav")), 3);
    QVERIFY(crowd->isActive());
    // No sound for a right or a wrong answer in this game.
    f.turn(false);
    f.turn(true);
    QCOMPARE(f.world.sound.played.size(), 3);
    f.window.clickStop();
    QVERIFY(!crowd->isActive());
    QCOMPARE(f.world.sound.played.last(), QStringLiteral("Blank.wav"));

    // With sound off the crowd is silent, and Stop still plays the silence.
    f.world.state.settings.soundOn = 0;
    f.world.sound.played.clear();
    f.window.clickStart();
    f.fire(QStringLiteral("TimerCrowd"));
    f.window.clickStop();
    QCOMPARE(f.world.sound.played, QStringList{QStringLiteral("Blank.wav")});
}

void TestRacesWindow::wrongAnswerWaitsForNext()
{
    Fixture f;
    f.window.clickStart();
    f.answer(false);
    QVERIFY(f.window.nextButton->isVisible());
    QCOMPARE(f.window.horseRun[0]->x(), tw(kHorseStart));
    for (int i = 0; i < 2; ++i)
        QVERIFY(!f.timer(f.gallopTimer(i))->isActive());
    // Enter presses Next: the other side is named, the play area has the focus.
    f.key(Qt::Key_Return);
    QVERIFY(!f.window.nextButton->isVisible());
    QCOMPARE(f.window.label1->text(), QStringLiteral("A question for Bob."));
    QCOMPARE(f.window.focusWidget(), f.window.background);
    QCOMPARE(f.window.answerArea->groupColour(0), colours::Cream);
}

void TestRacesWindow::keysGoToThePlayAreaWhileASideIsNamed()
{
    Fixture f;
    f.window.startButton->setFocus();
    f.key(Qt::Key_Return);
    QVERIFY(f.game().racing());
    // Named: the window does not see keys first, and the focus is on the
    // play area, where Space and Enter press no button.
    QVERIFY(!f.window.keyPreview());
    QCOMPARE(f.window.focusWidget(), f.window.background);
    f.key(Qt::Key_Space);
    f.key(Qt::Key_Return);
    QVERIFY(f.game().racing());
    QVERIFY(f.window.stopButton->isVisible());
    // While the answers appear a letter chooses nothing.
    f.fire(QStringLiteral("TimerAsk"));
    f.fire(QStringLiteral("TimerDisplay"), 3);
    f.key(Qt::Key_B);
    QCOMPARE(f.game().phase(), RacePhase::Asking);
    // Once D is shown the window sees keys first again: "b" chooses box B.
    f.fire(QStringLiteral("TimerDisplay"));
    QVERIFY(f.window.keyPreview());
    f.key(Qt::Key_B);
    QCOMPARE(f.game().phase(), RacePhase::Checking);
    QCOMPARE(f.window.answerArea->groupColour(1), colours::ChosenOrange);
    QVERIFY(f.timer(QStringLiteral("TimerCheck"))->isActive());
}

void TestRacesWindow::finishLineScrollsInAndHorsesRunOut()
{
    Fixture f;
    f.playToWin(1);
    QCOMPARE(f.game().phase(), RacePhase::Won);
    QVERIFY(!f.window.label1->isVisible());
    QVERIFY(f.window.finishLine->isVisible());
    QVERIFY(f.window.finishSign->isVisible());
    QCOMPARE(f.window.finishLine->x(), tw(kFinishLine));
    QCOMPARE(f.window.finishSign->x(), tw(kFinishSign));
    QCOMPARE(f.world.sound.played.last(), QStringLiteral("success.wav"));
    QVERIFY(!f.timer(QStringLiteral("TimerCrowd"))->isActive());
    QTimer *end = f.timer(QStringLiteral("TimerEnd"));
    QCOMPARE(end->interval(), 20);
    QVERIFY(end->isActive());
    const int winnerAt = f.game().horseLeft(0);
    f.fire(QStringLiteral("TimerEnd"), 10);
    QCOMPARE(f.window.finishLine->x(), tw(kFinishLine - 300));
    QCOMPARE(f.window.finishSign->x(), tw(kFinishSign - 300));
    QCOMPARE(f.window.horseRun[0]->x(), tw(winnerAt + 300));
    int ticks = 10;
    while (end->isActive() && ticks < 1000) {
        f.fire(QStringLiteral("TimerEnd"));
        ++ticks;
    }
    QVERIFY(!end->isActive());
    QVERIFY(!f.timer(QStringLiteral("TimerMoveFence"))->isActive());
    for (int i = 0; i < 2; ++i) {
        QVERIFY(!f.window.horseRun[i]->isVisible());
        QVERIFY(!f.window.horseStop[i]->isVisible());
    }
    QVERIFY(!f.window.finishLine->isVisible());
    QVERIFY(!f.window.finishSign->isVisible());
    QVERIFY(f.timer(QStringLiteral("TimerWinGame"))->isActive());
}

void TestRacesWindow::winWindowComesAfterThreeAndAHalfSeconds()
{
    Fixture f;
    f.playToWin(2);
    QTimer *win = f.timer(QStringLiteral("TimerWinGame"));
    QCOMPARE(win->interval(), 3500);
    QVERIFY(win->isActive());
    QVERIFY(f.winTexts.isEmpty());
    f.fire(QStringLiteral("TimerEnd"), 5); // the run-out goes on meanwhile
    QVERIFY(f.winTexts.isEmpty());
    f.fire(QStringLiteral("TimerWinGame"));
    QCOMPARE(f.winTexts, QStringList{QStringLiteral("Bob wins.")});
    // Closing it ends the race.
    QVERIFY(!f.game().racing());
    QVERIFY(f.window.startButton->isVisible());
    QVERIFY(!f.window.stopButton->isVisible());
    QVERIFY(f.window.optionsAction->isEnabled());
    QVERIFY(f.window.horseStop[1]->isVisible());
    QCOMPARE(f.window.horseStop[1]->x(), tw(kHorseStart));
    QVERIFY(!f.timer(QStringLiteral("TimerEnd"))->isActive());
    QCOMPARE(f.world.sound.played.last(), QStringLiteral("Blank.wav"));
    // The loser is asked first in the next race.
    f.window.clickStart();
    QCOMPARE(f.window.label1->text(), QStringLiteral("A question for Ann."));
}

// A win window due when the race is left another way is never shown.
void TestRacesWindow::stopCancelsTheWinWindow_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Stop, then Start at once") << "stop-start";
    QTest::newRow("Menu") << "menu";
    QTest::newRow("Open file") << "open";
    QTest::newRow("Close file") << "close";
}

void TestRacesWindow::stopCancelsTheWinWindow()
{
    QFETCH(QString, how);
    Fixture f;
    f.playToWin(1);
    f.fire(QStringLiteral("TimerEnd"), 20);
    QVERIFY(f.timer(QStringLiteral("TimerWinGame"))->isActive());
    if (how == QLatin1String("stop-start")) {
        f.window.clickStop();
        f.window.clickStart();
    } else if (how == QLatin1String("menu")) {
        f.window.clickMenu();
        QCOMPARE(f.menuShown, 1);
    } else if (how == QLatin1String("open")) {
        f.prompts.fileAnswers = {QString()};
        f.window.openFile();
    } else {
        f.window.closeFile();
    }
    QVERIFY(!f.timer(QStringLiteral("TimerWinGame"))->isActive());
    QVERIFY(!f.timer(QStringLiteral("TimerEnd"))->isActive());
    f.fire(QStringLiteral("TimerWinGame"));
    QVERIFY(f.winTexts.isEmpty());
    QVERIFY(!f.prompts.log.contains(QStringLiteral("modal: WinGame")));
    if (how == QLatin1String("stop-start")) {
        // The new race goes on, Bob asked first after Ann's win.
        QVERIFY(f.game().racing());
        QCOMPARE(f.window.label1->text(), QStringLiteral("A question for Bob."));
        QCOMPARE(f.window.horseRun[0]->x(), tw(kHorseStart));
    }
}

void TestRacesWindow::stopDuringTheRunOutStillShowsTheWin()
{
    Fixture f;
    f.playToWin(1);
    f.fire(QStringLiteral("TimerEnd"), 20);
    f.window.clickStop();
    // The run-out halts and the horses are back at the start...
    QVERIFY(!f.game().racing());
    QVERIFY(!f.timer(QStringLiteral("TimerEnd"))->isActive());
    QCOMPARE(f.window.horseStop[0]->x(), tw(kHorseStart));
    QVERIFY(f.window.startButton->isVisible());
    // ...but the win is told when its time is up.
    QVERIFY(f.timer(QStringLiteral("TimerWinGame"))->isActive());
    QVERIFY(f.winTexts.isEmpty());
    f.fire(QStringLiteral("TimerWinGame"));
    QCOMPARE(f.winTexts, QStringList{QStringLiteral("Ann wins.")});
    QVERIFY(!f.timer(QStringLiteral("TimerWinGame"))->isActive());
    QVERIFY(f.window.startButton->isVisible() && f.window.startButton->isEnabled());
    QVERIFY(f.window.optionsAction->isEnabled());
    // The win that was told decides: Bob, who lost, is asked first.
    f.window.clickStart();
    QCOMPARE(f.window.label1->text(), QStringLiteral("A question for Bob."));
    f.fire(QStringLiteral("TimerWinGame"));
    QCOMPARE(f.winTexts.size(), 1);
}

void TestRacesWindow::closeFileHidesHorsesAndStartLine()
{
    Fixture f;
    f.window.clickStart();
    f.window.closeFile();
    QVERIFY(!f.game().racing());
    QVERIFY(!f.window.closeFileAction->isEnabled());
    QVERIFY(!f.window.startButton->isEnabled());
    QVERIFY(!f.window.stopButton->isVisible());
    QVERIFY(!f.window.startLine->isVisible());
    for (int i = 0; i < 2; ++i) {
        QVERIFY(!f.window.horseStop[i]->isVisible());
        QVERIFY(!f.window.horseRun[i]->isVisible());
    }
    f.key(Qt::Key_Return);
    QVERIFY(!f.game().racing());

    f.prompts.fileAnswers = {f.world.path};
    f.window.openFile();
    QVERIFY(f.window.startButton->isEnabled());
    QVERIFY(f.window.closeFileAction->isEnabled());
    QVERIFY(f.window.startLine->isVisible());
    QVERIFY(f.window.horseStop[0]->isVisible());
    f.key(Qt::Key_Return);
    QVERIFY(f.game().racing());
}

void TestRacesWindow::missingPicturesLeaveHorsesBlank()
{
    QTemporaryDir empty;
    Fixture f(empty.path() + u'/');
    QVERIFY(f.window.horseStop[0]->pixmap().isNull());
    QCOMPARE(f.window.horseRun[0]->frameCount(), 0);
    f.window.clickStart();
    f.turn(true);
    QCOMPARE(f.game().horseLeft(0), kHorseStart + 1800);
    QCOMPARE(f.window.horseRun[0]->x(), tw(kHorseStart + 1800));
}

void TestRacesWindow::settingsReloadTheHorses()
{
    Fixture f;
    const QImage before = f.window.horseStop[0]->pixmap().toImage();
    f.prompts.onModal = [&f](QWidget *modal) {
        if (modal == &f.options) {
            fireTimer(&f.options, QStringLiteral("Timer1"));
            f.options.chooseColour(0, 5);
            f.options.okButton->click();
        }
    };
    f.window.optionsAction->trigger();
    QCOMPARE(f.world.state.settings.colour1, 5);
    const QImage after = f.window.horseStop[0]->pixmap().toImage();
    QVERIFY(after != before);
    AnimatedPicture green;
    QVERIFY(green.LoadGifFile(kPictures + QStringLiteral("Horse5.gif")));
    QCOMPARE(after.convertToFormat(QImage::Format_RGB32),
             green.animatedGif().convertToFormat(QImage::Format_RGB32));
    QVERIFY(f.window.horseStop[0]->isVisible());
    // Settings cannot be changed during a race.
    f.window.clickStart();
    QVERIFY(!f.window.optionsAction->isEnabled());
}

void TestRacesWindow::optionsKeepColoursApart()
{
    RaceWorld world;
    ScriptedPrompts prompts;
    world.state.prompts = &prompts;
    world.state.settings.colour1 = 2;
    world.state.settings.colour2 = 4;
    RaceOptionsDialog options(world.state);
    options.prepare(nullptr);
    fireTimer(&options, QStringLiteral("Timer1"));
    QVERIFY(options.options[0][2]->isChecked());
    QVERIFY(options.options[1][4]->isChecked());
    QVERIFY(!options.options[0][4]->isEnabled());
    QVERIFY(!options.options[1][2]->isEnabled());
    // A click on a picture chooses its colour when that colour is free...
    QTest::mouseClick(options.pictures[0][6], Qt::LeftButton);
    QVERIFY(options.options[0][6]->isChecked());
    QVERIFY(options.options[1][2]->isEnabled());
    QVERIFY(!options.options[1][6]->isEnabled());
    // ...and does nothing when the other player has it.
    QTest::mouseClick(options.pictures[0][4], Qt::LeftButton);
    QVERIFY(options.options[0][6]->isChecked());
    QVERIFY(!options.options[0][4]->isChecked());
    options.options[1][0]->click();
    QVERIFY(!options.options[0][0]->isEnabled());
    QVERIFY(options.options[0][4]->isEnabled());
    options.okButton->click();
    QCOMPARE(world.state.settings.colour1, 6);
    QCOMPARE(world.state.settings.colour2, 0);

    // A settings file that gave both players one colour is never shown so.
    world.state.settings.colour1 = 3;
    world.state.settings.colour2 = 3;
    options.prepare(nullptr);
    fireTimer(&options, QStringLiteral("Timer1"));
    QVERIFY(options.options[0][3]->isChecked());
    QVERIFY(!options.options[1][3]->isChecked());
    QVERIFY(!options.options[1][3]->isEnabled());
}

void TestRacesWindow::optionsNamesAndOk()
{
    RaceWorld world;
    ScriptedPrompts prompts;
    world.state.prompts = &prompts;
    world.state.folders = AppFolders::under(world.dir.path());
    QDir().mkpath(world.state.folders.data);
    world.state.twoPlayer.names = {QString(), QString()};
    RaceOptionsDialog options(world.state);
    options.show();
    options.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&options));
    options.prepare(nullptr);
    fireTimer(&options, QStringLiteral("Timer1"));
    QCOMPARE(options.focusWidget(), options.nameBoxes[0]);
    QVERIFY(!options.okButton->isEnabled());
    QTest::keyClicks(options.nameBoxes[0], QStringLiteral("mary ann o'neill"));
    QCOMPARE(options.nameBoxes[0]->text(), QStringLiteral("Mary Ann O'neill"));
    QVERIFY(!options.okButton->isEnabled());
    // Enter in name 2 goes back to name 1 while OK is disabled.
    QTest::keyClick(options.nameBoxes[0], Qt::Key_Return);
    QCOMPARE(options.focusWidget(), options.nameBoxes[1]);
    QTest::keyClick(options.nameBoxes[1], Qt::Key_Return);
    QCOMPARE(options.focusWidget(), options.nameBoxes[0]);
    QTest::keyClicks(options.nameBoxes[1], QStringLiteral("a very long name that goes on and on"));
    QCOMPARE(options.nameBoxes[1]->text().size(), RaceOptionsDialog::kMaxNameLength);
    QVERIFY(options.okButton->isEnabled());
    options.soundBox->setChecked(false);

    // Cancel keeps nothing.
    options.cancelButton->click();
    QVERIFY(world.state.twoPlayer.names[0].isEmpty());
    QCOMPARE(world.state.settings.soundOn, -1);

    // OK keeps the names for the run and saves colours and sound.
    options.prepare(nullptr);
    fireTimer(&options, QStringLiteral("Timer1"));
    QTest::keyClicks(options.nameBoxes[0], QStringLiteral("ann"));
    QTest::keyClicks(options.nameBoxes[1], QStringLiteral("bob"));
    options.soundBox->setChecked(false);
    QTest::keyClick(options.nameBoxes[1], Qt::Key_Return); // presses OK
    QCOMPARE(world.state.twoPlayer.names[0], QStringLiteral("Ann"));
    QCOMPARE(world.state.twoPlayer.names[1], QStringLiteral("Bob"));
    AppSettings saved;
    QVERIFY(ReadSettings(world.state.folders.settingsFile(), saved));
    QCOMPARE(saved.soundOn, 0);
    QCOMPARE(saved.colour1, world.state.settings.colour1);
    // The names shown next time are the ones kept.
    options.prepare(nullptr);
    fireTimer(&options, QStringLiteral("Timer1"));
    QCOMPARE(options.nameBoxes[1]->text(), QStringLiteral("Bob"));
    QCOMPARE(options.nameBoxes[0]->cursorPosition(), 3);
    QVERIFY(!options.nameBoxes[0]->hasSelectedText());
}

QTEST_MAIN(TestRacesWindow)
#include "test_raceswindow.moc"
