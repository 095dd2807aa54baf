// The storage mode of a run: where the program keeps its data and settings.
// Settled once at start-up (platform/AppContext.h); the currency files
// (CurrencyFiles.h) and the stored settings follow it.
//
// Normal mode keeps the settings in the user's settings store and the
// user's currency data in the user's data folder. The portable modes keep
// data and settings in one data folder; "-cd" is portable and writes
// nothing.
#pragma once

namespace quorvix {

struct StorageMode
{
    bool mobile = false; // "-mobile": data and settings beside the program
    bool u3 = false;     // "U3_APP_DATA_PATH": data and settings in that folder
    bool cd = false;     // "-cd": like "-mobile", and nothing is ever written

    bool portable() const { return mobile || u3 || cd; }
    bool writesNothing() const { return cd; }
    friend bool operator==(const StorageMode &, const StorageMode &) = default;
};

} // namespace quorvix
