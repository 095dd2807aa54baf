#include "platform/InstanceRegistry.h"

#include "platform/CloseRequest.h"
#include "platform/InstanceTokens.h"
#include "platform/PlatformError.h"
#include "platform/SharedBlock.h"

#include <QtEndian>

namespace quorvix {

const QString InstanceTalkName = QStringLiteral("RovuDaruvadazInstanceTalk");

namespace {

qint32 readEntryCount(const unsigned char *block)
{
    return qFromLittleEndian<qint32>(block);
}

void writeEntryCount(unsigned char *block, qint32 count)
{
    qToLittleEndian(count, block);
}

quint32 readSlot(const unsigned char *block, int slot)
{
    return qFromLittleEndian<quint32>(block + 4 + 4 * slot);
}

void writeSlot(unsigned char *block, int slot, quint32 handle)
{
    qToLittleEndian(handle, block + 4 + 4 * slot);
}

// EntryCount as far as it can be trusted: another build or a crash may
// have left anything there.
int safeCount(const unsigned char *block)
{
    return qBound(0, int(readEntryCount(block)), InstanceTalkSlots);
}

} // namespace

quint32 ApplicationHandle()
{
    return Platform::CurrentInstanceToken();
}

InstanceRegistry::InstanceRegistry()
{
    open();
}

InstanceRegistry::~InstanceRegistry()
{
    unregisterInstance();
}

void InstanceRegistry::open()
{
    if (!m_block)
        m_block = TSharedBlock::Open(InstanceTalkName, InstanceTalkSize);
}

QString InstanceRegistry::registerInstance()
{
    try {
        open();
        TSharedBlock::Guard guard(*m_block);
        unsigned char *block = m_block->Data();
        const quint32 own = ApplicationHandle();
        // The entries that stay, in their order.
        const int count = safeCount(block);
        int kept = 0;
        for (int slot = 0; slot < count; ++slot) {
            const quint32 handle = readSlot(block, slot);
            if (handle != own && Platform::InstanceTokenAlive(handle))
                writeSlot(block, kept++, handle);
        }
        const bool entered = kept < InstanceTalkSlots;
        if (entered)
            writeSlot(block, kept++, own);
        writeEntryCount(block, kept);
        if (!entered)
            return QStringLiteral("Cannot enter this instance in the instance block %1: all %2 "
                                  "places are taken by running instances")
                .arg(m_block->FileName())
                .arg(InstanceTalkSlots);
        return QString();
    } catch (const PlatformError &error) {
        return error.message();
    }
}

int InstanceRegistry::instanceCount() const
{
    if (!m_block)
        return 0;
    TSharedBlock::Guard guard(*m_block);
    return safeCount(m_block->Data());
}

quint32 InstanceRegistry::instanceHandle(int slot) const
{
    if (!m_block)
        return 0;
    TSharedBlock::Guard guard(*m_block);
    const unsigned char *block = m_block->Data();
    if (slot < 0 || slot >= safeCount(block))
        return 0;
    return readSlot(block, slot);
}

QVector<quint32> InstanceRegistry::instanceHandles() const
{
    QVector<quint32> handles;
    if (!m_block)
        return handles;
    TSharedBlock::Guard guard(*m_block);
    const unsigned char *block = m_block->Data();
    const int count = safeCount(block);
    for (int slot = 0; slot < count; ++slot)
        handles.append(readSlot(block, slot));
    return handles;
}

void InstanceRegistry::unregisterInstance()
{
    if (!m_block)
        return;
    try {
        TSharedBlock::Guard guard(*m_block);
        unsigned char *block = m_block->Data();
        const int count = safeCount(block);
        const quint32 handle = ApplicationHandle();
        for (int slot = 0; slot < count; ++slot) {
            if (readSlot(block, slot) != handle)
                continue;
            writeEntryCount(block, count - 1);
            for (int next = slot + 1; next < count; ++next)
                writeSlot(block, next - 1, readSlot(block, next));
            break;
        }
    } catch (const PlatformError &) {
        // The entry stays until the next registration finds its process gone.
    }
    m_block.reset();
}

QVector<InstanceRegistry::LeftOpen> InstanceRegistry::closeAllInstances() const
{
    using Outcome = Platform::CloseAnswer::Outcome;
    QVector<LeftOpen> leftOpen;
    // The instances being closed remove their entries while the loop runs,
    // so it goes over a copy taken before the first request.
    for (const quint32 handle : instanceHandles()) {
        const Platform::CloseAnswer answer = Platform::SendCloseRequest(handle);
        if (answer.outcome == Outcome::NotClosed)
            leftOpen.append({handle, answer.detail});
        else if (answer.outcome == Outcome::NoAnswer)
            leftOpen.append({handle, QStringLiteral("it did not answer in time")});
    }
    return leftOpen;
}

} // namespace quorvix
