// Helpers for tests that run instances as real processes over one private
// set of XDG folders.
#pragma once

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <memory>

class TProbeFolders
{
public:
    QTemporaryDir Runtime, Config, Data;

    QProcessEnvironment Environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), Runtime.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), Config.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), Data.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.remove(QStringLiteral("U3_APP_DATA_PATH"));
        return environment;
    }

    QString BlockFile() const
    {
        return Runtime.filePath(QStringLiteral("RovuDaruvadazInstanceTalk"));
    }

    // EntryCount and the slots in use, read from the block file as it
    // stands (the block is a shared mapping of that file).
    QList<quint32> Slots(int *count = nullptr) const
    {
        QFile file(BlockFile());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QByteArray block = file.readAll();
        if (block.size() < 4)
            return {};
        const qint32 entries = qFromLittleEndian<qint32>(block.constData());
        if (count)
            *count = entries;
        QList<quint32> handles;
        for (int i = 0; i < entries && 4 + 4 * i + 4 <= block.size(); ++i)
            handles.append(qFromLittleEndian<quint32>(block.constData() + 4 + 4 * i));
        return handles;
    }

    // Writes EntryCount and slots straight into the block file.
    void WriteSlots(const QList<quint32> &handles, int count) const
    {
        QFile file(BlockFile());
        QVERIFY(file.open(QIODevice::ReadWrite));
        char buffer[4];
        qToLittleEndian(qint32(count), buffer);
        file.write(buffer, 4);
        for (quint32 handle : handles) {
            qToLittleEndian(handle, buffer);
            file.write(buffer, 4);
        }
    }
};

// A probe process that answers line by line.
class TProbe
{
public:
    TProbe(const QString &program, const QProcessEnvironment &environment,
           const QStringList &arguments = {})
    {
        FProcess.setProcessEnvironment(environment);
        FProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        FProcess.start(program, arguments);
    }
    ~TProbe()
    {
        if (FProcess.state() != QProcess::NotRunning) {
            FProcess.kill();
            FProcess.waitForFinished(5000);
        }
    }

    quint32 Pid() const { return quint32(FProcess.processId()); }
    QProcess &Process() { return FProcess; }

    // The next line the probe prints, or an empty text after 30 s.
    QByteArray ReadLine()
    {
        while (!FProcess.canReadLine()) {
            if (!FProcess.waitForReadyRead(30000))
                return QByteArray();
        }
        return FProcess.readLine().trimmed();
    }
    QByteArray Command(const QByteArray &command)
    {
        FProcess.write(command + '\n');
        return ReadLine();
    }
    bool Exit()
    {
        FProcess.write("exit\n");
        return FProcess.waitForFinished(30000) && FProcess.exitCode() == 0;
    }

private:
    QProcess FProcess;
};
