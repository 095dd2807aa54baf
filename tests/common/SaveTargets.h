// Places a catalogue may be saved into that are not ordinary files: device
// nodes, a FIFO with a reader, a folder and symbolic links, each made in a
// temporary folder, and the kind of file a path names.
//
// The null and full devices are made afresh with mknod in the temporary
// folder, so that a save that wrongly replaced a device replaces only that
// copy. That needs root (CI runs the tests as root): the rows that use them
// say so in their names and fail, never skip, when the node cannot be made.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>

#include <sys/stat.h>
#include <sys/sysmacros.h>

// "file", "folder", "link", "character device", "fifo", "other" or
// "missing", from lstat (a link counts as a link, not as what it names).
inline QString fileKind(const QString &path)
{
    struct stat status;
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return QStringLiteral("missing");
    if (S_ISREG(status.st_mode))
        return QStringLiteral("file");
    if (S_ISDIR(status.st_mode))
        return QStringLiteral("folder");
    if (S_ISLNK(status.st_mode))
        return QStringLiteral("link");
    if (S_ISCHR(status.st_mode))
        return QStringLiteral("character device");
    if (S_ISFIFO(status.st_mode))
        return QStringLiteral("fifo");
    return QStringLiteral("other");
}

// The device with this Linux device number (1, 3 is null; 1, 7 is full):
// a fresh node called name in folder. Empty when it cannot be made.
inline QString deviceNode(const QDir &folder, const char *name, unsigned minor)
{
    const QString path = folder.filePath(QLatin1String(name));
    if (::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, minor)) != 0)
        return QString();
    return path;
}

inline bool makeFifo(const QString &path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// Reads a FIFO to its end in a process of its own ("cat"), so that a writer
// that opens it is not left waiting; the process is killed with the object
// if it is still running.
class FifoReader
{
public:
    explicit FifoReader(const QString &path)
    {
        m_process.start(QStringLiteral("cat"), {path});
        m_process.waitForStarted();
    }
    // What came through, once the writer closed; a null array when nothing
    // ended the reading within the time given.
    QByteArray received(int milliseconds = 10000)
    {
        if (!m_process.waitForFinished(milliseconds))
            return QByteArray();
        return m_process.readAllStandardOutput();
    }

private:
    QProcess m_process;
};

// A place to save into, made in a folder of its own by makeSaveTarget.
struct SaveTarget
{
    QString path;             // what the save is given; empty when it cannot be made
    QString contentPath;      // the ordinary file the save is to fill, if any
    QString nodePath;         // the device or FIFO that must stay what it is, if any
    bool createsFile = false; // the save adds contentPath to the folder
};

// Kinds: "file" (an ordinary file with other content), "folder", "fifo",
// "null", "full", "link to file", "link to missing" (a link to a file that
// does not exist yet), "link to null", "link to fifo". The device kinds need
// root.
inline SaveTarget makeSaveTarget(const QDir &folder, const QString &kind)
{
    SaveTarget target;
    const QString file = folder.filePath(QStringLiteral("old.xml"));
    const QString link = folder.filePath(QStringLiteral("link.xml"));
    const QString fifo = folder.filePath(QStringLiteral("fifo"));
    auto withLink = [&](const QString &to) {
        if (!to.isEmpty() && QFile::link(to, link))
            target.path = link;
    };
    auto oldFile = [&] {
        QFile old(file);
        if (old.open(QIODevice::WriteOnly) && old.write("old content") == 11)
            target.contentPath = file;
        return target.contentPath;
    };
    if (kind == QLatin1String("file")) {
        target.path = oldFile();
    } else if (kind == QLatin1String("folder")) {
        const QString sub = folder.filePath(QStringLiteral("folder.xml"));
        if (QDir().mkdir(sub))
            target.path = sub;
    } else if (kind == QLatin1String("fifo") || kind == QLatin1String("link to fifo")) {
        if (makeFifo(fifo))
            target.nodePath = fifo;
        if (kind == QLatin1String("fifo"))
            target.path = target.nodePath;
        else
            withLink(target.nodePath);
    } else if (kind == QLatin1String("null") || kind == QLatin1String("full")) {
        target.path = target.nodePath =
            deviceNode(folder, kind == QLatin1String("null") ? "null" : "full",
                       kind == QLatin1String("null") ? 3 : 7);
    } else if (kind == QLatin1String("link to null")) {
        target.nodePath = deviceNode(folder, "null", 3);
        withLink(target.nodePath);
    } else if (kind == QLatin1String("link to file")) {
        withLink(oldFile());
    } else if (kind == QLatin1String("link to missing")) {
        target.contentPath = folder.filePath(QStringLiteral("new.xml"));
        target.createsFile = true;
        withLink(target.contentPath);
    }
    return target;
}

// The names in a folder, hidden ones included.
inline QStringList folderEntries(const QDir &folder)
{
    return folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                            QDir::Name);
}
