/*
 * Supplies the text of both help books and the rules for moving through them. Each page is stored
 * as one untranslated source text, marked with QT_TRANSLATE_NOOP, and is translated and split into
 * lines only when it is asked for, through lines(). helpPageLines and helpButtons first clamp the
 * page with validHelpPage, so they accept any number. In the games' book, pages 0 to 5 come from
 * gamePages and page 6 is its about page. In the editors' book, pages 1 to 7 come from editorPages
 * and page 8 is its about page. Both about pages end with the version line.
 */
#include "shell/helppages.h"

#include <QCoreApplication>
#include <QtGlobal>
#include <array>

namespace {

QString versionLine()
{
    // The version comes from the PONDERA_VERSION macro set at build time. It is filled in through
    // arg rather than joined to the text, so the text to translate is only "Version %1".
    return QCoreApplication::translate("HelpPages", "Version %1").arg(QStringLiteral(PONDERA_VERSION));
}

// A page is one text, its lines parted by line breaks, so that a page in
// another language is written with line breaks of its own.
QStringList lines(const char *page)
{
    // The context "HelpPages" must match the one in every QT_TRANSLATE_NOOP below; otherwise no
    // translation is found and translate returns the source text. Splitting on '\n' keeps empty
    // items, so a paragraph break "\n\n" gives an empty line, and a text that ends in '\n' gives
    // an empty last line.
    return QCoreApplication::translate("HelpPages", page).split(u'\n');
}

// The games' book, pages 0 to 5; the about page is made with the version.
const std::array<const char *, 6> &gamePages()
{
    // Built once, on the first call, and returned by reference. It holds only the untranslated
    // literals, so a change of language is picked up each time lines() translates a page. The
    // index is the page number: entry 0 is General, entries 1 to 5 follow the order of
    // helppages::gamePage, and page 6 has no entry here. The two leading blanks on each line of
    // the last page stay in the text, because lines() does not trim.
    static const std::array<const char *, 6> pages = {
        QT_TRANSLATE_NOOP("HelpPages", "\"Pondera\" consists of five motivating quiz games, three for\n"
                                       "two players: Connections, Snakes and Ladders and At the Races,\n"
                                       "and two for one player: Millionaire and Vuz Ivu'v aze Zazid.\n"
                                       "\n"
                                       "Twelve sample quizzes are provided: English 1, 2 and 3, French\n"
                                       "1 and 2, German 1 and 2, Primary Maths, British social history,\n"
                                       "Football, Pop Music, and General Knowledge.\n"
                                       "\n"
                                       "Press Ctrl-E to access the Editor where you can make up your\n"
                                       "own quizzes on any subject, at any level and in any language.\n"
                                       "Foreign characters, mathematical symbols, etc. are available."),
        QT_TRANSLATE_NOOP("HelpPages", "\"Connections\"\n"
                                       "\n"
                                       "This game is similar to the TV quiz programme \"Blockbusters\".\n"
                                       "The object of the game is to make a continuous chain of colour\n"
                                       "from one side of the board to the other and to stop your\n"
                                       "opponent doing the same.\n"
                                       "\n"
                                       "One player has to connect from one side to the other, the other\n"
                                       "player from top to bottom.  Players choose which box they wish to\n"
                                       "play for, and have to answer a question correctly to win it."),
        QT_TRANSLATE_NOOP("HelpPages",
                          "\"Millionaire\"\n"
                          "\n"
                          "Based on the TV programme \"Who wants to be a millionaire?\",\n"
                          "this game offers players the chance to win £1 million (only\n"
                          "pretend!).  Each correctly answered question wins more money,\n"
                          "but a wrong answer can lose it all.  Once £1000 is reached, this\n"
                          "sum is guaranteed.  Likewise £32,000.\n"
                          "\n"
                          "You can \"take the money\" you have won at any time, and you\n"
                          "have three \"Lifelines\" (optional) to help you - \"Do a survey\",\n"
                          "\"Ask the expert\" and \"Cut the odds\".  Each \"Lifeline\" can only be\n"
                          "used once."),
        QT_TRANSLATE_NOOP("HelpPages", "\"At the Races\"\n"
                                       "\n"
                                       "Two players choose their horses and race against each other.\n"
                                       "\n"
                                       "Each correctly answered question allows that player's horse to\n"
                                       "run a little faster than the other horse.  An incorrect answer,\n"
                                       "however, means that that player's horse will be left behind.\n"
                                       "\n"
                                       "About five correct answers is normally enough to win a race."),
        QT_TRANSLATE_NOOP("HelpPages", "\"Snakes and Ladders\"\n"
                                       "\n"
                                       "The traditional dice game, but with a difference.  Before you can\n"
                                       "go up a ladder you have to answer a question correctly.  And\n"
                                       "you can avoid going down a snake the same way.\n"
                                       "\n"
                                       "\"Settings\" allows you to choose a one or two dice game and\n"
                                       "whether it is necessary to throw the exact number to finish the\n"
                                       "game."),
        QT_TRANSLATE_NOOP("HelpPages",
                          "  \"Vuz Ivu'v aze Zazid\"\n"
                          "\n"
                          "  Double your (pretend) money with each question correctly\n"
                          "  answered.  Keep going until you get one wrong.\n"
                          "\n"
                          "  You are allowed to pass on up to five questions (see \"Options\").\n"
                          "  The time limit can be set to 4, 5 or 6 minutes, or you can opt\n"
                          "  for no time limit (see \"Options\").\n"
                          "\n"
                          "  Is there really no limit to the amount of money you can win?\n"
                          "  You'll have to do pretty well to find out!"),
    };
    return pages;
}

// The editors' book, pages 1 to 7 (index 0 is page 1).
const std::array<const char *, 7> &editorPages()
{
    // The index is the page number minus one. Page 1 (GamesEditor) is entry 0, page 3 (TestEditor)
    // is entry 2 and page 6 (Tests) is entry 5. Page 8, the about page, has no entry here. Entries
    // 0 and 1 form the first chain of helpButtons (pages 1 to 2), and entries 2 to 6 form the
    // second (pages 3 to 7).
    static const std::array<const char *, 7> pages = {
        QT_TRANSLATE_NOOP("HelpPages", "Games Editor\n"
                                       "\n"
                                       "Enter a question followed by the correct answer. Then enter three\n"
                                       "incorrect answers.  The computer will randomise the order of the\n"
                                       "answers each time the games are played.\n"
                                       "\n"
                                       "You must enter at least five questions in each category - Easy,\n"
                                       "Medium and Difficult. The more questions you enter, the more\n"
                                       "times the games can be played before questions start to repeat.\n"
                                       "\n"
                                       "Foreign characters and symbols not available on the keyboard can\n"
                                       "be made available by clicking on \"Show Foreign Characters\" or \n"
                                       "\"Show Symbols\"."),
        QT_TRANSLATE_NOOP("HelpPages",
                          "Games Editor\n"
                          "\n"
                          "Save the file in a location that will be accessible to pupils playing\n"
                          "the games.  You can reload the file at any time to add questions\n"
                          "or make alterations.\n"
                          "\n"
                          "Files may be amalgamated by loading one file, then going to \"Edit\"\n"
                          "and selecting \"Insert File\" to load a second file."),
        QT_TRANSLATE_NOOP("HelpPages",
                          "Multiple-Choice Test Editor\n"
                          "\n"
                          "Before you start to write a test, you should decide where it is to\n"
                          "be saved.  Choose a location that will be accessible to candidates.\n"
                          "It is advisable to create a folder specifically for each test, as other\n"
                          "information will be stored in the same folder, e.g. any pictures you\n"
                          "wish to use in the test, candidates' results, etc.\n"
                          "\n"
                          "Before you start writing the questions, you will also be given some\n"
                          "options, such as how the test should be marked, and whether the\n"
                          "candidate should be given immediate feedback."),
        QT_TRANSLATE_NOOP("HelpPages",
                          "Multiple-Choice Test Editor\n"
                          "\n"
                          "Two types of question are available: true/false and multiple choice.\n"
                          "\n"
                          "In the multiple choice option you can offer up to five possible\n"
                          "answers, any number of which can be correct, and you can tell the\n"
                          "candidate how many are correct, or this can be left open.\n"
                          "\n"
                          "Always enter the correct answer(s) first, followed by the incorrect\n"
                          "answers.  The computer will randomise the order of these each\n"
                          "time the test is used."),
        QT_TRANSLATE_NOOP("HelpPages",
                          "Multiple-Choice Test Editor\n"
                          "\n"
                          "Foreign characters and symbols not available on the keyboard can\n"
                          "be made available by clicking on \"Show Foreign Characters\" or\n"
                          "\"Show Symbols\".\n"
                          "\n"
                          "New questions can be inserted at any point, and their order can be\n"
                          "changed using \"Move Question\" from the \"Edit\" menu.\n"
                          "\n"
                          "Files may be amalgamated by loading one file, then going to \"Edit\"\n"
                          "and selecting \"Insert File\" to load a second file."),
        QT_TRANSLATE_NOOP("HelpPages",
                          "Multiple-Choice Tests\n"
                          "\n"
                          "You can include a picture as part of a question, either by pasting\n"
                          "one in the picture box or by loading one from a location on your\n"
                          "computer.  The picture can be made to fit the frame or, if it is\n"
                          "smaller than the frame, be centralised. Pictures will be saved in the\n"
                          "same location as the question file.\n"
                          "\n"
                          "When the candidate has completed the test, immediate feedback\n"
                          "will be given and/or the candidate's performance will be saved to\n"
                          "file, according to the choices you have made under \"Options\"."),
        QT_TRANSLATE_NOOP("HelpPages", "Multiple-Choice Tests\n"
                                       "\n"
                                       "The file containing details of the candidate's performance will be\n"
                                       "found in the same folder as the test itself, under the name\n"
                                       "'candidate's name test name', and can be opened with a double\n"
                                       "click.\n"
                                       "\n"
                                       "The file records the date and time of the test, the marks achieved,\n"
                                       "the questions incorrectly answered and any questions unanswered.\n"
                                       "\n"
                                       "If the candidate attempts the same test more than once, details\n"
                                       "of all attempts will be kept in the file."),
    };
    return pages;
}

// Unlike the book pages, this text ends in a line break. The split therefore leaves an empty last
// line, which puts a blank line between the text and the version line added after it.
QStringList gamesAboutPage()
{
    // The page, then the version line.
    return lines(QT_TRANSLATE_NOOP("HelpPages",
                                   "About \"Pondera\"\n"
                                   "\n"
                                   "Quiz games for the classroom: Connections, Snakes and\n"
                                   "Ladders and At the Races for two players or teams,\n"
                                   "Millionaire and Vuz Ivu'v aze Zazid for one.\n"
                                   "\n"
                                   "The questions come from quiz files that you can make up\n"
                                   "yourself: press Ctrl-E on the games menu for the Editor.\n"
                                   "\n"
                                   "\"Multiple-Choice Tests\" on the File menu leads to the tests.\n"))
           << versionLine();
}

// Made the same way as the games' about page: the final line break gives the blank line before the
// version. The list is built anew on each call, so it follows the language in force.
QStringList editorsAboutPage()
{
    // The page, then the version line.
    return lines(QT_TRANSLATE_NOOP("HelpPages", "About \"Pondera\"\n"
                                                "\n"
                                                "The Games Editor makes up the quiz files (.pdg) that the\n"
                                                "five games ask their questions from.  The Multiple-Choice\n"
                                                "Test Editor writes the tests (.pdt) that candidates sit on\n"
                                                "the test screen, and keeps their results beside them.\n"
                                                "\n"
                                                "Both editors offer foreign characters and symbols, and\n"
                                                "print what they have made.\n"))
           << versionLine();
}

} // namespace

// The games' book starts at General (0). The editors' book starts at its first editor page (1) and
// has no page 0.
int firstHelpPage(HelpBook book)
{
    return book == HelpBook::Games ? helppages::General : helppages::GamesEditor;
}

// The about pages close both books: page 6 for the games and page 8 for the editors.
int lastHelpPage(HelpBook book)
{
    return book == HelpBook::Games ? helppages::About : helppages::EditorAbout;
}

int validHelpPage(HelpBook book, int page)
{
    // qBound clamps rather than rejects. In the games' book, -3 becomes 0 and 9 becomes 6; in the
    // editors' book, 0 becomes 1 and 12 becomes 8.
    return qBound(firstHelpPage(book), page, lastHelpPage(book));
}

QStringList helpPageLines(HelpBook book, int page)
{
    // Clamping first keeps the array indexes below in range, whatever page the caller passes.
    page = validHelpPage(book, page);
    // In the games' book the page number is the index into gamePages (page 4 reads entry 4); only
    // page 6 takes the about page.
    if (book == HelpBook::Games)
        return page == helppages::About ? gamesAboutPage() : lines(gamePages()[static_cast<size_t>(page)]);
    // The editors' pages are numbered from 1, so page 3 reads entry 2 of editorPages and page 7
    // reads entry 6; page 8 takes the about page.
    return page == helppages::EditorAbout ? editorsAboutPage()
                                          : lines(editorPages()[static_cast<size_t>(page - 1)]);
}

HelpButtons helpButtons(HelpBook book, int page)
{
    // After the clamp, a page out of range gets the buttons of the nearest end page.
    page = validHelpPage(book, page);
    // The games' book is one chain: Back is offered on every page except 0, and Next on every page
    // except 6.
    if (book == HelpBook::Games)
        return {page > helppages::General, page < helppages::About};
    // Each chain: its first page, its last page.
    struct Chain
    {
        int first;
        int last;
    };
    // The chains are 1-2, 3-7 and 8-8. A page offers Back unless it opens its chain, and Next
    // unless it closes it. Page 2 gives Back only, page 3 gives Next only, page 5 gives both, and
    // page 8, a chain of one page, gives neither.
    constexpr Chain chains[] = {{helppages::GamesEditor, 2},
                                {helppages::TestEditor, 7},
                                {helppages::EditorAbout, helppages::EditorAbout}};
    // The chains are tried in order, and the first one that holds the page decides.
    for (const Chain &chain : chains)
        if (page >= chain.first && page <= chain.last)
            return {page > chain.first, page < chain.last};
    // After the clamp, every page from 1 to 8 lies in a chain. This empty answer (neither button)
    // is reached only if the chains stop covering the book's range.
    return {};
}
