// What the installation suites share: an installation into a temporary
// prefix, and running the tools that check it.
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

// What a finished program left: its exit code (-1 when it could not be
// started, crashed or did not end in time) and its two output streams.
struct ToolRun
{
    int code = -1;
    QByteArray out;
    QByteArray err;

    // Everything it printed, for a failure message.
    QByteArray transcript() const { return out + err; }
};

inline ToolRun
runTool(const QString &program, const QStringList &arguments,
        const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
        int timeoutMs = 120000)
{
    ToolRun run;
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    const bool finished = process.waitForFinished(timeoutMs);
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    if (!finished) {
        process.kill();
        process.waitForFinished();
        run.err += "\n" + program.toLocal8Bit() + ": " + process.errorString().toLocal8Bit();
        return run;
    }
    if (process.exitStatus() == QProcess::NormalExit)
        run.code = process.exitCode();
    return run;
}

// The full path of a tool on PATH, or an empty text.
inline QString toolPath(const QString &name)
{
    return QStandardPaths::findExecutable(name);
}

// A message for a tool that is missing.
inline QByteArray missingTool(const QString &name)
{
    return (name + QStringLiteral(" is not installed; scripts/deps.sh installs it")).toLocal8Bit();
}

// Installs the build into prefix with cmake --install; the result names
// what went wrong, or is empty.
inline QByteArray installInto(const QString &prefix)
{
    const ToolRun install = runTool(QStringLiteral(QUORVIX_CMAKE_COMMAND),
                                    {QStringLiteral("--install"), QStringLiteral(QUORVIX_BUILD_DIR),
                                     QStringLiteral("--prefix"), prefix});
    if (install.code != 0)
        return "cmake --install failed:\n" + install.transcript();
    return QByteArray();
}

// Every file the installation holds besides the data files, relative to
// the prefix.
inline QStringList installedPaths()
{
    const QString id = QStringLiteral("org.quorvix.Quorvix");
    QStringList paths = {
        QStringLiteral("bin/quorvix"),
        QStringLiteral("bin/quorvix-cli"),
        QStringLiteral("libexec/quorvix/quorvix-update-rates"),
        QStringLiteral("share/quorvix/units.xml"),
        QStringLiteral("share/quorvix/currencies.xml"),
        QStringLiteral("share/applications/%1.desktop").arg(id),
        QStringLiteral("share/metainfo/%1.metainfo.xml").arg(id),
        QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(id),
        QStringLiteral("share/man/man1/quorvix.1"),
        QStringLiteral("share/man/man1/quorvix-cli.1"),
    };
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        paths.append(QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(id));
    return paths;
}

// The whole content of a file as text.
inline QString textOfFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}
