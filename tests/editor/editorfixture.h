#pragma once

// A small world for the games editor's tests: a shared state with the test
// seams, a folder of its own as the application folder, and quizzes to open.

#include "editor/gamefiledocument.h"
#include "questions/questionbank.h"
#include "questions/seams.h"
#include "shell/sharedstate.h"
#include "support/testseams.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// One question whose answers are named after its text.
inline GameQuestion makeQuestion(const QString &text, Category category)
{
    return {text,
            {text + QStringLiteral(" right"), text + QStringLiteral(" wrong 1"),
             text + QStringLiteral(" wrong 2"), text + QStringLiteral(" wrong 3")},
            category};
}

// `count` questions named "<prefix> k", all of one category.
inline QList<GameQuestion> makeQuestions(const QString &prefix, int count, Category category)
{
    QList<GameQuestion> list;
    for (int k = 1; k <= count; ++k)
        list << makeQuestion(QStringLiteral("%1 %2").arg(prefix).arg(k), category);
    return list;
}

inline QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write a test file");
}

struct EditorWorld
{
    ScriptedRandom random;
    RecordingSoundPlayer sound;
    FixedClock clock{QDateTime(QDate(2026, 5, 4), QTime(9, 0))};
    SharedState state{random, sound, clock};
    QTemporaryDir dir;

    EditorWorld()
    {
        state.resetDefaults();
        state.folders = AppFolders::under(dir.path());
    }

    QString path(const QString &name) const { return QDir(dir.path()).filePath(name); }

    // Writes a quiz with the program's own writer.
    QString quiz(const QString &name, const QList<GameQuestion> &questions, const DisplayFont &font = {})
    {
        const QString p = path(name);
        if (WriteQuestionFile(p, questions, font) != WriteStatus::Ok)
            qFatal("cannot write a test quiz");
        return p;
    }

    // A path that can never be written: its folder is a plain file.
    QString unwritablePath(const QString &name)
    {
        const QString blocker = path(QStringLiteral("blocker"));
        if (!QFile::exists(blocker))
            writeBytes(blocker, "not a folder");
        return QDir(blocker).filePath(name);
    }
};
