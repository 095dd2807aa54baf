// A small named block of memory shared by the user's processes, discarded
// when the last process that has it open ends.
//
// Linux back end: a file of that name in the user's runtime folder (mode
// 0600), mapped with mmap. Every process that has the block open holds a
// shared flock on the file for as long as it is open; an opener that can
// take the exclusive lock is alone and starts with a zeroed block, which
// emulates the discarding of the block by the last process to end. A
// companion file "<name>.lock" serialises openers and every
// read-modify-write of the block (TSharedBlock::Guard).
//
// No lock is waited for longer than LockWaitMs: another process that holds
// one (a stuck instance, or anyone who can open the files) makes the wait
// end with a PlatformError that says so, instead of hanging.
#pragma once

#include <QString>

#include <memory>

namespace quorvix {

class TSharedBlock
{
public:
    ~TSharedBlock();
    TSharedBlock(const TSharedBlock &) = delete;
    TSharedBlock &operator=(const TSharedBlock &) = delete;

    // How long opening the block or taking its lock waits for another
    // process to let go of a lock.
    static constexpr int LockWaitMs = 3000;

    // Creates or opens the block; raises PlatformError on failure.
    // Created reports whether this process started a fresh (zeroed) block.
    static std::unique_ptr<TSharedBlock> Open(const QString &name, int size,
                                              bool *created = nullptr);

    unsigned char *Data() const { return FData; }
    int Size() const { return FSize; }
    QString FileName() const { return FFileName; }

    // Holds the block's exclusive lock for one read-modify-write. Raises
    // PlatformError when another process keeps the lock for LockWaitMs.
    class Guard
    {
    public:
        explicit Guard(const TSharedBlock &block);
        ~Guard();
        Guard(const Guard &) = delete;
        Guard &operator=(const Guard &) = delete;

    private:
        int FFd;
    };

private:
    TSharedBlock() = default;
    QString FFileName;
    int FFd = -1;     // the block file, shared lock held while open
    int FLockFd = -1; // the companion lock file
    unsigned char *FData = nullptr;
    int FSize = 0;
};

} // namespace quorvix
