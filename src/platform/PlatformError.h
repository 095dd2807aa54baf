// The error raised when an operating-system service fails (the settings
// store cannot be written, the instance block cannot be opened).
#pragma once

#include <QString>

#include <stdexcept>

class PlatformError : public std::runtime_error
{
public:
    explicit PlatformError(const QString &message)
        : std::runtime_error(message.toStdString()), FMessage(message)
    {
    }
    QString message() const { return FMessage; }

private:
    QString FMessage;
};
