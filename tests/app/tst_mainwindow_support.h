// Helpers for the window tests: a catalogue built from inline XML, isolated
// user folders, and answering the modal dialogs that the code under test
// runs with exec().
#pragma once

#include "common/EngineFixture.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

// Points the user's folders at a fresh temporary folder before the
// application object exists, so that no test touches real settings.
void IsolateUserFolders();

// Units of the window tests. Length holds common metre and foot, inch in the
// Imperial group, chain in Imperial and Surveying, cubit in no group and a
// unit without a definition, which does not resolve; "min" names a unit of Time and one
// of Angle; Currency has two rates with
// dates over a base without one.
QByteArray WindowTestUnits();

// The captions of a menu's items, in order.
QStringList Captions(const QMenu *menu);
// The item with that caption, or null.
QAction *ItemNamed(const QMenu *menu, const QString &caption);
// Opens a group sub-menu the way the user does (it fills itself as it
// opens), then closes it again.
void OpenSubMenu(QMenu *menu);

// Calls answer with the next modal dialog that opens (polled from a timer),
// so that a test can drive a dialog that the window runs modally.
class ModalAnswer : public QObject
{
public:
    explicit ModalAnswer(std::function<void(QWidget *)> answer);
    bool Answered() const { return FAnswered; }
    QString Text() const { return FText; } // the text of a message box

private:
    QTimer FTimer;
    std::function<void(QWidget *)> FAnswer;
    bool FAnswered = false;
    QString FText;
};

// Closes any modal dialog that stays open longer than a test would need and
// remembers it, so that a stray dialog fails the test instead of hanging it.
class ModalWatchdog : public QObject
{
public:
    ModalWatchdog();
    // True once a stray dialog was closed since the last call.
    bool TakeStray();

private:
    QTimer FTimer;
    QPointer<QWidget> FSeen;
    int FTicks = 0;
    bool FStray = false;
};
