/*
 * Keeps a rich-text edit to one line and to its own font's look by reacting to every textChanged.
 * onContentChanged saves the caret, has removeLineBreaks delete the breaks (or
 * replaceByTextWithoutBreaks flatten the content to text), has applyForcedAttributes rewrite the
 * fragments' formats, then restores the caret and emits changed. The m_changing flag guards that
 * sequence, because each of its own edits fires textChanged again. Every edit joins the previous
 * edit block, so one undo takes back the user's change together with this clean-up.
 */
#include "controls/RichEditLine.h"

#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>

#include <algorithm>

namespace quorvix {

namespace {

// Breaks inside a block's text; the end of a block is one as well.
bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator || c == u'\v';
}

// The document positions of every line-break character, last first.
QList<int> lineBreakPositions(const QTextDocument *document)
{
    QList<int> positions;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // The separator between two blocks lies just before the later block starts: a block at
        // position 6 follows a separator at 5.
        if (block != document->begin())
            positions.append(block.position() - 1);
        const QString text = block.text();
        for (int i = 0; i < text.size(); ++i) {
            if (isLineBreak(text.at(i)))
                positions.append(block.position() + i);
        }
    }
    // Last first, so deleting one break leaves the positions still to be deleted unchanged.
    std::sort(positions.begin(), positions.end(), std::greater<int>());
    return positions;
}

bool holdsLineBreaks(const QTextDocument *document)
{
    const QString text = document->toRawText();
    // Raw text keeps every separator character as it is, so each kind isLineBreak knows is seen; a
    // second block means a separator between blocks still stands.
    return document->blockCount() > 1 || std::any_of(text.cbegin(), text.cend(), isLineBreak);
}

struct FormatChange
{
    int position;
    int length;
    QTextCharFormat format;
};

} // namespace

RichEditLine::RichEditLine(QWidget *parent) : QTextEdit(parent)
{
    setTabChangesFocus(true);
    connect(this, &QTextEdit::textChanged, this, &RichEditLine::onContentChanged);
}

void RichEditLine::onContentChanged()
{
    // The edits made below re-enter here and return at once, without a second changed().
    if (m_changing)
        return;
    {
        const QScopedValueRollback<bool> changing(m_changing, true);
        const QTextCursor caret = textCursor();
        int anchor = caret.anchor();
        int position = caret.position();
        removeLineBreaks(anchor, position);
        applyForcedAttributes();

        // characterCount includes the final paragraph separator: for "ab" it is 3, so the last
        // caret position is 2.
        const int end = document()->characterCount() - 1;
        QTextCursor restored(document());
        // Flattening to text may leave the content shorter than the adjusted positions assume,
        // hence the clamp.
        restored.setPosition(std::clamp(anchor, 0, end));
        restored.setPosition(std::clamp(position, 0, end), QTextCursor::KeepAnchor);
        setTextCursor(restored);
    }
    // Emitted after m_changing is reset, so a listener that sets the text gets the full clean-up
    // again.
    emit changed();
}

void RichEditLine::removeLineBreaks(int &anchor, int &position)
{
    // Frames (the cells of a pasted table) are not joined by deleting the
    // break between them: such content becomes its text.
    if (!document()->rootFrame()->childFrames().isEmpty()) {
        replaceByTextWithoutBreaks();
        return;
    }
    const QList<int> breaks = lineBreakPositions(document());
    if (breaks.isEmpty())
        return;
    QTextCursor cursor(document());
    // The removal belongs to the change that brought the breaks in, so one
    // undo takes back both.
    cursor.joinPreviousEditBlock();
    for (const int at : breaks) {
        cursor.setPosition(at);
        cursor.setPosition(at + 1, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        // Only a break before a position moves it: a caret at 7 with breaks at 5 and 2 ends at 5,
        // and a break at 7 itself leaves it.
        anchor -= at < anchor ? 1 : 0;
        position -= at < position ? 1 : 0;
    }
    cursor.endEditBlock();
    // Each break found was removed once; one the document kept is not
    // tried again.
    if (holdsLineBreaks(document()))
        replaceByTextWithoutBreaks();
}

void RichEditLine::replaceByTextWithoutBreaks()
{
    // All formatting and table structure are lost here; the forced attributes are still applied
    // afterwards.
    QString text = document()->toPlainText();
    text.removeIf(isLineBreak);
    QTextCursor cursor(document());
    cursor.joinPreviousEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.insertText(text);
    cursor.endEditBlock();
}

QTextCharFormat RichEditLine::forcedFormat(QTextCharFormat format) const
{
    const QFont &own = font();
    // Each flagged attribute is overwritten from the widget's font; unflagged ones keep what the
    // fragment had.
    if (m_forced & Bold)
        format.setFontWeight(own.bold() ? QFont::Bold : QFont::Normal);
    if (m_forced & Italic)
        format.setFontItalic(own.italic());
    if (m_forced & Underline)
        format.setFontUnderline(own.underline());
    if (m_forced & StrikeOut)
        format.setFontStrikeOut(own.strikeOut());
    if (m_forced & Face)
        format.setFontFamilies(QStringList{own.family()});
    if (m_forced & Color)
        format.setForeground(palette().color(QPalette::Text));
    if (m_forced & Size) {
        // The size goes in the unit the font was set in, and the other unit's property is cleared
        // so the two cannot conflict.
        if (own.pixelSize() > 0) {
            format.clearProperty(QTextFormat::FontPointSize);
            format.setProperty(QTextFormat::FontPixelSize, own.pixelSize());
        } else {
            format.clearProperty(QTextFormat::FontPixelSize);
            format.setFontPointSize(own.pointSizeF());
        }
    }
    return format;
}

void RichEditLine::applyForcedAttributes()
{
    // Protected alone changes nothing, so a set without other flags skips the scan.
    if (!(m_forced & ~ForcedAttributes(Protected)))
        return;
    // Collected first: changing formats splits and merges the fragments.
    QList<FormatChange> changes;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment part = fragment.fragment();
            const QTextCharFormat wanted = forcedFormat(part.charFormat());
            // Only differing fragments are recorded, so a conforming document gets no edit and no
            // further textChanged.
            if (wanted != part.charFormat())
                changes.append({part.position(), part.length(), wanted});
        }
    }
    if (changes.isEmpty())
        return;
    QTextCursor cursor(document());
    cursor.joinPreviousEditBlock();
    for (const FormatChange &change : changes) {
        cursor.setPosition(change.position);
        cursor.setPosition(change.position + change.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(change.format);
    }
    cursor.endEditBlock();
}

} // namespace quorvix
