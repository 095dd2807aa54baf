// The outcome of writing stored settings, the one contract of every store
// and of everything that saves through one: saved, or not saved with the
// cause in plain words ("Cannot write the settings file <file>: The disk
// is full"). Nothing that saves settings raises; the caller decides what a
// failure means.
#pragma once

#include <QString>

#include <utility>

namespace quorvix {

class [[nodiscard]] SaveResult
{
public:
    static SaveResult saved() { return SaveResult(); }
    static SaveResult failed(QString cause) { return SaveResult(std::move(cause)); }

    bool isSaved() const { return !m_failed; }
    explicit operator bool() const { return isSaved(); }
    // Why nothing was saved; empty when it was.
    const QString &failure() const { return m_failure; }

private:
    SaveResult() = default;
    explicit SaveResult(QString cause) : m_failed(true), m_failure(std::move(cause)) {}

    bool m_failed = false;
    QString m_failure;
};

} // namespace quorvix
