// Whether an instance token (see CloseRequest.h) still stands for a running
// process, so that entries left by instances that were killed can be told
// from those of running ones.
//
// Linux back end: the token is a process id. The process is asked after
// with kill(pid, 0), which sends nothing, and a process that has ended but
// was not yet collected by its parent (a zombie, state Z or X in
// /proc/<pid>/stat) counts as ended. A process id that was given to another
// program since counts as running: a stale entry of that kind stays, and
// "-stop" finds nobody listening for it.
#pragma once

#include <QtGlobal>

namespace quorvix {

namespace Platform {

bool InstanceTokenAlive(quint32 token);

} // namespace Platform

} // namespace quorvix
