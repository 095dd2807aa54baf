// The error raised when an operating-system service fails (the settings
// store cannot be written, the instance block cannot be opened).
#pragma once

#include "core/Error.h"

namespace quorvix {

class PlatformError : public Error
{
public:
    using Error::Error;
};

} // namespace quorvix
