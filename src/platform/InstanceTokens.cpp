#include "platform/InstanceTokens.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <climits>
#include <signal.h>
#include <sys/types.h>

namespace quorvix {

namespace {

// The state letter of /proc/<pid>/stat ("pid (name) S ..."; the name may
// hold blanks and parentheses, so the state follows the last ')'), or 0
// when it cannot be read.
char ProcessState(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.read(4096);
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0 || close + 2 >= line.size())
        return 0;
    return line.at(close + 2);
}

} // namespace

namespace Platform {

bool InstanceTokenAlive(quint32 token)
{
    // 0 and values beyond the largest process id are no process; as
    // arguments of kill they would name process groups.
    if (token == 0 || token > quint32(INT_MAX))
        return false;
    const auto pid = pid_t(token);
    if (::kill(pid, 0) < 0 && errno == ESRCH)
        return false;
    const char state = ProcessState(pid);
    return state != 'Z' && state != 'X';
}

} // namespace Platform

} // namespace quorvix
