#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <memory>

class QTranslator;

// The language one of the program's texts is said in: the interface's (the
// translations installed in the application), English as written, or a
// language of its own, such as the one a pupil's browser asks for.
class Speech
{
public:
    // The interface's language.
    Speech() = default;
    // English, the language the texts are written in.
    static Speech english();
    // The language of the translator; English where it has no translation.
    explicit Speech(std::shared_ptr<const QTranslator> translator);

    // The text, given by its context and English source as lupdate gathers
    // them, in this language.
    QString translate(const char *context, const char *source, const char *disambiguation = nullptr) const;

private:
    std::shared_ptr<const QTranslator> m_translator;
    bool m_english = false;
};

// The languages the pupils' page of a live test can speak: English and
// those the program has translations for (pondera_xx.qm in the folder).
class PageLanguages
{
public:
    explicit PageLanguages(const QString &folder = QStringLiteral(":/i18n"));

    // The language for a browser's Accept-Language header ("es-ES,es;q=0.9"):
    // the first it prefers that the program speaks ("en", "es"), or empty,
    // for the teacher's interface language, when it prefers none of them.
    QString choose(const QByteArray &acceptLanguage) const;
    // The Speech of a language choose() gave.
    Speech speech(const QString &language) const;

private:
    std::shared_ptr<const QTranslator> translatorFor(const QString &language) const;

    QString m_folder;
    // Loaded once each, when first asked for; null when there is none.
    mutable QHash<QString, std::shared_ptr<const QTranslator>> m_loaded;
};
