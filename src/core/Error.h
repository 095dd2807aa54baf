// The one error type of the program: every error a user may see carries its
// message text. The engine and the platform layer raise kinds of it.
#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace quorvix {

class Error : public std::exception
{
public:
    explicit Error(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}
    const QString &message() const { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

} // namespace quorvix
