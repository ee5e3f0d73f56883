#pragma once

#include <QColor>
#include <QString>
#include <QtGlobal>
#include <array>

// The program's folders, fixed once at start-up. Each ends in the platform's
// separator.
struct AppFolders
{
    QString application;
    QString sounds;
    QString pictures;
    QString data;
    // The settings file's folder: the Data folder, or the user's configuration
    // folder when the program's own folder cannot be written.
    QString config;
    // Where the open dialogs start: the application folder, or the user's own
    // "Pondera" documents folder that holds a copy of the samples.
    QString documents;

    // The folders under the given application folder (a separator is added
    // when it does not end in one), everything beside the program.
    static AppFolders under(const QString &applicationFolder);
    QString settingsFile() const;
};

// The four settings kept in "winpd.dat", in file order.
struct AppSettings
{
    qint16 tipHidden = 0; // -1: the start tip is not shown
    qint16 colour1 = 0;   // player 1's colour index, 0 to 6
    qint16 colour2 = 1;   // player 2's colour index
    qint16 soundOn = -1;  // -1 on, 0 off

    bool isSoundOn() const { return soundOn != 0; }
    friend bool operator==(const AppSettings &, const AppSettings &) = default;
};

// Game settings of the run: they start at these values and keep what the
// options windows set until the program quits. They are never saved.
struct RunSettings
{
    bool lifelinesOn = true;
    std::array<bool, 3> lifelineOffered{true, true, true}; // survey, expert, cut the odds
    bool surveyByComputer = true;
    bool expertIsComputer = true;
    bool showBestScore = true;
    int passes = 3;
    int timeLimitMinutes = 5;
    bool snakesWithoutQuestions = false;
    bool snakesTwoDice = false;
    bool snakesExactFinish = false;
    int startingSide = 1;
};

// Reads the settings file; an item that cannot be read keeps its value. False
// when the file cannot be opened.
bool ReadSettings(const QString &path, AppSettings &settings);

// Writes all four settings anew; false when the file cannot be written (the
// old file, if any, is then left whole).
bool WriteSettings(const QString &path, const AppSettings &settings);

// The seven player colours, by index.
QColor playerColour(int index);
inline constexpr int kPlayerColourCount = 7;
