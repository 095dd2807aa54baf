// The folders every test program runs with instead of the user's own.
// TestHome.cpp makes them afresh in a temporary folder before main() starts
// and removes them at exit: a home, the XDG folders and a folder for the
// machine-wide settings, each empty. Programs a test starts inherit them
// through the environment.
#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>

// The variable that names the folder standing for the machine-wide settings
// (QSettings' system scope, /etc/xdg on a real machine).
inline constexpr const char TestSystemConfigVariable[] = "QUORVIX_TEST_SYSTEM_CONFIG";

// One of those folders, named by its environment variable ("HOME",
// "XDG_CONFIG_HOME", "XDG_DATA_HOME", ..., TestSystemConfigVariable), with
// QTemporaryDir's path() and filePath().
class TestFolder
{
public:
    explicit TestFolder(const char *variable) : m_path(qEnvironmentVariable(variable)) {}

    bool isValid() const { return !m_path.isEmpty() && QFileInfo(m_path).isDir(); }
    QString path() const { return m_path; }
    QString filePath(const QString &name) const { return QDir(m_path).filePath(name); }

    // Empties the folder, as between test functions; true when it is empty.
    bool clear() const
    {
        return isValid() && QDir(m_path).removeRecursively() && QDir().mkpath(m_path) &&
               QDir(m_path).isEmpty();
    }

private:
    QString m_path;
};
