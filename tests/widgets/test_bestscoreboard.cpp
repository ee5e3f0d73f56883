// The best-score board: its parts stand where the game's table says, show
// and hide as one, and show the leader line exactly as it was typed.
#include "widgets/bestscoreboard.h"
#include "widgets/shape.h"
#include "widgets/uikit.h"

#include <QLabel>
#include <QtTest>

namespace {

const BestScoreBoardPlaces kPlaces = {.frame = QRect(600, 900, 6000, 1800),
                                      .scoreboard = QRect(780, 1020, 5400, 1200),
                                      .scoreLabel = QRect(0, 60, 4995, 495),
                                      .leaderLabel = QRect(0, 720, 4995, 495),
                                      .points = 15.75};

} // namespace

class TestBestScoreBoard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerFontSubstitutes(); }
    void partsStandWhereTheTableSays();
    void frameAndPanelShowAndHideTogether();
    void leaderIsShownAsTyped();
};

void TestBestScoreBoard::partsStandWhereTheTableSays()
{
    QWidget window;
    QWidget panel(&window);
    BestScoreBoard board(&panel, &window, kPlaces);
    // Found by their names in the panel, as the windows' tests and the snapshots find them.
    QCOMPARE(panel.findChild<ShapeWidget *>(QStringLiteral("Shape2")), board.frame);
    QCOMPARE(panel.findChild<QWidget *>(QStringLiteral("Scoreboard")), board.scoreboard);
    QCOMPARE(board.scoreboard->findChild<QLabel *>(QStringLiteral("Label1")), board.scoreLabel);
    QCOMPARE(board.scoreboard->findChild<QLabel *>(QStringLiteral("Leader")), board.leaderLabel);

    QCOMPARE(board.frame->geometry(), twRect(600, 900, 6000, 1800));
    QCOMPARE(board.scoreboard->geometry(), twRect(780, 1020, 5400, 1200));
    QCOMPARE(board.scoreLabel->geometry(), twRect(0, 60, 4995, 495));
    QCOMPARE(board.leaderLabel->geometry(), twRect(0, 720, 4995, 495));
    QCOMPARE(board.frame->kind(), ShapeWidget::Kind::RoundedRectangle);
    QCOMPARE(board.frame->fill(), colours::Cream);
    QCOMPARE(board.scoreboard->palette().color(QPalette::Window), colours::Cream);
    QCOMPARE(board.scoreLabel->text(), QStringLiteral("Best score"));
    for (QLabel *line : {board.scoreLabel, board.leaderLabel}) {
        QCOMPARE(line->font().family(), pointFont(QStringLiteral("Verdana"), 15.75).family());
        QCOMPARE(line->font().pointSizeF(), 15.75);
        QVERIFY(!line->font().bold());
        QCOMPARE(line->palette().color(QPalette::WindowText), colours::Black);
    }
}

void TestBestScoreBoard::frameAndPanelShowAndHideTogether()
{
    QWidget window;
    QWidget panel(&window);
    BestScoreBoard board(&panel, &window, kPlaces);
    window.show();
    // Made hidden: a game shows it only once there is a best score.
    QVERIFY(!board.isShown());
    QVERIFY(!board.frame->isVisible());
    QVERIFY(!board.scoreboard->isVisible());
    board.setShown(true);
    QVERIFY(board.isShown());
    QVERIFY(board.frame->isVisible());
    QVERIFY(board.leaderLabel->isVisible());
    board.setShown(false);
    QVERIFY(!board.isShown());
    QVERIFY(!board.frame->isVisible());
    QVERIFY(!board.scoreboard->isVisible());
}

void TestBestScoreBoard::leaderIsShownAsTyped()
{
    QWidget window;
    QWidget panel(&window);
    BestScoreBoard board(&panel, &window, kPlaces);
    // A name is typed by anyone: what looks like markup stays as typed.
    const QString leader = QStringLiteral("<b>Ann</b> & Bo: \u00a3500");
    board.setLeader(leader);
    QCOMPARE(board.leaderLabel->text(), leader);
    QCOMPARE(board.leaderLabel->textFormat(), Qt::PlainText);
    board.setLeader(QString());
    QVERIFY(board.leaderLabel->text().isEmpty());
    QCOMPARE(board.scoreLabel->text(), QStringLiteral("Best score"));
}

QTEST_MAIN(TestBestScoreBoard)
#include "test_bestscoreboard.moc"
