#pragma once

#include "shell/helppages.h"
#include "shell/shareddialog.h"

#include <QStringList>
#include <array>

class QAction;
class QMenu;
class QMenuBar;
class SharedDialogs;

// The text area of a help window: the page's lines written from its top left
// corner, one under the other, blanks kept as they are.
class HelpTextArea final : public QWidget
{
    Q_OBJECT
public:
    explicit HelpTextArea(QWidget *parent);
    void setLines(const QStringList &lines);
    const QStringList &lines() const { return m_lines; }
    // The font the lines are written in: the area's own, made a little
    // smaller when a line would not fit the width.
    QFont fittedFont() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QStringList m_lines;
};

// A help window: fixed pages with "Back", "Next", "Close" and a topics menu.
// To open one at a page:
//   dialogs.help().openAt(helppages::gamePage(GameKind::Millionaire));
// which sets the shared help page, starts Timer1 and shows the window modally
// through the prompts; Timer1 shows the page and gives "Next" the focus.
class HelpWindowBase : public SharedDialog
{
    Q_OBJECT
public:
    void openAt(int page);
    void startTimer1();

    // Shows the shared help page: the text is replaced and Back and Next
    // enabled as the page allows.
    void showPage();
    int page() const;
    HelpBook book() const { return m_book; }

    // Esc closes a help window, as "Close" does.
    void reject() override;

    QMenuBar *menuBar = nullptr;
    QMenu *topicsMenu = nullptr;
    HelpTextArea *picture1 = nullptr;
    QPushButton *backButton = nullptr;  // ComBack
    QPushButton *nextButton = nullptr;  // ComNext
    QPushButton *closeButton = nullptr; // ComClose
    QTimer *timer1 = nullptr;

protected:
    HelpWindowBase(SharedState &state, HelpBook book, const QString &name, const QString &menuTitle,
                   int textLeftTw, int textWidthTw);
    QAction *addTopic(const QString &text, int page);
    void closeEvent(QCloseEvent *event) override;

private:
    void onTimer1();
    void goTo(int page);

    HelpBook m_book;
};

// "Help": the games' help, pages 0 (General) to 6 (About), opened from the
// games menu and every game.
class HelpDialog final : public HelpWindowBase
{
    Q_OBJECT
public:
    explicit HelpDialog(SharedState &state);
};

// "EditorHelp": the editors' and tests' help, pages 1 to 8.
class EditorHelpDialog final : public HelpWindowBase
{
    Q_OBJECT
public:
    explicit EditorHelpDialog(SharedState &state);
};

// The title of every window's help menu, "&Help" in English.
QString helpMenuTitle();

// The "Help" menu of the games menu and of every game window: "&General",
// the five games and "About &Pondera", each opening the games' help at its
// page over the owner window (the help window is made when first opened).
// The items are returned by page in pageItems when it is given.
QMenu *addGamesHelpMenu(QMenuBar *bar, SharedDialogs &dialogs, QWidget *owner,
                        std::array<QAction *, 7> *pageItems = nullptr);
