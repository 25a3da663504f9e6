// A small file system of its own (a tmpfs) as the working folder, which a test can fill to the last byte or make
// read-only.
// Mounting needs root and a kernel that lets this process mount; where it cannot, `Reason()` says why and the
// test skips.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_LINUX
#include <sys/mount.h>
#endif

namespace Testing {

class FullDisk {
public:
    explicit FullDisk(int kilobytes = 256) : previous_(QDir::currentPath())
    {
#ifdef Q_OS_LINUX
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=0700";
        if (!dir_.isValid()) {
            reason_ = QStringLiteral("no temporary folder");
            return;
        }
        if (::mount("korvane-test", QFile::encodeName(dir_.path()).constData(), "tmpfs", 0, options.constData())) {
            reason_ = QStringLiteral("cannot mount a tmpfs here: ") + QString::fromLocal8Bit(std::strerror(errno));
            return;
        }
        mounted_ = true;
        if (!QDir::setCurrent(dir_.path()))
            reason_ = QStringLiteral("cannot enter the tmpfs");
#else
        reason_ = QStringLiteral("tmpfs is Linux only");
#endif
    }
    ~FullDisk()
    {
        QDir::setCurrent(previous_);
#ifdef Q_OS_LINUX
        if (mounted_)
            ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
#endif
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool Mounted() const { return mounted_ && reason_.isEmpty(); }
    QString Reason() const { return reason_; }
    QString File(const QString& name) const { return dir_.filePath(name); }

    // Takes all free space but `leaveBytes` (rounded down to whole pages) with a filler file.
    void Fill(qint64 leaveBytes = 0)
    {
        QFile filler(File(FillerName));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray page(4096, 'f');
        while (filler.write(page) == page.size()) {}
        filler.close();
        if (leaveBytes > 0)
            filler.resize(std::max<qint64>(0, filler.size() - leaveBytes));
    }
    // Gives the space back.
    void Free() { QFile::remove(File(FillerName)); }

    // Mounts the file system again read-only: every write into it fails, root's too.
    bool MakeReadOnly()
    {
#ifdef Q_OS_LINUX
        return mounted_ && ::mount("korvane-test", QFile::encodeName(dir_.path()).constData(), "tmpfs",
                                   MS_REMOUNT | MS_RDONLY, nullptr) == 0;
#else
        return false;
#endif
    }

    // The names in the folder, the filler's left out.
    QStringList Names() const
    {
        QStringList names = QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        names.removeAll(FillerName);
        return names;
    }

    QByteArray Read(const QString& name) const
    {
        QFile file(File(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void Write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(File(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }

private:
    static inline const QString FillerName = QStringLiteral("filler");
    QTemporaryDir dir_;
    QString previous_;
    QString reason_;
    bool mounted_ = false;
};

} // namespace Testing
