/*
 * Chooses, installs and lets the user change the language of the interface. A fixed table lists
 * the languages the interface has; interfaceLanguageFor picks one from the user's saved choice or
 * the system's languages, and installInterfaceLanguage loads its translations into the
 * application. addLanguageMenu only stores a new choice in the view settings, so the change takes
 * effect when chosenInterfaceLanguage and the first two functions run at the next start.
 */
#include "shell/language.h"

#include "shell/prompts.h"
#include "shell/sharedstate.h"
#include "shell/viewsettings.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QMenu>
#include <QTranslator>

const QList<InterfaceLanguage> &interfaceLanguages()
{
    // Built on first use and kept; its order is the order of the Language menu.
    static const QList<InterfaceLanguage> all = {
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("fr"), QStringLiteral("Fran\u00e7ais")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("es"), QStringLiteral("Espa\u00f1ol")},
    };
    return all;
}

namespace {

// Compares codes exactly, so only the lower-case codes of the table match.
bool spoken(const QString &code)
{
    for (const InterfaceLanguage &l : interfaceLanguages())
        if (l.code == code)
            return true;
    return false;
}

} // namespace

QString interfaceLanguageFor(const QString &chosen, const QLocale &system)
{
    if (spoken(chosen))
        return chosen;
    // "fr-CA", "de_AT": the language, whatever its country.
    for (const QString &name : system.uiLanguages()) {
        // Keeps the part before the first "-" or "_": "zh-Hant-TW" gives "zh", which is not in the
        // table, so the next system language is tried.
        const QString code = name.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
        if (spoken(code))
            return code;
    }
    return QStringLiteral("en");
}

bool installInterfaceLanguage(const QString &code)
{
    // Returns true without loading anything for English and for unknown codes.
    if (code == QStringLiteral("en") || !spoken(code))
        return true;
    // Made once for the life of the program, which speaks one language.
    auto *own = new QTranslator(QCoreApplication::instance());
    // The result reports only this load; Qt's own translations are tried separately and their
    // absence leaves the result unchanged.
    const bool loaded = own->load(QStringLiteral(":/i18n/pondera_") + code + QStringLiteral(".qm"));
    if (loaded)
        QCoreApplication::installTranslator(own);
    // Both translators are owned by the application object, so they live as long as it does.
    auto *qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    return loaded;
}

QString chosenInterfaceLanguage(const QString &configFolder)
{
    ViewSettings view;
    view.file = viewSettingsFile(configFolder);
    ReadViewSettings(view);
    return view.language;
}

QMenu *addLanguageMenu(QMenu *options, SharedState &state, QWidget *owner)
{
    QMenu *menu = options->addMenu(QCoreApplication::translate("Language", "&Language"));
    menu->setObjectName(QStringLiteral("LanguageMenu"));
    auto *group = new QActionGroup(menu);
    // Passing the stored choice through interfaceLanguageFor means an empty or unknown choice
    // ticks the language the system would give.
    const QString current = interfaceLanguageFor(state.view.language);
    for (const InterfaceLanguage &language : interfaceLanguages()) {
        QAction *action = menu->addAction(language.nativeName);
        action->setCheckable(true);
        action->setChecked(language.code == current);
        action->setData(language.code);
        group->addAction(action);
        // The lambda keeps a reference to state, so state must outlive the menu.
        QObject::connect(action, &QAction::triggered, menu, [&state, owner, code = language.code] {
            // Picking the language already stored neither writes the settings nor shows the
            // message.
            if (state.view.language == code)
                return;
            // Only the stored choice changes; the running interface stays in its language, while
            // the tick moves to the new item at once.
            state.view.language = code;
            WriteViewSettings(state.view);
            state.prompts->message(
                owner, QCoreApplication::translate("Language",
                                                   "Pondera will speak this language from its next start."));
        });
    }
    return menu;
}
