// A rich-text edit held to one line and to the look of its own font.
//
// After every change of its content (typed, pasted, dropped or set by code)
// the edit removes the line-break characters, exactly those, and gives the
// whole text the character attributes that forcedAttributes lists, taken
// from its font (the colour from its palette's text colour). The caret and
// the selection stay where the user's text puts them: a removed break
// before them moves them back by one character. The removal runs once over
// the breaks it finds, so a break the document refuses to give up cannot
// make it loop; should one stay, the content is replaced by its text
// without breaks.
//
// changed() follows every change once the edit has done its own changes;
// the base class's textChanged() fires for those intermediate steps too.
#pragma once

#include "language/TranslatableControl.h"

#include <QTextEdit>

namespace quorvix {

class RichEditLine : public QTextEdit, public TranslatableControl
{
    Q_OBJECT
    Q_PROPERTY(QString text READ toPlainText WRITE setPlainText)
    Q_PROPERTY(ForcedAttributes forcedAttributes READ forcedAttributes WRITE setForcedAttributes)

public:
    enum ForcedAttribute
    {
        Bold = 0x01,
        Color = 0x02,
        Face = 0x04,
        Italic = 0x08,
        Size = 0x10,
        StrikeOut = 0x20,
        Underline = 0x40,
        Protected = 0x80 // accepted, and without effect
    };
    Q_DECLARE_FLAGS(ForcedAttributes, ForcedAttribute)
    Q_FLAG(ForcedAttributes)

    explicit RichEditLine(QWidget *parent = nullptr);

    ForcedAttributes forcedAttributes() const { return m_forced; }
    // Takes effect at the next change of the content.
    void setForcedAttributes(ForcedAttributes attributes) { m_forced = attributes; }

    // An edit shows no caption; its hint is its tool tip.
    void setHint(const QString &hint) override { setToolTip(hint); }

signals:
    void changed();

private:
    void onContentChanged();
    // Removes the breaks; anchor and position move back by the breaks
    // removed before them.
    void removeLineBreaks(int &anchor, int &position);
    void replaceByTextWithoutBreaks();
    void applyForcedAttributes();
    QTextCharFormat forcedFormat(QTextCharFormat format) const;

    ForcedAttributes m_forced;
    bool m_changing = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(RichEditLine::ForcedAttributes)

} // namespace quorvix
