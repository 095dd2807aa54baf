#include "app/InstanceTalk.h"

#include "platform/CloseRequest.h"
#include "platform/SharedBlock.h"

#include <QtEndian>

#include <memory>

const QString InstanceTalkName = QStringLiteral("RovuDaruvadazInstanceTalk");

namespace {

std::unique_ptr<TSharedBlock> InstanceTalkBlock;

qint32 ReadEntryCount(const unsigned char *block)
{
    return qFromLittleEndian<qint32>(block);
}

void WriteEntryCount(unsigned char *block, qint32 count)
{
    qToLittleEndian(count, block);
}

quint32 ReadSlot(const unsigned char *block, int slot)
{
    return qFromLittleEndian<quint32>(block + 4 + 4 * slot);
}

void WriteSlot(unsigned char *block, int slot, quint32 handle)
{
    qToLittleEndian(handle, block + 4 + 4 * slot);
}

// EntryCount as far as it can be trusted: another build or a crash may
// have left anything there.
int SafeCount(const unsigned char *block)
{
    return qBound(0, int(ReadEntryCount(block)), InstanceTalkSlots);
}

} // namespace

quint32 ApplicationHandle()
{
    return Platform::CurrentInstanceToken();
}

void OpenInstanceTalk()
{
    if (InstanceTalkBlock)
        return;
    InstanceTalkBlock = TSharedBlock::Open(InstanceTalkName, InstanceTalkSize);
}

void RegisterInstance()
{
    OpenInstanceTalk();
    TSharedBlock::Guard guard(*InstanceTalkBlock);
    unsigned char *block = InstanceTalkBlock->Data();
    const int count = SafeCount(block);
    if (count >= InstanceTalkSlots)
        return;
    WriteSlot(block, count, ApplicationHandle());
    WriteEntryCount(block, count + 1);
}

int InstanceCount()
{
    if (!InstanceTalkBlock)
        return 0;
    TSharedBlock::Guard guard(*InstanceTalkBlock);
    return SafeCount(InstanceTalkBlock->Data());
}

quint32 InstanceHandle(int slot)
{
    if (!InstanceTalkBlock)
        return 0;
    TSharedBlock::Guard guard(*InstanceTalkBlock);
    const unsigned char *block = InstanceTalkBlock->Data();
    if (slot < 0 || slot >= SafeCount(block))
        return 0;
    return ReadSlot(block, slot);
}

QVector<quint32> InstanceHandles()
{
    QVector<quint32> handles;
    if (!InstanceTalkBlock)
        return handles;
    TSharedBlock::Guard guard(*InstanceTalkBlock);
    const unsigned char *block = InstanceTalkBlock->Data();
    const int count = SafeCount(block);
    for (int slot = 0; slot < count; ++slot)
        handles.append(ReadSlot(block, slot));
    return handles;
}

void UnregisterInstance()
{
    if (!InstanceTalkBlock)
        return;
    {
        TSharedBlock::Guard guard(*InstanceTalkBlock);
        unsigned char *block = InstanceTalkBlock->Data();
        const int count = SafeCount(block);
        const quint32 handle = ApplicationHandle();
        for (int slot = 0; slot < count; ++slot) {
            if (ReadSlot(block, slot) != handle)
                continue;
            WriteEntryCount(block, count - 1);
            for (int next = slot + 1; next < count; ++next)
                WriteSlot(block, next - 1, ReadSlot(block, next));
            break;
        }
    }
    InstanceTalkBlock.reset();
}

void CloseAllInstances()
{
    // The instances being closed remove their entries while the loop runs,
    // so it goes over a copy taken before the first request.
    for (const quint32 handle : InstanceHandles())
        Platform::SendCloseRequest(handle);
}
