// Reading and writing a profile file ("quorvix.ini") of growing size, to
// show that time and memory grow linearly with it: files of 1,000 to
// 65,536 favourites as the program stores them, read and written through
// the settings layer as the program does ("favourites") and through the
// profile file alone ("profile"), and files of 1 to 50 MB of nothing but
// lone CRs ("crs"). Each case runs in a child process of its own, so
// that its peak memory (the child's maximum resident set) is its own.
// Times are CPU seconds of reading (every value looked up, as a start
// does) and of writing (every favourite written again and the file
// replaced, as a close does).
// Run by hand (scripts/bench.sh); figures go to docs/performance.md.
//
//   bench_profile [favourites] [profile] [crs]   (all when none is named)
#include "platform/ProfileSettingsStorage.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>
#include <utility>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace quorvix;

namespace {

QString entryName(int index, const char *suffix)
{
    return QString::number(uint(index), 16).toUpper().rightJustified(2, QLatin1Char('0')) +
           QLatin1String(suffix);
}

// The file a save of this many favourites writes, built without the code
// under measurement.
QByteArray favouritesFile(int count)
{
    QByteArray text = "[Settings]\r\nColor=#D4D0C8\r\n[Favorites]\r\n";
    for (int i = 0; i < count; ++i) {
        const QByteArray index = entryName(i, "").toLatin1();
        text += index + ".cat=length\r\n" + index + ".from=metre number " +
                QByteArray::number(i) + "\r\n" + index + ".to=foot number " +
                QByteArray::number(i) + "\r\n";
    }
    return text + "Count=" + QByteArray::number(count) + "\r\n";
}

// The CPU time this process has used, in seconds: on a shared machine a
// steadier measure than the wall clock.
double cpuSeconds()
{
    timespec now = {};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Measures CPU time from its start.
class CpuClock
{
public:
    CpuClock() : m_start(cpuSeconds()) {}
    double restart()
    {
        const double now = cpuSeconds();
        return now - std::exchange(m_start, now);
    }

private:
    double m_start;
};

struct Times
{
    double readSeconds = 0;
    double writeSeconds = 0;
};

// Loading and saving the favourites as the program does: every value
// read, then every value written again and the file replaced.
Times favouritesRun(const QString &file, int count)
{
    CpuClock clock;
    qsizetype found = 0;
    {
        ProfileSettingsStorage storage(file, "Favorites");
        const int stored = storage.readString(QStringLiteral("Count"), QString()).toInt();
        for (int i = 0; i < stored; ++i) {
            for (const char *suffix : {".cat", ".from", ".to"})
                found += storage.readString(entryName(i, suffix), QString()).size();
        }
    }
    Times times;
    times.readSeconds = clock.restart();
    ProfileSettingsStorage storage(file, "Favorites");
    for (int i = 0; i < count; ++i) {
        storage.writeString(entryName(i, ".cat"), QStringLiteral("length"));
        storage.writeString(entryName(i, ".from"), QStringLiteral("metre %1").arg(i));
        storage.writeString(entryName(i, ".to"), QStringLiteral("foot %1").arg(i));
    }
    storage.writeString(QStringLiteral("Count"), QString::number(count));
    if (!storage.commit())
        std::fprintf(stderr, "not saved\n");
    times.writeSeconds = clock.restart();
    if (found == 0)
        std::fprintf(stderr, "nothing read\n");
    return times;
}

// The same on the profile file alone, without the settings layer's
// pending changes: every value looked up, then every value written into
// the file as read and the file replaced.
Times profileRun(const QString &file, int count)
{
    CpuClock clock;
    TProfileFile profile(file);
    qsizetype found = 0;
    for (int i = 0; i < count; ++i) {
        for (const char *suffix : {".cat", ".from", ".to"})
            found += profile.ReadString("Favorites", entryName(i, suffix).toLatin1()).size();
    }
    Times times;
    times.readSeconds = clock.restart();
    for (int i = 0; i < count; ++i) {
        const QByteArray number = QByteArray::number(i);
        profile.WriteString("Favorites", entryName(i, ".cat").toLatin1(), "length");
        profile.WriteString("Favorites", entryName(i, ".from").toLatin1(), "metre " + number);
        profile.WriteString("Favorites", entryName(i, ".to").toLatin1(), "foot " + number);
    }
    profile.WriteString("Favorites", "Count", QByteArray::number(count));
    profile.UpdateFile();
    times.writeSeconds = clock.restart();
    if (found == 0)
        std::fprintf(stderr, "nothing read\n");
    return times;
}

// A file of lone CRs: read, one value written, the file replaced.
Times crsRun(const QString &file)
{
    CpuClock clock;
    Times times;
    {
        const TProfileFile profile(file);
        if (profile.SectionExists("Settings"))
            std::fprintf(stderr, "a section where none is\n");
    }
    times.readSeconds = clock.restart();
    ProfileSettingsStorage storage(file, "Settings");
    storage.writeString(QStringLiteral("Color"), QStringLiteral("#123456"));
    if (!storage.commit())
        std::fprintf(stderr, "not saved\n");
    times.writeSeconds = clock.restart();
    return times;
}

// Runs one case in a child; prints its times and the child's peak memory.
template <typename Run>
void measure(const char *label, const QString &file, Run run)
{
    const qint64 size = QFile(file).size();
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return;
    const pid_t child = ::fork();
    if (child == 0) {
        const Times times = run();
        (void)!::write(pipeEnds[1], &times, sizeof times);
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    Times times;
    const bool got = ::read(pipeEnds[0], &times, sizeof times) == sizeof times;
    ::close(pipeEnds[0]);
    int status = 0;
    struct rusage usage = {};
    ::wait4(child, &status, 0, &usage);
    if (!got) {
        std::printf("%-22s failed\n", label);
        return;
    }
    const double megabytes = double(size) / 1e6;
    const double peak = double(usage.ru_maxrss) / 1024; // MiB
    std::printf("%-22s %9.2f MB  read %8.3f s  write %8.3f s  peak %8.1f MiB  "
                "%6.3f s/MB  %6.1f MiB/MB\n",
                label, megabytes, times.readSeconds, times.writeSeconds, peak,
                (times.readSeconds + times.writeSeconds) / megabytes, peak / megabytes);
    std::fflush(stdout);
}

void writeFile(const QString &file, const QByteArray &data)
{
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size())
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Other arguments (scripts/bench.sh passes the Qt Test ones) are
    // passed over.
    QStringList kinds;
    for (const QString &argument : app.arguments().mid(1)) {
        if (argument == QLatin1String("favourites") || argument == QLatin1String("profile") ||
            argument == QLatin1String("crs"))
            kinds.append(argument);
    }
    if (kinds.isEmpty())
        kinds = {QStringLiteral("favourites"), QStringLiteral("profile"), QStringLiteral("crs")};
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("quorvix.ini"));
    std::printf("%-22s %12s  %15s  %16s  %15s  %10s  %12s\n", "case", "size", "read", "write",
                "peak memory", "time/MB", "memory/MB");
    if (kinds.contains(QLatin1String("favourites"))) {
        for (const int count : {1000, 2000, 4000, 8192, 16384, 32768, 65536}) {
            writeFile(file, favouritesFile(count));
            const QByteArray label = QByteArray::number(count) + " favourites";
            measure(label.constData(), file, [&] { return favouritesRun(file, count); });
        }
    }
    if (kinds.contains(QLatin1String("profile"))) {
        for (const int count : {1000, 2000, 4000, 8192, 16384, 32768, 65536}) {
            writeFile(file, favouritesFile(count));
            const QByteArray label = QByteArray::number(count) + " in the file alone";
            measure(label.constData(), file, [&] { return profileRun(file, count); });
        }
    }
    if (kinds.contains(QLatin1String("crs"))) {
        for (const int megabytes : {1, 2, 5, 10, 20, 50}) {
            writeFile(file, QByteArray(qsizetype(megabytes) * 1000 * 1000, '\r'));
            const QByteArray label = QByteArray::number(megabytes) + " MB of lone CRs";
            measure(label.constData(), file, [&] { return crsRun(file); });
        }
    }
    return 0;
}
