// A control of the program's own that takes part in the translation by
// tag: it receives the caption and the hint of its Tag's string ID (the
// hint as it stands, not broken into lines). A control that shows no
// caption, such as an edit, keeps the default setCaption, which ignores it.
#pragma once

#include <QString>

namespace quorvix {

class TranslatableControl
{
public:
    virtual ~TranslatableControl() = default;
    virtual void setCaption(const QString &caption) { Q_UNUSED(caption) }
    virtual void setHint(const QString &hint) = 0;

protected:
    TranslatableControl() = default;
    TranslatableControl(const TranslatableControl &) = default;
    TranslatableControl &operator=(const TranslatableControl &) = default;
};

} // namespace quorvix
