#include "tst_mainwindow_support.h"

#include <QDir>
#include <QMessageBox>
#include <QTemporaryDir>

void IsolateUserFolders()
{
    static QTemporaryDir home;
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME",
                             "XDG_RUNTIME_DIR"}) {
        const QString folder = home.filePath(QString::fromLatin1(name));
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner);
        qputenv(name, QFile::encodeName(folder));
    }
    qputenv("HOME", QFile::encodeName(home.path()));
}

QByteArray WindowTestUnits()
{
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<units>
  <group id="imperial"><name lang="en">Imperial</name></group>
  <group id="surveying"><name lang="en">Surveying</name></group>
  <class id="length">
    <name lang="en">Length</name>
    <unit id="m"><name lang="en">metre</name><abbr>m</abbr><definition>1</definition><base/><common/></unit>
    <unit id="ft"><name lang="en">foot</name><abbr>ft</abbr><definition>0.3048 m</definition><common/></unit>
    <unit id="in"><name lang="en">inch</name><abbr>in</abbr><definition>0.0254 m</definition><group ref="imperial"/></unit>
    <unit id="ch"><name lang="en">chain</name><abbr>ch</abbr><definition>20.1168 m</definition><group ref="imperial"/><group ref="surveying"/></unit>
    <unit id="cu"><name lang="en">cubit</name><abbr>cu</abbr><definition>0.4572 m</definition></unit>
    <unit id="nd"><name lang="en">undefined</name><abbr>nd</abbr></unit>
  </class>
  <class id="mass">
    <name lang="en">Mass</name>
    <unit id="g"><name lang="en">gram</name><abbr>g</abbr><definition>1</definition><base/><common/></unit>
    <unit id="kg"><name lang="en">kilogram</name><abbr>kg</abbr><definition>1000 g</definition><common/></unit>
    <unit id="lb"><name lang="en">pound</name><abbr>lb</abbr><definition>453.59237 g</definition><common/></unit>
  </class>
  <class id="time">
    <name lang="en">Time</name>
    <unit id="s"><name lang="en">second</name><abbr>s</abbr><definition>1</definition><base/><common/></unit>
    <unit id="min"><name lang="en">minute</name><abbr>min</abbr><definition>60 s</definition><common/></unit>
  </class>
  <class id="angle">
    <name lang="en">Angle</name>
    <unit id="deg"><name lang="en">degree</name><abbr>deg</abbr><definition>1</definition><base/><common/></unit>
    <unit id="arcmin"><name lang="en">arcminute</name><abbr>min</abbr><definition>0.025 deg</definition><common/></unit>
  </class>
  <class id="temperature">
    <name lang="en">Temperature</name>
    <unit id="K"><name lang="en">kelvin</name><abbr>K</abbr><definition>1</definition><base/><common/></unit>
    <unit id="degC"><name lang="en">degree Celsius</name><abbr>°C</abbr><definition>1 K + 273.15</definition><common/></unit>
  </class>
  <class id="currency">
    <name lang="en">Currency</name>
    <unit id="EUR"><name lang="en">euro</name><abbr>EUR</abbr><definition>1</definition><base/><common/></unit>
    <unit id="USD"><name lang="en">US dollar</name><abbr>USD</abbr><definition>0.8 EUR</definition><common/><time>2006-03-01</time></unit>
    <unit id="GBP"><name lang="en">pound sterling</name><abbr>GBP</abbr><definition>1.5 EUR</definition><common/><time>2006-03-03</time></unit>
  </class>
</units>
)";
}

QStringList Captions(const QMenu *menu)
{
    QStringList captions;
    for (const QAction *item : menu->actions())
        captions.append(item->text());
    return captions;
}

QAction *ItemNamed(const QMenu *menu, const QString &caption)
{
    for (QAction *item : menu->actions()) {
        if (item->text() == caption)
            return item;
    }
    return nullptr;
}

void OpenSubMenu(QMenu *menu)
{
    menu->popup(QPoint(0, 0));
    menu->hide();
}

ModalAnswer::ModalAnswer(std::function<void(QWidget *)> answer) : FAnswer(std::move(answer))
{
    FTimer.setInterval(10);
    connect(&FTimer, &QTimer::timeout, this, [this] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        FTimer.stop();
        FAnswered = true;
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            FText = box->text();
        FAnswer(modal);
    });
    FTimer.start();
}

ModalWatchdog::ModalWatchdog()
{
    // A dialog that a test answers goes within a few ticks; one seen open
    // for five seconds is stray.
    FTimer.setInterval(100);
    connect(&FTimer, &QTimer::timeout, this, [this] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal != FSeen) {
            FSeen = modal;
            FTicks = 0;
            return;
        }
        if (++FTicks < 50)
            return;
        FStray = true;
        qWarning("closing a stray modal dialog: %s", qPrintable(modal->windowTitle()));
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
    });
    FTimer.start();
}

bool ModalWatchdog::TakeStray()
{
    const bool stray = FStray;
    FStray = false;
    return stray;
}
