/*
 * Translates a window by walking its QObject tree and giving each object with a positive Tag the
 * texts of that string ID, the kind of object deciding which property takes them. Children are
 * translated before their parent, and the root last. Our own controls take caption and hint from
 * the same ID through TranslatableControl. Buttons, labels and check boxes take their hints from
 * ID + 1000, wrapped into lines. Actions and menus have their "%...%" parts replaced by "(...)".
 */
#include "language/Translate.h"

#include "language/Language.h"
#include "language/TranslatableControl.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

namespace quorvix {

namespace {

// Distance from a caption's ID to its hint's ID.
constexpr int HintOffset = 1000;
// Longest line a wrapped hint aims for; a word longer than this is not broken.
constexpr qsizetype HintLineLength = 60;

// Windows are dialogs, main windows and bare top-level widgets; any other
// widget without a parent is a control that has not been placed yet.
bool IsForm(const QWidget *widget)
{
    // Only an exact QWidget counts as a bare window; a top-level instance of another subclass that
    // is not a dialog or main window does not.
    return qobject_cast<const QDialog *>(widget) || qobject_cast<const QMainWindow *>(widget) ||
           (widget->isWindow() && widget->metaObject() == &QWidget::staticMetaObject);
}

// The tab page a widget is, if it is one: its tab widget and index.
QTabWidget *TabWidgetOf(QWidget *page, int &index)
{
    // Follows QTabWidget's page stack: a page's parent is the stack and the stack's parent the tab
    // widget. index is -1 when the widget is not a page.
    auto *stack = qobject_cast<QStackedWidget *>(page->parentWidget());
    auto *tabs = stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr;
    index = tabs ? tabs->indexOf(page) : -1;
    return index >= 0 ? tabs : nullptr;
}

// Our own controls say through their interface which texts they take.
// Returns true when the component is one of them.
bool TranslateOwnControl(QObject *component, int tag)
{
    auto *control = dynamic_cast<TranslatableControl *>(component);
    if (!control)
        return false;
    // Both texts come from the tag itself, not from tag + HintOffset.
    control->setCaption(langText(tag));
    control->setHint(langHint(tag));
    return true;
}

void TranslateButton(QAbstractButton *button, const QString &caption, int tag)
{
    // A button without text, such as an icon-only one, stays without text; only its tool tip
    // changes.
    if (!button->text().isEmpty())
        button->setText(caption);
    button->setToolTip(wrapHint(langHint(tag + HintOffset)));
}

void TranslateWidget(QWidget *widget, int tag)
{
    if (auto *menu = qobject_cast<QMenu *>(widget)) {
        menu->setTitle(menuPlaceholders(langText(tag)));
    } else if (auto *button = qobject_cast<QPushButton *>(widget)) {
        TranslateButton(button, langText(tag), tag);
    } else if (auto *toolButton = qobject_cast<QToolButton *>(widget)) {
        // A button on a tool bar drops the "..." of a menu caption; a free
        // standing one (a speed button) takes the caption as it is.
        const bool onToolBar = qobject_cast<QToolBar *>(widget->parentWidget()) != nullptr;
        const QString caption = langText(tag);
        TranslateButton(toolButton, onToolBar ? toolButtonCaption(caption) : caption, tag);
    } else if (auto *radio = qobject_cast<QRadioButton *>(widget)) {
        radio->setText(langText(tag));
    } else if (auto *label = qobject_cast<QLabel *>(widget)) {
        // Example: "&Name" with an edit as buddy becomes "&Name:", and without a buddy "Name".
        QWidget *focusControl = label->buddy();
        if (!focusControl || qobject_cast<QCheckBox *>(focusControl))
            label->setText(labelCaption(langText(tag)));
        else
            label->setText(langText(tag) + QLatin1Char(':'));
        label->setToolTip(wrapHint(langHint(tag + HintOffset)));
    } else if (auto *group = qobject_cast<QGroupBox *>(widget)) {
        group->setTitle(langText(tag));
    } else if (auto *check = qobject_cast<QCheckBox *>(widget)) {
        check->setText(langText(tag));
        // The caption text of the hint's ID filters out a missing hint: an unknown ID gives a
        // marker starting with "<", and a "-" entry gives the empty text; in both cases no tool
        // tip is set.
        const QString hintCaption = langText(tag + HintOffset);
        if (!hintCaption.isEmpty() && !hintCaption.startsWith(QLatin1Char('<')))
            check->setToolTip(wrapHint(langHint(tag + HintOffset)));
    } else if (int index; QTabWidget *tabs = TabWidgetOf(widget, index)) {
        tabs->setTabText(index, langText(tag));
    } else if (IsForm(widget)) {
        widget->setWindowTitle(langText(tag));
    } else if (qobject_cast<QLineEdit *>(widget) || qobject_cast<QComboBox *>(widget) ||
               qobject_cast<QTextEdit *>(widget) || qobject_cast<QPlainTextEdit *>(widget)) {
        // Input controls take the tag's own text as their hint, without the offset and without
        // wrapping.
        widget->setToolTip(langHint(tag));
    }
}

void TranslateChildren(QObject *root)
{
    // A copy of the list, so that children changed during translation do not disturb the loop.
    const QObjectList children = root->children();
    for (QObject *child : children) {
        // Only widgets are descended into; a non-widget child such as an action is translated, but
        // its own children are not visited.
        if (child->isWidgetType())
            TranslateChildren(child);
        translateComponent(child);
    }
}

} // namespace

int tagOf(const QObject *object)
{
    // A missing Tag property reads as 0, the same as a null object.
    return object ? object->property(TagProperty).toInt() : 0;
}

void setTag(QObject *object, int tag)
{
    object->setProperty(TagProperty, tag);
}

void translateForm(QWidget *root)
{
    if (!root)
        return;
    // Children first, then the root, which for a form sets the window title.
    TranslateChildren(root);
    translateComponent(root);
}

void translateComponent(QObject *component)
{
    if (!component)
        return;
    auto *widget = qobject_cast<QWidget *>(component);
    // A parentless widget that is not a window is skipped.
    if (widget && !widget->parentWidget() && !IsForm(widget))
        return;
    const int tag = tagOf(component);
    // Zero and negative tags are skipped, so the favourites menu's items, tagged with the
    // complement of their index, are never translated.
    if (tag <= 0)
        return;
    // The own-control interface takes precedence over the class checks below.
    if (TranslateOwnControl(component, tag))
        return;
    if (widget) {
        TranslateWidget(widget, tag);
    } else if (auto *action = qobject_cast<QAction *>(component)) {
        action->setText(menuPlaceholders(langText(tag)));
    }
}

QString wrapHint(QString text)
{
    QString result;
    while (text.size() > HintLineLength) {
        // Looks for the last blank within the first 60 characters; failing that, for the first
        // blank after them.
        qsizetype blank = text.lastIndexOf(QLatin1Char(' '), HintLineLength - 1);
        if (blank < 0)
            blank = text.indexOf(QLatin1Char(' '), HintLineLength);
        // With no blank at all, the rest stays on one line.
        if (blank < 0)
            break;
        // Example: a 70-character hint with a blank at index 50 becomes its first 50 characters,
        // "\r\n" and the remaining 19 characters.
        result += text.left(blank);
        result += QLatin1String("\r\n");
        text.remove(0, blank + 1);
    }
    return result + text;
}

QString menuPlaceholders(QString text)
{
    static const QString placeholder = QStringLiteral("(...)");
    for (qsizetype start = text.indexOf(QLatin1Char('%')); start >= 0;
         start = text.indexOf(QLatin1Char('%'))) {
        const qsizetype end = text.indexOf(QLatin1Char('%'), start + 1);
        // A "%" without a partner is replaced alone. Example: "Save %1% as %x" becomes "Save (...)
        // as (...)x"; the placeholder holds no "%", so the loop ends.
        text.replace(start, end < 0 ? 1 : end - start + 1, placeholder);
    }
    return text;
}

QString toolButtonCaption(QString text)
{
    // Example: "Open..." becomes "Open", while a text ending in two dots keeps them.
    if (text.endsWith(QLatin1String("...")))
        text.chop(3);
    return text;
}

QString labelCaption(QString text)
{
    const qsizetype amp = text.indexOf(QLatin1Char('&'));
    // Only the first "&" goes: "&Save && Exit" becomes "Save && Exit".
    if (amp >= 0)
        text.remove(amp, 1);
    return text;
}

} // namespace quorvix
