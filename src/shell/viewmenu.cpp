#include "shell/viewmenu.h"
#include "shell/helpwindows.h"
#include "shell/sharedstate.h"
#include "widgets/uikit.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScreen>

namespace {

// Keeps the menu's check mark on the window's state, and gives a window that
// is shown the user's choice.
class FullScreenKeeper final : public QObject
{
public:
    FullScreenKeeper(QMainWindow *window, SharedState &state, QAction *item, QAction *escape)
        : QObject(window), m_window(window), m_state(state), m_item(item), m_escape(escape)
    {
        window->installEventFilter(this);
        showState();
    }

    void choose(bool on)
    {
        m_state.view.fullScreen = on;
        WriteViewSettings(m_state.view);
        setFullScreen(m_window, on);
        showState();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_window)
            return false;
        if (event->type() == QEvent::WindowStateChange) {
            showState();
            // The panel's scale depends on full screen as well as on the
            // size, which may not change (a window as large as the screen).
            // Windows keep their panel centred on the window's resize or on
            // the client area's: both are told.
            for (QWidget *w : {static_cast<QWidget *>(m_window), m_window->centralWidget()}) {
                if (!w)
                    continue;
                QResizeEvent again(w->size(), w->size());
                QCoreApplication::sendEvent(w, &again);
            }
        } else if (event->type() == QEvent::Show && !m_window->isMinimized() &&
                   m_window->isFullScreen() != m_state.view.fullScreen) {
            // After the showing is over, not in the middle of it.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (m_window->isVisible() && !m_window->isMinimized())
                        setFullScreen(m_window, m_state.view.fullScreen);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    void showState()
    {
        const bool on = m_window->isFullScreen();
        const QSignalBlocker block(m_item);
        m_item->setChecked(on);
        if (m_escape)
            m_escape->setEnabled(on);
    }

    QMainWindow *m_window;
    SharedState &m_state;
    QAction *m_item;
    QAction *m_escape;
};

} // namespace

QMenu *addViewMenu(QMainWindow *window, SharedState &state, bool escLeavesFullScreen)
{
    auto *menu = new QMenu(QCoreApplication::translate("ViewMenu", "&View"), window);
    menu->setObjectName(QStringLiteral("ViewMenu"));
    QAction *item = menu->addAction(QCoreApplication::translate("ViewMenu", "Full screen"));
    item->setObjectName(QStringLiteral("FullScreen"));
    item->setCheckable(true);
    item->setShortcut(QKeySequence(Qt::Key_F11));
    item->setShortcutContext(Qt::WindowShortcut);

    QAction *escape = nullptr;
    if (escLeavesFullScreen) {
        // Not in the menu: Esc only leaves full screen, and is left to the
        // window while it is not in full screen.
        escape = new QAction(window);
        escape->setObjectName(QStringLiteral("LeaveFullScreen"));
        escape->setShortcut(QKeySequence(Qt::Key_Escape));
        escape->setShortcutContext(Qt::WindowShortcut);
        window->addAction(escape);
    }
    auto *keeper = new FullScreenKeeper(window, state, item, escape);
    QObject::connect(item, &QAction::triggered, keeper, [keeper](bool on) { keeper->choose(on); });
    if (escape)
        QObject::connect(escape, &QAction::triggered, keeper, [keeper] { keeper->choose(false); });

    // Before "Help", where a user looks for it, in whatever language.
    QMenuBar *bar = window->menuBar();
    QAction *before = nullptr;
    const QStringList helpTitles{QStringLiteral("Help"), helpMenuTitle().remove(QLatin1Char('&'))};
    for (QAction *a : bar->actions())
        if (a->menu() && helpTitles.contains(a->menu()->title().remove(QLatin1Char('&'))))
            before = a;
    bar->insertMenu(before, menu);
    return menu;
}
