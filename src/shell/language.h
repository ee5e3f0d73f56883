#pragma once

#include <QList>
#include <QLocale>
#include <QString>

class QMenu;
class QWidget;
class SharedState;

// The languages Pondera's interface speaks: English, its own, and those it
// has translations for.
struct InterfaceLanguage
{
    QString code;       // "fr"
    QString nativeName; // "Français", as its speakers write it
};
const QList<InterfaceLanguage> &interfaceLanguages();

// The language to speak: the one the user chose, when Pondera has it;
// otherwise the first of the system's languages that Pondera has; otherwise
// English.
QString interfaceLanguageFor(const QString &chosen, const QLocale &system = QLocale::system());

// Installs the translations of the language for Pondera's texts and for Qt's
// own dialogs (where Qt's translations are installed). English needs none.
// Call it before the first window is made; false when Pondera's own
// translation could not be loaded.
bool installInterfaceLanguage(const QString &code);

// The language the user chose in the user's own settings file under the
// configuration folder, or nothing.
QString chosenInterfaceLanguage(const QString &configFolder);

// Options ▸ Language: one item a language, the one spoken ticked. A choice is
// kept in the user's own settings and taken at the next start.
QMenu *addLanguageMenu(QMenu *options, SharedState &state, QWidget *owner);
