#include "mctest/livejournal.h"

#include <QDir>
#include <QHash>

namespace {

constexpr qint64 kMaxJournalBytes = 64 * 1024 * 1024;

bool isHashWord(const QByteArray &word)
{
    if (word.size() != 64)
        return false;
    for (char c : word)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

std::optional<int> number(const QByteArray &word, int low, int high)
{
    bool ok = false;
    const int n = word.toInt(&ok);
    if (!ok || n < low || n > high)
        return std::nullopt;
    return n;
}

} // namespace

LiveJournal::~LiveJournal()
{
    if (m_file.isOpen())
        m_file.close();
}

bool LiveJournal::create(const QString &path)
{
    if (m_file.isOpen())
        m_file.close();
    m_file.setFileName(path);
    m_failed = !m_file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    return !m_failed;
}

bool LiveJournal::reopen(const QString &path)
{
    if (m_file.isOpen())
        m_file.close();
    // A line cut short by a crash is ended, so that it spoils no line after it.
    bool cutShort = false;
    if (QFile old(path); old.open(QIODevice::ReadOnly) && old.size() > 0) {
        old.seek(old.size() - 1);
        cutShort = old.read(1) != "\n";
    }
    m_file.setFileName(path);
    m_failed = !m_file.open(QIODevice::WriteOnly | QIODevice::Append);
    if (!m_failed && cutShort)
        append({});
    return !m_failed;
}

void LiveJournal::append(const QByteArray &line)
{
    if (!m_file.isOpen())
        return;
    const QByteArray bytes = line + '\n';
    if (m_file.write(bytes) != bytes.size() || !m_file.flush())
        m_failed = true;
}

void LiveJournal::remove()
{
    if (m_file.fileName().isEmpty())
        return;
    m_file.close();
    m_file.remove();
}

int JournalContents::unfinishedCount() const
{
    int n = 0;
    for (const JournalPupil &p : pupils)
        n += !p.finished && !p.dropped;
    return n;
}

JournalContents ReadJournal(const QByteArray &bytes, int maxQuestions)
{
    JournalContents out;
    const QList<QByteArray> lines = bytes.split('\n');
    if (lines.isEmpty() || lines.first() != "pondera-live 1")
        return out;
    out.valid = true;
    QHash<QByteArray, qsizetype> byHash;
    auto pupilOf = [&](const QByteArray &word) -> JournalPupil * {
        const auto it = byHash.constFind(word);
        return it == byHash.cend() ? nullptr : &out.pupils[*it];
    };
    // The last piece is empty after a whole line, or a line cut short by a
    // crash: either way it is not read.
    const qsizetype complete = lines.size() - 1;
    for (qsizetype i = 1; i < complete; ++i) {
        const QList<QByteArray> w = lines[i].split(' ');
        const QByteArray &kind = w.first();
        if (kind == "test" && w.size() == 2) {
            out.testPath = QString::fromUtf8(QByteArray::fromPercentEncoding(w[1]));
        } else if (kind == "port" && w.size() == 2) {
            out.port = number(w[1], 1, 65535).value_or(0);
        } else if (kind == "order" && w.size() == 7) {
            const auto k = number(w[1], 1, maxQuestions);
            if (!k || *k != out.order.size() + 1)
                continue;
            std::array<int, 5> positions{};
            bool ok = true;
            for (int i2 = 0; i2 < 5; ++i2) {
                const auto p = number(w[2 + i2], -1, 4);
                ok = ok && p.has_value();
                positions[static_cast<size_t>(i2)] = p.value_or(-1);
            }
            if (ok)
                out.order << positions;
        } else if (kind == "start" && w.size() == 1) {
            out.started = true;
        } else if (kind == "stop" && w.size() == 1) {
            out.stopped = true;
        } else if (kind == "join" && w.size() == 4 && isHashWord(w[1]) && !byHash.contains(w[1])) {
            JournalPupil p;
            p.tokenHash = w[1];
            p.address = QString::fromUtf8(QByteArray::fromPercentEncoding(w[2]));
            p.name = QString::fromUtf8(QByteArray::fromPercentEncoding(w[3]));
            p.selected.resize(out.order.size());
            byHash.insert(p.tokenHash, out.pupils.size());
            out.pupils << p;
        } else if (kind == "answer" && w.size() == 4) {
            JournalPupil *p = pupilOf(w[1]);
            const auto k = number(w[2], 1, static_cast<int>(out.order.size()));
            const auto bits = number(w[3], 0, 31);
            if (!p || !k || !bits)
                continue;
            for (int b = 0; b < 5; ++b)
                p->selected[*k - 1][static_cast<size_t>(b)] = (*bits >> b) & 1;
        } else if (kind == "at" && w.size() == 3) {
            JournalPupil *p = pupilOf(w[1]);
            const auto k = number(w[2], 1, qMax(1, static_cast<int>(out.order.size())));
            if (p && k)
                p->current = *k;
        } else if ((kind == "finish" || kind == "drop") && w.size() == 2) {
            if (JournalPupil *p = pupilOf(w[1]))
                (kind == "finish" ? p->finished : p->dropped) = true;
        }
    }
    return out;
}

JournalContents ReadJournalFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxJournalBytes)
        return {};
    return ReadJournal(file.read(kMaxJournalBytes));
}

QString liveJournalPath(const QString &dataFolder)
{
    return QDir(dataFolder).filePath(QStringLiteral("Live test.journal"));
}
