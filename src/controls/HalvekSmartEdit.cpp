#include "controls/HalvekSmartEdit.h"

#include <QKeyEvent>
#include <QScopedValueRollback>

namespace quorvix {

namespace {

// A key press that types a letter or a digit (with or without Shift), not a
// shortcut such as Ctrl+V.
bool insertsLetterOrDigit(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers shortcuts =
        Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    const QString text = event->text();
    return !(event->modifiers() & shortcuts) && text.size() >= 1 && text.at(0).isLetterOrNumber();
}

} // namespace

HalvekSmartEdit::HalvekSmartEdit(QWidget *parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, &HalvekSmartEdit::onTextChanged);
}

void HalvekSmartEdit::setBuildItemsHandler(BuildItemsHandler handler)
{
    m_buildItems = std::move(handler);
}

void HalvekSmartEdit::keyPressEvent(QKeyEvent *event)
{
    // The text changes, if at all, while the base class handles the key.
    const QScopedValueRollback<bool> typing(m_typingLetterOrDigit, insertsLetterOrDigit(event));
    QLineEdit::keyPressEvent(event);
}

void HalvekSmartEdit::buildItems(const QString &searchText)
{
    if (searchText == m_lastSearch || !m_buildItems)
        return;
    m_items = m_buildItems(searchText);
    m_lastSearch = searchText;
}

bool HalvekSmartEdit::shouldComplete(const QString &text) const
{
    return m_autoComplete && m_typingLetterOrDigit && !m_items.isEmpty() &&
           m_items.first().startsWith(text, Qt::CaseInsensitive);
}

void HalvekSmartEdit::onTextChanged(const QString &text)
{
    if (m_completing)
        return;
    const int typed = cursorPosition();
    buildItems(text);
    if (shouldComplete(text)) {
        const QScopedValueRollback<bool> completing(m_completing, true);
        const QString completed = m_items.first();
        setText(completed);
        // Anchored at the end, so that the caret stands after the typed part.
        setSelection(int(completed.size()), typed - int(completed.size()));
    }
    emit changed();
}

} // namespace quorvix
