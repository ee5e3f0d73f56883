#pragma once
// Two ways for a test to give the program a full disk.
//
// FileSizeLimit caps the size of any file this process writes (the system's
// file-size limit), so that a write past it fails as on a full disk; any user
// may set it. FullFolder mounts a small memory file system on a folder and
// fills it, a real full disk; only where the test may mount (as root on
// Linux), otherwise isReady() is false and the test skips.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>
#endif

class FileSizeLimit
{
public:
    explicit FileSizeLimit(qint64 bytes)
    {
#ifdef Q_OS_LINUX
        // Past the limit a write fails with an error instead of ending the process.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        m_ready = getrlimit(RLIMIT_FSIZE, &m_old) == 0;
        rlimit capped = m_old;
        capped.rlim_cur = static_cast<rlim_t>(bytes);
        m_ready = m_ready && setrlimit(RLIMIT_FSIZE, &capped) == 0;
#else
        Q_UNUSED(bytes);
#endif
    }
    ~FileSizeLimit()
    {
#ifdef Q_OS_LINUX
        if (m_ready)
            setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
#endif
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;
    bool isReady() const
    {
        return m_ready;
    }

private:
    bool m_ready = false;
#ifdef Q_OS_LINUX
    rlimit m_old{};
    void (*m_oldHandler)(int) = SIG_DFL;
#endif
};

class FullFolder
{
public:
    // A folder of `kilobytes` on its own memory file system.
    explicit FullFolder(int kilobytes = 64)
    {
#ifdef Q_OS_LINUX
        if (geteuid() != 0 || !m_dir.isValid())
            return;
        m_mounted = QProcess::execute(QStringLiteral("mount"),
                                      {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                       QStringLiteral("size=%1k").arg(kilobytes), QStringLiteral("tmpfs"),
                                       m_dir.path()}) == 0;
#else
        Q_UNUSED(kilobytes);
#endif
    }
    ~FullFolder()
    {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), m_dir.path()});
    }
    FullFolder(const FullFolder &) = delete;
    FullFolder &operator=(const FullFolder &) = delete;

    bool isReady() const
    {
        return m_mounted;
    }
    QString filePath(const QString &name) const
    {
        return m_dir.filePath(name);
    }
    QString path() const
    {
        return m_dir.path();
    }

    // Fills the folder's disk, leaving `spare` bytes of it free. True when the
    // disk then refused a write.
    bool fill(qint64 spare = 0)
    {
        QFile filler(m_dir.filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray page(4096, 'x');
        bool refused = false;
        while (!refused) {
            if (filler.write(page) != page.size())
                refused = true;
        }
        filler.flush();
        if (spare > 0)
            filler.resize(qMax<qint64>(0, filler.size() - spare));
        return refused;
    }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};
