// The name box: each word of a name starts with a capital, whoever types it.
#include "widgets/namebox.h"

#include <QtTest>

class TestNameBox : public QObject
{
    Q_OBJECT
private slots:
    void typingGivesEachWordItsCapital_data();
    void typingGivesEachWordItsCapital();
    void shortcutsAndOtherKeysAreLeftAlone();
};

void TestNameBox::typingGivesEachWordItsCapital_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("one word") << "ann"
                              << "Ann";
    QTest::newRow("two words") << "mary jane"
                               << "Mary Jane";
    QTest::newRow("capitals kept") << "McDonald o'neil"
                                   << "McDonald O'neil";
    QTest::newRow("blanks first") << "  bo"
                                  << "  Bo";
    QTest::newRow("digits and marks") << "2b -jo (x)"
                                      << "2b -jo (x)";
}

void TestNameBox::typingGivesEachWordItsCapital()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    NameBox box;
    QTest::keyClicks(&box, typed);
    QCOMPARE(box.text(), shown);
}

void TestNameBox::shortcutsAndOtherKeysAreLeftAlone()
{
    NameBox box;
    QTest::keyClicks(&box, QStringLiteral("ann lee"));
    // A word begun in the middle of the name gets its capital too.
    box.setCursorPosition(4);
    QTest::keyClicks(&box, QStringLiteral("may "));
    QCOMPARE(box.text(), QStringLiteral("Ann May Lee"));
    // Ctrl+A selects all rather than typing a capital A; typing then
    // replaces the selection, a name's first word again.
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(box.selectedText(), QStringLiteral("Ann May Lee"));
    QTest::keyClicks(&box, QStringLiteral("zoe"));
    QCOMPARE(box.text(), QStringLiteral("Zoe"));
    // Backspace and the arrows do what they always do.
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClick(&box, Qt::Key_Left);
    QTest::keyClicks(&box, QStringLiteral("x"));
    QCOMPARE(box.text(), QStringLiteral("Zxo"));
}

QTEST_MAIN(TestNameBox)
#include "test_namebox.moc"
