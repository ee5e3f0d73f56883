/*
 * Opens each sample quiz through OpenQuestionBank, the same reader the games use, and checks that
 * it can be played. Each file must open with an Ok status and hold at least the set minimum of
 * questions at every level. Every record from 1 to questionCount must then read back with a
 * non-empty question and four non-empty answers, none with a double quote, all accepted by
 * textcodec::fitsCp1252. No question may repeat another, and no answer may repeat another in the
 * same record.
 */
#include "questions/questionbank.h"
#include "questions/textcodec.h"

#include <QDir>
#include <QtTest>
#include <set>

// The sample quizzes, read through the games' own reader.
class SamplesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Builds one data row per sample, named after the sample, whose path is the sample name plus
    // ".pdg" inside PONDERA_SAMPLES_DIR.
    void everySampleIsPlayable_data()
    {
        QTest::addColumn<QString>("path");
        const QStringList names = {QStringLiteral("English 1"),
                                   QStringLiteral("English 2"),
                                   QStringLiteral("English 3"),
                                   QStringLiteral("French 1"),
                                   QStringLiteral("French 2"),
                                   QStringLiteral("German 1"),
                                   QStringLiteral("German 2"),
                                   QStringLiteral("Primary Maths"),
                                   QStringLiteral("British social history"),
                                   QStringLiteral("Football"),
                                   QStringLiteral("Pop Music"),
                                   QStringLiteral("General Knowledge")};
        for (const QString &name : names)
            QTest::newRow(qPrintable(name))
                << QDir(QStringLiteral(PONDERA_SAMPLES_DIR)).filePath(name + QStringLiteral(".pdg"));
    }

    void everySampleIsPlayable()
    {
        QFETCH(QString, path);
        QuestionBank bank;
        const OpenResult r = OpenQuestionBank(bank, path);
        QCOMPARE(r.status, OpenStatus::Ok);
        // The minimums differ by level: 12 Easy, 12 Medium and 16 Difficult.
        QVERIFY(bank.count(Category::Easy) >= 12);
        QVERIFY(bank.count(Category::Medium) >= 12);
        QVERIFY(bank.count(Category::Difficult) >= 16);
        QVERIFY(textcodec::fitsCp1252(bank.font.name));

        std::set<QString> texts;
        // Records are numbered from 1, so the loop runs up to and including questionCount.
        for (int k = 1; k <= bank.questionCount; ++k) {
            const auto q = ReadQuestionRecord(bank, k);
            QVERIFY(q);
            const QString where = QStringLiteral("%1 record %2").arg(path).arg(k);
            // Texts are stored lower-cased, so "Capital?" after "capital?" counts as a repeat and
            // fails here.
            QVERIFY2(texts.insert(q->text.toLower()).second,
                     qPrintable(where + QStringLiteral(": repeated question")));
            QVERIFY2(!q->text.trimmed().isEmpty(), qPrintable(where));
            std::set<QString> answers;
            for (const QString &a : q->answers) {
                QVERIFY2(!a.trimmed().isEmpty(), qPrintable(where));
                QVERIFY2(!a.contains(u'"'), qPrintable(where + QStringLiteral(": double quote")));
                QVERIFY2(textcodec::fitsCp1252(a), qPrintable(where));
                // Answers are trimmed and lower-cased before counting, so "Paris" and " paris"
                // count once and leave the set short of 4.
                answers.insert(a.trimmed().toLower());
            }
            QVERIFY2(answers.size() == 4, qPrintable(where + QStringLiteral(": answers repeat")));
            QVERIFY2(!q->text.contains(u'"') && textcodec::fitsCp1252(q->text), qPrintable(where));
        }
    }
};

QTEST_GUILESS_MAIN(SamplesTest)
#include "test_samples.moc"
