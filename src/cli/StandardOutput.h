// Standard output for the command-line programs, with every write checked,
// so that a full disk, a closed descriptor or a reader that went away ends
// the program with an error instead of a silent loss; and messages that
// are safe to show on a terminal.
#pragma once

#include <QIODevice>
#include <QString>

class QTextStream;

namespace quorvix {

// A descriptor as a write-only, unbuffered device. A write that the
// descriptor does not take whole fails, with the system's reason as the
// device's error text.
class DescriptorOutput : public QIODevice
{
public:
    explicit DescriptorOutput(int descriptor);
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    int m_descriptor;
};

// Opens each of the descriptors 0, 1 and 2 that is closed on /dev/null,
// for reading only: then no file the program opens takes its place, and a
// write to a closed standard output fails as it should.
void reserveStandardDescriptors();

// Why what was written to the stream has not all reached its device, or the
// empty text when it has. Only the text buffered in the stream is not
// asked for; flush first to check everything.
QString writeFailure(const QTextStream &stream);

// The text with its control characters (C0, DEL and C1) written as \xNN,
// so that a message that quotes the input cannot drive the terminal it is
// shown on.
QString printable(const QString &text);

} // namespace quorvix
