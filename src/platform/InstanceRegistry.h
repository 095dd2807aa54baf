// The instance registry: every running instance enters its application
// handle in the small shared block "RovuDaruvadazInstanceTalk" and removes
// it when it ends, so that "-stop" can reach every instance.
//
// Block layout (404 bytes, little-endian): EntryCount (32-bit signed) at
// offset 0, then 100 slots of 32 bits, slot 0 first, holding the handles of
// the registered instances in the order they registered.
//
// The handle of an instance is its close-request token (see CloseRequest.h).
#pragma once

#include <QString>
#include <QVector>
#include <QtGlobal>

#include <memory>

namespace quorvix {

class TSharedBlock;

constexpr int InstanceTalkSize = 404;
constexpr int InstanceTalkSlots = 100;
extern const QString InstanceTalkName; // "RovuDaruvadazInstanceTalk"

// This instance's application handle.
quint32 ApplicationHandle();

// This process's view of the registry. The entry point holds one for the
// whole run: it opens the block first thing and, when it ends, removes
// this instance and closes the block.
class InstanceRegistry
{
public:
    // Opens (creating if needed) the shared block; raises PlatformError on
    // failure.
    InstanceRegistry();
    ~InstanceRegistry();
    InstanceRegistry(const InstanceRegistry &) = delete;
    InstanceRegistry &operator=(const InstanceRegistry &) = delete;

    // Enters this instance's handle in the next free slot, opening the block
    // again if it was closed. First it drops the entries of instances that
    // no longer run (killed ones never removed theirs), and any entry of its
    // own handle, which can only be stale. When all 100 slots are taken by
    // running instances, or the block's lock cannot be had, the instance is
    // not entered and runs on; the result then says why, in plain words
    // (empty when it was entered).
    QString registerInstance();
    // EntryCount, or 0 while the block is not open.
    int instanceCount() const;
    // The handle in a slot, or 0 while the block is not open or the slot is
    // not in use.
    quint32 instanceHandle(int slot) const;
    // A copy of every registered handle, in slot order.
    QVector<quint32> instanceHandles() const;
    // (These three raise PlatformError when another process keeps the
    // block's lock too long.)
    // Removes this instance's handle (the later ones move up, keeping their
    // order) and closes the block. When the block's lock cannot be had the
    // entry stays; the next instance to register drops it.
    void unregisterInstance();

    // An instance that a close request left running.
    struct LeftOpen
    {
        quint32 handle;
        QString reason; // what it answered keeps it open, in plain words
    };
    // "-stop": sends the close request to every registered instance, in slot
    // order, each time waiting until the instance has answered. Returns the
    // instances that answered that they stay open, or did not answer in
    // time; entries nobody listens for any more are skipped. Raises
    // PlatformError when the block's lock cannot be had.
    QVector<LeftOpen> closeAllInstances() const;

private:
    void open();
    std::unique_ptr<TSharedBlock> m_block;
};

} // namespace quorvix
