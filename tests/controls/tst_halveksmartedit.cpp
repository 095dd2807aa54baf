// The completing edit with real key clicks on the offscreen platform: which
// changes complete, what is selected, when the candidates are asked for,
// and the change notification.
#include "controls/HalvekSmartEdit.h"
#include "language/Language.h"
#include "language/Translate.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace quorvix;

namespace {

// Order matters, because the first candidate that fits is used, so "M" completes to "Meter" before
// "Mile" and "Minute". The entries that start with a digit, a minus and a space give candidates
// for those keys, so the tests can show that a candidate existed and that no completion happened
// anyway.
const QStringList Words = {QStringLiteral("Meter"),    QStringLiteral("Mile"),
                           QStringLiteral("Minute"),   QStringLiteral("Kilometer"),
                           QStringLiteral("42 units"), QStringLiteral("-40 degrees"),
                           QStringLiteral(" spaced")};

} // namespace

class TestHalvekSmartEdit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void typingALetterCompletesFromTheFirstCandidate();
    void typingOnReplacesTheSuggestionAndSearchesAgain();
    void aDigitCompletesToo();
    void keysThatInsertNoLetterOrDigitNeverComplete_data();
    void keysThatInsertNoLetterOrDigitNeverComplete();
    void backspaceAndDeleteNeverComplete_data();
    void backspaceAndDeleteNeverComplete();
    void removingTheSuggestionKeepsTheTypedText();
    void changesByCodeAndPastingNeverComplete();
    void aFirstCandidateThatDoesNotFitIsNotUsed();
    void withoutAutoCompleteTheCandidatesAreStillBuilt();
    void withoutABuildHandlerItEditsPlainlyAndReportsChanges();
    void changedFollowsEachChangeOnceTheCompletionIsDone();
    void theTranslationGivesItsHint();

private:
    // keyClicks sends each character as its own press and release, so every character is a
    // separate change to the edit.
    void type(const QString &keys) { QTest::keyClicks(m_edit.get(), keys); }

    // Rebuilt by init and destroyed by cleanup, so each test starts with an empty edit and the
    // default handler.
    std::unique_ptr<HalvekSmartEdit> m_edit;
    QStringList m_searches; // what the build handler was asked for
};

void TestHalvekSmartEdit::init()
{
    m_searches.clear();
    m_edit = std::make_unique<HalvekSmartEdit>();
    // The handler records each search and returns the Words that start with it, ignoring case, in
    // their listed order. An empty search returns nothing, since every word starts with the empty
    // string.
    m_edit->setBuildItemsHandler([this](const QString &search) {
        m_searches.append(search);
        QStringList fitting;
        for (const QString &word : Words) {
            if (!search.isEmpty() && word.startsWith(search, Qt::CaseInsensitive))
                fitting.append(word);
        }
        return fitting;
    });
    m_edit->show();
    // Waiting for exposure and giving focus makes the key clicks land in the edit.
    QVERIFY(QTest::qWaitForWindowExposed(m_edit.get()));
    m_edit->setFocus();
}

void TestHalvekSmartEdit::cleanup()
{
    m_edit.reset();
}

void TestHalvekSmartEdit::typingALetterCompletesFromTheFirstCandidate()
{
    type(QStringLiteral("M"));
    QCOMPARE(m_edit->text(), QStringLiteral("Meter"));
    QCOMPARE(m_edit->selectedText(), QStringLiteral("eter"));
    // The caret stays after the typed letter and the rest of the word is selected, so the next key
    // replaces the suggestion.
    QCOMPARE(m_edit->cursorPosition(), 1);
    QCOMPARE(m_edit->items(), (QStringList{"Meter", "Mile", "Minute"}));
    // The completed text is not searched again.
    QCOMPARE(m_searches, QStringList{"M"});
}

void TestHalvekSmartEdit::typingOnReplacesTheSuggestionAndSearchesAgain()
{
    // The "i" replaces the selected "eter", leaving "Mi", which is searched and completed to
    // "Mile".
    type(QStringLiteral("Mi"));
    QCOMPARE(m_edit->text(), QStringLiteral("Mile"));
    QCOMPARE(m_edit->selectedText(), QStringLiteral("le"));
    type(QStringLiteral("n"));
    QCOMPARE(m_edit->text(), QStringLiteral("Minute"));
    QCOMPARE(m_edit->selectedText(), QStringLiteral("ute"));
    QCOMPARE(m_searches, (QStringList{"M", "Mi", "Min"}));
    // Typing the whole word leaves nothing to select.
    type(QStringLiteral("ute"));
    QCOMPARE(m_edit->text(), QStringLiteral("Minute"));
    QVERIFY(!m_edit->hasSelectedText());
    // Each typed letter replaced the selected suggestion with the same letter, so the text stays
    // "Minute" and the caret ends after its six characters.
    QCOMPARE(m_edit->cursorPosition(), 6);
}

void TestHalvekSmartEdit::aDigitCompletesToo()
{
    type(QStringLiteral("4"));
    QCOMPARE(m_edit->text(), QStringLiteral("42 units"));
    QCOMPARE(m_edit->selectedText(), QStringLiteral("2 units"));
}

void TestHalvekSmartEdit::keysThatInsertNoLetterOrDigitNeverComplete_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("search");
    QTest::newRow("minus") << "-"
                           << "-";
    QTest::newRow("space") << " "
                           << " ";
}

void TestHalvekSmartEdit::keysThatInsertNoLetterOrDigitNeverComplete()
{
    QFETCH(QString, keys);
    QFETCH(QString, search);
    // The typed key is searched and one candidate fits it, yet the text stays exactly the key.
    type(keys);
    QCOMPARE(m_edit->text(), keys);
    QCOMPARE(m_searches, QStringList{search});
    QCOMPARE(m_edit->items().size(), 1); // there was a candidate to complete from
}

void TestHalvekSmartEdit::backspaceAndDeleteNeverComplete_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("caret");
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << 3;
    QTest::newRow("delete") << int(Qt::Key_Delete) << 2;
}

void TestHalvekSmartEdit::backspaceAndDeleteNeverComplete()
{
    QFETCH(int, key);
    QFETCH(int, caret);
    // setText already searches "Mix", which finds nothing. The key then removes the "x", whether
    // the caret is after it (backspace at 3) or before it (delete at 2).
    m_edit->setText(QStringLiteral("Mix"));
    m_edit->setCursorPosition(caret);
    QTest::keyClick(m_edit.get(), Qt::Key(key));
    // "Mi" has candidates, and the edit asked for them, but kept the text.
    QCOMPARE(m_edit->text(), QStringLiteral("Mi"));
    QCOMPARE(m_searches, (QStringList{"Mix", "Mi"}));
    QCOMPARE(m_edit->items(), (QStringList{"Mile", "Minute"}));
    // No selection means that no suggestion was appended to "Mi".
    QVERIFY(!m_edit->hasSelectedText());
}

void TestHalvekSmartEdit::removingTheSuggestionKeepsTheTypedText()
{
    type(QStringLiteral("M"));
    QCOMPARE(m_edit->text(), QStringLiteral("Meter"));
    // The backspace deletes only the selected suggestion "eter".
    QTest::keyClick(m_edit.get(), Qt::Key_Backspace);
    QCOMPARE(m_edit->text(), QStringLiteral("M"));
    // The text is the one last searched: the candidates are not asked again.
    QCOMPARE(m_searches, QStringList{"M"});
    QTest::keyClick(m_edit.get(), Qt::Key_Backspace);
    QCOMPARE(m_edit->text(), QString());
    // The empty text is searched too, and the handler returns nothing for it.
    QCOMPARE(m_searches, (QStringList{"M", ""}));
}

void TestHalvekSmartEdit::changesByCodeAndPastingNeverComplete()
{
    // Text set by code is searched, so the candidates are filled, but it is not completed.
    m_edit->setText(QStringLiteral("M"));
    QCOMPARE(m_edit->text(), QStringLiteral("M"));
    QCOMPARE(m_edit->items(), (QStringList{"Meter", "Mile", "Minute"}));

    m_edit->clear();
    QApplication::clipboard()->setText(QStringLiteral("Ki"));
    // Ctrl+V pastes the clipboard text; the pasted "Ki" is searched but not completed.
    QTest::keyClick(m_edit.get(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_edit->text(), QStringLiteral("Ki"));
    QCOMPARE(m_edit->items(), QStringList{"Kilometer"});
}

void TestHalvekSmartEdit::aFirstCandidateThatDoesNotFitIsNotUsed()
{
    // This handler ignores the search and always returns "Kilometer".
    m_edit->setBuildItemsHandler([](const QString &) { return QStringList{"Kilometer"}; });
    type(QStringLiteral("M"));
    QCOMPARE(m_edit->text(), QStringLiteral("M"));
    QCOMPARE(m_edit->items(), QStringList{"Kilometer"});
    // Case is ignored when the candidate is matched.
    m_edit->clear();
    type(QStringLiteral("k"));
    // The completed text takes the candidate's case, so the typed lowercase "k" becomes "K".
    QCOMPARE(m_edit->text(), QStringLiteral("Kilometer"));
    QCOMPARE(m_edit->selectedText(), QStringLiteral("ilometer"));
}

void TestHalvekSmartEdit::withoutAutoCompleteTheCandidatesAreStillBuilt()
{
    m_edit->setAutoComplete(false);
    // autoComplete can also be read as a Qt property.
    QVERIFY(!m_edit->property("autoComplete").toBool());
    type(QStringLiteral("Mi"));
    QCOMPARE(m_edit->text(), QStringLiteral("Mi"));
    // Both keys were still searched and the candidates stored; only the completion is off.
    QCOMPARE(m_searches, (QStringList{"M", "Mi"}));
    QCOMPARE(m_edit->items(), (QStringList{"Mile", "Minute"}));
}

void TestHalvekSmartEdit::withoutABuildHandlerItEditsPlainlyAndReportsChanges()
{
    // A fresh edit with no build handler: autoComplete defaults to true, yet there is nothing to
    // complete from.
    HalvekSmartEdit plain;
    QVERIFY(plain.autoComplete());
    QSignalSpy changes(&plain, &HalvekSmartEdit::changed);
    plain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plain));
    QTest::keyClicks(&plain, QStringLiteral("Me"));
    QCOMPARE(plain.text(), QStringLiteral("Me"));
    // One changed signal for each key click.
    QCOMPARE(changes.count(), 2);
    QVERIFY(plain.items().isEmpty());
}

void TestHalvekSmartEdit::changedFollowsEachChangeOnceTheCompletionIsDone()
{
    QStringList seen;
    // Each changed signal records the text and the selection at that moment, joined by a bar.
    connect(m_edit.get(), &HalvekSmartEdit::changed, this,
            [&] { seen.append(m_edit->text() + QLatin1Char('|') + m_edit->selectedText()); });
    type(QStringLiteral("Mi"));
    // Two keys give two signals, and each signal already sees the completed text and its
    // selection, so the completion's own text change adds no extra signal.
    QCOMPARE(seen, (QStringList{"Meter|eter", "Mile|le"}));
}

void TestHalvekSmartEdit::theTranslationGivesItsHint()
{
    putLanguageInForce(UiLanguage::English);
    QWidget form;
    auto *edit = new HalvekSmartEdit(&form);
    edit->setText(QStringLiteral("kept"));
    // translateForm looks up this tag; here it yields the English hint and leaves the text as it
    // was.
    setTag(edit, 4200);
    translateForm(&form);
    QCOMPARE(edit->toolTip(), QStringLiteral("Select Input Unit"));
    QCOMPARE(edit->text(), QStringLiteral("kept"));
}

QTEST_MAIN(TestHalvekSmartEdit)
#include "tst_halveksmartedit.moc"
