// A single-line edit that completes what the user types from a list of
// candidates its owner builds on demand.
//
// Whenever the text changes, the edit asks the build handler for the
// candidates that fit the new text (only when the text differs from the one
// it last asked for); the handler returns them in order of preference. When
// the change came from a key that inserted a letter or a digit, and the
// first candidate starts with the text (case ignored), the edit shows that
// candidate and selects the part the user has not typed, the caret after
// the typed part, so that typing on replaces the suggestion. Backspace,
// Delete, pasting and changes made by code never complete. The completion
// sets the text and the selection directly and does not run the change
// handling again.
//
// changed() follows every change of the text, once any completion is done,
// whether or not a build handler is set.
#pragma once

#include "language/TranslatableControl.h"

#include <QLineEdit>
#include <QStringList>

#include <functional>

namespace quorvix {

class HalvekSmartEdit : public QLineEdit, public TranslatableControl
{
    Q_OBJECT
    Q_PROPERTY(bool autoComplete READ autoComplete WRITE setAutoComplete)
    Q_PROPERTY(QStringList items READ items)

public:
    // The candidates for a search text, best first.
    using BuildItemsHandler = std::function<QStringList(const QString &searchText)>;

    explicit HalvekSmartEdit(QWidget *parent = nullptr);

    bool autoComplete() const { return m_autoComplete; }
    void setAutoComplete(bool on) { m_autoComplete = on; }

    // The candidates of the last search.
    const QStringList &items() const { return m_items; }
    // The text the build handler was last asked for.
    const QString &lastSearch() const { return m_lastSearch; }

    void setBuildItemsHandler(BuildItemsHandler handler);

    // An edit shows no caption; its hint is its tool tip.
    void setHint(const QString &hint) override { setToolTip(hint); }

signals:
    void changed();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void onTextChanged(const QString &text);
    void buildItems(const QString &searchText);
    bool shouldComplete(const QString &text) const;

    QStringList m_items;
    QString m_lastSearch;
    BuildItemsHandler m_buildItems;
    bool m_autoComplete = true;
    bool m_typingLetterOrDigit = false; // inside a key press that inserts one
    bool m_completing = false;          // the edit is writing its completion
};

} // namespace quorvix
