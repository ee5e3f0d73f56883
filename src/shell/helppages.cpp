#include "shell/helppages.h"

#include <QtGlobal>
#include <array>

using namespace Qt::StringLiterals;

namespace {

QString versionLine()
{
    return u"Version "_s + QStringLiteral(PONDERA_VERSION);
}

// The games' book, pages 0 to 5; the about page is made with the version.
const std::array<QStringList, 6> &gamePages()
{
    static const std::array<QStringList, 6> pages = {
        QStringList{
            u"\"Pondera\" consists of five motivating quiz games, three for"_s,
            u"two players: Connections, Snakes and Ladders and At the Races,"_s,
            u"and two for one player: Millionaire and Vuz Ivu'v aze Zazid."_s,
            u""_s,
            u"Twelve sample quizzes are provided: English 1, 2 and 3, French"_s,
            u"1 and 2, German 1 and 2, Primary Maths, British social history,"_s,
            u"Football, Pop Music, and General Knowledge."_s,
            u""_s,
            u"Press Ctrl-E to access the Editor where you can make up your"_s,
            u"own quizzes on any subject, at any level and in any language."_s,
            u"Foreign characters, mathematical symbols, etc. are available."_s,
        },
        QStringList{
            u"\"Connections\""_s,
            u""_s,
            u"This game is similar to the TV quiz programme \"Blockbusters\"."_s,
            u"The object of the game is to make a continuous chain of colour"_s,
            u"from one side of the board to the other and to stop your"_s,
            u"opponent doing the same."_s,
            u""_s,
            u"One player has to connect from one side to the other, the other"_s,
            u"player from top to bottom.  Players choose which box they wish to"_s,
            u"play for, and have to answer a question correctly to win it."_s,
        },
        QStringList{
            u"\"Millionaire\""_s,
            u""_s,
            u"Based on the TV programme \"Who wants to be a millionaire?\","_s,
            u"this game offers players the chance to win £1 million (only"_s,
            u"pretend!).  Each correctly answered question wins more money,"_s,
            u"but a wrong answer can lose it all.  Once £1000 is reached, this"_s,
            u"sum is guaranteed.  Likewise £32,000."_s,
            u""_s,
            u"You can \"take the money\" you have won at any time, and you"_s,
            u"have three \"Lifelines\" (optional) to help you - \"Do a survey\","_s,
            u"\"Ask the expert\" and \"Cut the odds\".  Each \"Lifeline\" can only be"_s,
            u"used once."_s,
        },
        QStringList{
            u"\"At the Races\""_s,
            u""_s,
            u"Two players choose their horses and race against each other."_s,
            u""_s,
            u"Each correctly answered question allows that player's horse to"_s,
            u"run a little faster than the other horse.  An incorrect answer,"_s,
            u"however, means that that player's horse will be left behind."_s,
            u""_s,
            u"About five correct answers is normally enough to win a race."_s,
        },
        QStringList{
            u"\"Snakes and Ladders\""_s,
            u""_s,
            u"The traditional dice game, but with a difference.  Before you can"_s,
            u"go up a ladder you have to answer a question correctly.  And"_s,
            u"you can avoid going down a snake the same way."_s,
            u""_s,
            u"\"Settings\" allows you to choose a one or two dice game and"_s,
            u"whether it is necessary to throw the exact number to finish the"_s,
            u"game."_s,
        },
        QStringList{
            u"  \"Vuz Ivu'v aze Zazid\""_s,
            u""_s,
            u"  Double your (pretend) money with each question correctly"_s,
            u"  answered.  Keep going until you get one wrong."_s,
            u""_s,
            u"  You are allowed to pass on up to five questions (see \"Options\")."_s,
            u"  The time limit can be set to 4, 5 or 6 minutes, or you can opt"_s,
            u"  for no time limit (see \"Options\")."_s,
            u""_s,
            u"  Is there really no limit to the amount of money you can win?"_s,
            u"  You'll have to do pretty well to find out!"_s,
        },
    };
    return pages;
}

// The editors' book, pages 1 to 7 (index 0 is page 1).
const std::array<QStringList, 7> &editorPages()
{
    static const std::array<QStringList, 7> pages = {
        QStringList{
            u"Games Editor"_s,
            u""_s,
            u"Enter a question followed by the correct answer. Then enter three"_s,
            u"incorrect answers.  The computer will randomise the order of the"_s,
            u"answers each time the games are played."_s,
            u""_s,
            u"You must enter at least five questions in each category - Easy,"_s,
            u"Medium and Difficult. The more questions you enter, the more"_s,
            u"times the games can be played before questions start to repeat."_s,
            u""_s,
            u"Foreign characters and symbols not available on the keyboard can"_s,
            u"be made available by clicking on \"Show Foreign Characters\" or "_s,
            u"\"Show Symbols\"."_s,
        },
        QStringList{
            u"Games Editor"_s,
            u""_s,
            u"Save the file in a location that will be accessible to pupils playing"_s,
            u"the games.  You can reload the file at any time to add questions"_s,
            u"or make alterations."_s,
            u""_s,
            u"Files may be amalgamated by loading one file, then going to \"Edit\""_s,
            u"and selecting \"Insert File\" to load a second file."_s,
        },
        QStringList{
            u"Multiple-Choice Test Editor"_s,
            u""_s,
            u"Before you start to write a test, you should decide where it is to"_s,
            u"be saved.  Choose a location that will be accessible to candidates."_s,
            u"It is advisable to create a folder specifically for each test, as other"_s,
            u"information will be stored in the same folder, e.g. any pictures you"_s,
            u"wish to use in the test, candidates' results, etc."_s,
            u""_s,
            u"Before you start writing the questions, you will also be given some"_s,
            u"options, such as how the test should be marked, and whether the"_s,
            u"candidate should be given immediate feedback."_s,
        },
        QStringList{
            u"Multiple-Choice Test Editor"_s,
            u""_s,
            u"Two types of question are available: true/false and multiple choice."_s,
            u""_s,
            u"In the multiple choice option you can offer up to five possible"_s,
            u"answers, any number of which can be correct, and you can tell the"_s,
            u"candidate how many are correct, or this can be left open."_s,
            u""_s,
            u"Always enter the correct answer(s) first, followed by the incorrect"_s,
            u"answers.  The computer will randomise the order of these each"_s,
            u"time the test is used."_s,
        },
        QStringList{
            u"Multiple-Choice Test Editor"_s,
            u""_s,
            u"Foreign characters and symbols not available on the keyboard can"_s,
            u"be made available by clicking on \"Show Foreign Characters\" or"_s,
            u"\"Show Symbols\"."_s,
            u""_s,
            u"New questions can be inserted at any point, and their order can be"_s,
            u"changed using \"Move Question\" from the \"Edit\" menu."_s,
            u""_s,
            u"Files may be amalgamated by loading one file, then going to \"Edit\""_s,
            u"and selecting \"Insert File\" to load a second file."_s,
        },
        QStringList{
            u"Multiple-Choice Tests"_s,
            u""_s,
            u"You can include a picture as part of a question, either by pasting"_s,
            u"one in the picture box or by loading one from a location on your"_s,
            u"computer.  The picture can be made to fit the frame or, if it is"_s,
            u"smaller than the frame, be centralised. Pictures will be saved in the"_s,
            u"same location as the question file."_s,
            u""_s,
            u"When the candidate has completed the test, immediate feedback"_s,
            u"will be given and/or the candidate's performance will be saved to"_s,
            u"file, according to the choices you have made under \"Options\"."_s,
        },
        QStringList{
            u"Multiple-Choice Tests"_s,
            u""_s,
            u"The file containing details of the candidate's performance will be"_s,
            u"found in the same folder as the test itself, under the name"_s,
            u"'candidate's name test name', and can be opened with a double"_s,
            u"click."_s,
            u""_s,
            u"The file records the date and time of the test, the marks achieved,"_s,
            u"the questions incorrectly answered and any questions unanswered."_s,
            u""_s,
            u"If the candidate attempts the same test more than once, details"_s,
            u"of all attempts will be kept in the file."_s,
        },
    };
    return pages;
}

QStringList gamesAboutPage()
{
    return {
        u"About \"Pondera\""_s,
        u""_s,
        u"Quiz games for the classroom: Connections, Snakes and"_s,
        u"Ladders and At the Races for two players or teams,"_s,
        u"Millionaire and Vuz Ivu'v aze Zazid for one."_s,
        u""_s,
        u"The questions come from quiz files that you can make up"_s,
        u"yourself: press Ctrl-E on the games menu for the Editor."_s,
        u""_s,
        u"\"Multiple-Choice Tests\" on the File menu leads to the tests."_s,
        u""_s,
        versionLine(),
    };
}

QStringList editorsAboutPage()
{
    return {
        u"About \"Pondera\""_s,
        u""_s,
        u"The Games Editor makes up the quiz files (.pdg) that the"_s,
        u"five games ask their questions from.  The Multiple-Choice"_s,
        u"Test Editor writes the tests (.pdt) that candidates sit on"_s,
        u"the test screen, and keeps their results beside them."_s,
        u""_s,
        u"Both editors offer foreign characters and symbols, and"_s,
        u"print what they have made."_s,
        u""_s,
        versionLine(),
    };
}

} // namespace

int firstHelpPage(HelpBook book)
{
    return book == HelpBook::Games ? helppages::General : helppages::GamesEditor;
}

int lastHelpPage(HelpBook book)
{
    return book == HelpBook::Games ? helppages::About : helppages::EditorAbout;
}

int validHelpPage(HelpBook book, int page)
{
    return qBound(firstHelpPage(book), page, lastHelpPage(book));
}

QStringList helpPageLines(HelpBook book, int page)
{
    page = validHelpPage(book, page);
    if (book == HelpBook::Games)
        return page == helppages::About ? gamesAboutPage() : gamePages()[static_cast<size_t>(page)];
    return page == helppages::EditorAbout ? editorsAboutPage() : editorPages()[static_cast<size_t>(page - 1)];
}

HelpButtons helpButtons(HelpBook book, int page)
{
    page = validHelpPage(book, page);
    if (book == HelpBook::Games)
        return {page > helppages::General, page < helppages::About};
    // Each chain: its first page, its last page.
    struct Chain
    {
        int first;
        int last;
    };
    constexpr Chain chains[] = {{helppages::GamesEditor, 2},
                                {helppages::TestEditor, 7},
                                {helppages::EditorAbout, helppages::EditorAbout}};
    for (const Chain &chain : chains)
        if (page >= chain.first && page <= chain.last)
            return {page > chain.first, page < chain.last};
    return {};
}
