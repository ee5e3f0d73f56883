/*
 * Picks the language a page's texts are said in and turns English source texts into it. A Speech
 * either always answers in English, uses a translator of its own, or, with neither, follows the
 * translations installed in the application. PageLanguages reads a browser's Accept-Language
 * header, ranks its wishes and loads each language's .qm file from its folder only once. Both
 * choose() and speech() go through the same cache of translators.
 */
#include "mctest/speech.h"

#include <QCoreApplication>
#include <QDir>
#include <QList>
#include <QTranslator>
#include <algorithm>

Speech Speech::english()
{
    Speech s;
    s.m_english = true;
    return s;
}

Speech::Speech(std::shared_ptr<const QTranslator> translator) : m_translator(std::move(translator)) {}

QString Speech::translate(const char *context, const char *source, const char *disambiguation) const
{
    // English is checked first, so a Speech from english() never consults any translator, not even
    // the application's.
    if (m_english)
        return QString::fromUtf8(source);
    // A default Speech has no translator of its own and so follows whatever the application has
    // installed.
    if (!m_translator)
        return QCoreApplication::translate(context, source, disambiguation);
    const QString said = m_translator->translate(context, source, disambiguation);
    // An empty result means the translator has no entry for this text, so the English source is
    // shown instead of a blank.
    return said.isEmpty() ? QString::fromUtf8(source) : said;
}

PageLanguages::PageLanguages(const QString &folder) : m_folder(folder) {}

std::shared_ptr<const QTranslator> PageLanguages::translatorFor(const QString &language) const
{
    // A language asked for before returns its cached translator, or null for one that had no file,
    // without touching the disk again.
    const auto known = m_loaded.constFind(language);
    if (known != m_loaded.cend())
        return *known;
    std::shared_ptr<QTranslator> translator = std::make_shared<QTranslator>();
    // Only a plain language code names a file: nothing a browser sends can
    // reach another one.
    const bool plain =
        !language.isEmpty() && language.size() <= 8 &&
        std::all_of(language.begin(), language.end(), [](QChar c) { return c >= u'a' && c <= u'z'; });
    // An empty, long or non-lowercase code such as "../x" is never loaded. Otherwise a missing or
    // unreadable pondera_<code>.qm also leaves the translator null.
    if (!plain || !translator->load(
                      QDir(m_folder).filePath(QStringLiteral("pondera_") + language + QStringLiteral(".qm"))))
        translator.reset();
    // A browser's list of languages is short, but not to be trusted: what is
    // kept of unknown ones stays small.
    if (translator || m_loaded.size() < 64)
        m_loaded.insert(language, translator);
    // Once the cache holds 64 entries, failed codes are no longer stored and are tried again on
    // later calls; loaded translators are still kept.
    return translator;
}

QString PageLanguages::choose(const QByteArray &acceptLanguage) const
{
    struct Wish
    {
        QString language;
        double weight;
    };
    QList<Wish> wishes;
    // "fr-CH, fr;q=0.9, en;q=0.8, *;q=0.5": a language and its weight, 1 when
    // none is given; a weight of 0 is a language not wanted.
    const QList<QByteArray> parts = acceptLanguage.left(1024).split(',');
    // Only the first 1024 bytes are split, and the loop stops once 16 wishes are kept.
    for (const QByteArray &part : parts) {
        const QList<QByteArray> fields = part.split(';');
        const QString tag = QString::fromLatin1(fields.first().trimmed()).toLower();
        // Only the primary subtag counts: "fr-CH" and "fr_ch" both become "fr".
        const QString language = tag.section(u'-', 0, 0).section(u'_', 0, 0);
        double weight = 1;
        for (qsizetype i = 1; i < fields.size(); ++i) {
            const QByteArray field = fields[i].trimmed();
            if (field.startsWith("q=")) {
                bool ok = false;
                weight = field.mid(2).toDouble(&ok);
                // A q value that does not parse counts as 0, which drops the language instead of
                // giving it weight 1.
                if (!ok)
                    weight = 0;
            }
        }
        if (!language.isEmpty() && language != u'*' && weight > 0)
            wishes.append({language, weight});
        if (wishes.size() >= 16)
            break;
    }
    // stable_sort keeps the header's order among equal weights, so "es, fr;q=0.9, de" ranks es,
    // de, fr.
    std::stable_sort(wishes.begin(), wishes.end(),
                     [](const Wish &a, const Wish &b) { return a.weight > b.weight; });
    for (const Wish &wish : wishes) {
        // English needs no file, and any other wish counts only if its translator loads. Example:
        // "xx, es;q=0.5" gives "es" when there is no pondera_xx.qm.
        if (wish.language == QStringLiteral("en") || translatorFor(wish.language))
            return wish.language;
    }
    return {};
}

Speech PageLanguages::speech(const QString &language) const
{
    if (language.isEmpty())
        return Speech();
    if (language == QStringLiteral("en"))
        return Speech::english();
    if (std::shared_ptr<const QTranslator> translator = translatorFor(language))
        return Speech(std::move(translator));
    // A language whose file cannot be loaded falls back to the interface's language, as an empty
    // one does.
    return Speech();
}
