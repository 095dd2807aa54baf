// The one-line rich edit on the offscreen platform: line breaks typed,
// pasted or set by code go, exactly those; the caret and selection stay
// with the user's text; forced attributes follow the edit's font.
#include "controls/RichEditLine.h"
#include "language/Language.h"
#include "language/Translate.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <functional>
#include <memory>

using namespace quorvix;

// Lets the forced-attribute flags go into a QTest data column and come back out of a QVariant,
// which both the data function of forcedAttributesFollowTheFont and its read of the
// "forcedAttributes" property need.
Q_DECLARE_METATYPE(RichEditLine::ForcedAttributes)

namespace {

// Replaces the whole clipboard content with plain text and, when html is non-empty, an HTML
// alternative as well; with no HTML only the plain text can be pasted. The clipboard takes
// ownership of the new QMimeData, so it is not deleted here.
void putOnClipboard(const QString &text, const QString &html = QString())
{
    auto *data = new QMimeData;
    data->setText(text);
    if (!html.isEmpty())
        data->setHtml(html);
    QApplication::clipboard()->setMimeData(data);
}

// The character formats of the text, one per fragment.
QList<QTextCharFormat> fragmentFormats(const QTextDocument *document)
{
    QList<QTextCharFormat> formats;
    // Walks every block and every fragment inside it. A fragment is a run of one format, so an
    // empty document yields an empty list, which is why callers check the list is non-empty before
    // judging each format.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it)
            formats.append(it.fragment().charFormat());
    }
    return formats;
}

using FormatCheck = std::function<bool(const QTextCharFormat &, const RichEditLine &)>;

} // namespace

// Making the check a std::function lets each data row carry its own predicate on a format and the
// edit; declaring it makes it a legal QTest column type.
Q_DECLARE_METATYPE(FormatCheck)

class TestRichEditLine : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pastedLineBreaksGoAndTheCaretFollowsThePastedText_data();
    void pastedLineBreaksGoAndTheCaretFollowsThePastedText();
    void noNeighbourOfABreakIsLost();
    void enterInsertsABreakThatGoesAtOnce();
    void theSelectionStaysWithTheUsersText_data();
    void theSelectionStaysWithTheUsersText();
    void textSetByCodeEndsOnOneLineEvenWhenReadOnly();
    void aBreakTheDocumentKeepsEndsInOneLineWithoutLooping();
    void withNothingForcedPastedFormattingStays();
    void forcedAttributesFollowTheFont_data();
    void forcedAttributesFollowTheFont();
    void changedFiresOnceTheLineIsSettled();
    void undoTakesBackThePasteWhole();
    void theTranslationGivesItsHint();

private:
    // Made fresh by init and destroyed by cleanup, so no test sees the text, undo stack,
    // connections or forced attributes left by another.
    std::unique_ptr<RichEditLine> m_edit;
};

// The font gets a pixel size of 13 so that the size row of forcedAttributesFollowTheFont can
// expect exactly that value. The edit is shown, waited on until exposed, and focused before each
// test, so the key clicks act as typing into a visible, focused edit.
void TestRichEditLine::init()
{
    m_edit = std::make_unique<RichEditLine>();
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    m_edit->setFont(font);
    m_edit->resize(300, 40);
    m_edit->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_edit.get()));
    m_edit->setFocus();
}

void TestRichEditLine::cleanup()
{
    // Deleting the edit here also drops its connections, such as the lambda in
    // changedFiresOnceTheLineIsSettled that captures a local list by reference.
    m_edit.reset();
}

// Each row pairs what is pasted with the single line expected. Every kind of break (CR LF, LF, a
// lone CR, repeated LFs, U+2028 and U+2029) is removed, not turned into a space, so "one\n\ntwo\n"
// gives "onetwo" with the trailing LF gone too.
void TestRichEditLine::pastedLineBreaksGoAndTheCaretFollowsThePastedText_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("line");

    QTest::newRow("CR LF") << "one\r\ntwo"
                           << "onetwo";
    QTest::newRow("LF") << "one\ntwo"
                        << "onetwo";
    QTest::newRow("lone CR") << "one\rtwo"
                             << "onetwo";
    QTest::newRow("two LF") << "one\n\ntwo\n"
                            << "onetwo";
    QTest::newRow("line separator") << QStringLiteral("one\u2028two") << "onetwo";
    QTest::newRow("paragraph separator") << QStringLiteral("one\u2029two") << "onetwo";
}

// The caret must sit at 2 plus the length of the cleaned text, for example 2 + 6 = 8 for "onetwo",
// not at 2 plus the length of what was pasted, so the caret has to move back as the breaks go.
void TestRichEditLine::pastedLineBreaksGoAndTheCaretFollowsThePastedText()
{
    QFETCH(QString, pasted);
    QFETCH(QString, line);

    QTest::keyClicks(m_edit.get(), QStringLiteral("ab"));
    putOnClipboard(pasted);
    QTest::keyClick(m_edit.get(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_edit->toPlainText(), QStringLiteral("ab") + line);
    // A block count of one checks the document structure itself, not only the text that
    // toPlainText returns.
    QCOMPARE(m_edit->document()->blockCount(), 1);
    QCOMPARE(m_edit->textCursor().position(), 2 + int(line.size()));
    QVERIFY(!m_edit->textCursor().hasSelection());
    // Typing goes on at the caret.
    QTest::keyClicks(m_edit.get(), QStringLiteral("!"));
    QCOMPARE(m_edit->toPlainText(), QStringLiteral("ab") + line + QLatin1Char('!'));
}

// Pasting "1\r2\n3" at position 2 of "abcd" must keep every character on both sides of each break:
// the result has 7 characters and the caret lands at 2 + 3 = 5, just after the pasted digits.
void TestRichEditLine::noNeighbourOfABreakIsLost()
{
    m_edit->setPlainText(QStringLiteral("abcd"));
    QTextCursor caret = m_edit->textCursor();
    caret.setPosition(2);
    m_edit->setTextCursor(caret);
    putOnClipboard(QStringLiteral("1\r2\n3"));
    m_edit->paste();
    QCOMPARE(m_edit->toPlainText(), QStringLiteral("ab123cd"));
    QCOMPARE(m_edit->textCursor().position(), 5);
}

void TestRichEditLine::enterInsertsABreakThatGoesAtOnce()
{
    QTest::keyClicks(m_edit.get(), QStringLiteral("ab"));
    // Return would start a new block; the text stays "ab" and the caret stays at 2, so the "c"
    // typed next lands at the end.
    QTest::keyClick(m_edit.get(), Qt::Key_Return);
    QCOMPARE(m_edit->toPlainText(), QStringLiteral("ab"));
    QCOMPARE(m_edit->textCursor().position(), 2);
    QTest::keyClicks(m_edit.get(), QStringLiteral("c"));
    QTest::keyClick(m_edit.get(), Qt::Key_Return, Qt::ShiftModifier); // a line separator
    QTest::keyClicks(m_edit.get(), QStringLiteral("d"));
    QCOMPARE(m_edit->toPlainText(), QStringLiteral("abcd"));
    QCOMPARE(m_edit->document()->blockCount(), 1);
}

// Positions are into "abcd" before the break arrives. A break at 1 lies before either end, one at
// 2 lies between anchor 1 and position 4, and one at 3 lies past position 2. In every case the
// original anchor, position and selected text must come back.
void TestRichEditLine::theSelectionStaysWithTheUsersText_data()
{
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("breakAt");

    QTest::newRow("break before, forwards") << 2 << 4 << 1;
    QTest::newRow("break before, backwards") << 4 << 2 << 1;
    QTest::newRow("break inside") << 1 << 4 << 2;
    QTest::newRow("break after") << 0 << 2 << 3;
}

// The break is inserted through a separate cursor on the same document, so the edit's own cursor
// moves only because the document shifts it, and it must end exactly where the user left it.
void TestRichEditLine::theSelectionStaysWithTheUsersText()
{
    QFETCH(int, anchor);
    QFETCH(int, position);
    QFETCH(int, breakAt);

    m_edit->setPlainText(QStringLiteral("abcd"));
    QTextCursor selection = m_edit->textCursor();
    selection.setPosition(anchor);
    selection.setPosition(position, QTextCursor::KeepAnchor);
    m_edit->setTextCursor(selection);
    // Captured before the break so that the last check compares against what the user had
    // selected.
    const QString selected = m_edit->textCursor().selectedText();

    // A break arrives from elsewhere (a drop, another part of the program).
    QTextCursor elsewhere(m_edit->document());
    elsewhere.setPosition(breakAt);
    elsewhere.insertText(QStringLiteral("\n"));

    QCOMPARE(m_edit->toPlainText(), QStringLiteral("abcd"));
    QCOMPARE(m_edit->textCursor().anchor(), anchor);
    QCOMPARE(m_edit->textCursor().position(), position);
    QCOMPARE(m_edit->textCursor().selectedText(), selected);
}

// Read-only only stops the user typing. Text set through setPlainText or through the "text"
// property must still lose its breaks, so "a\nb\r\nc" becomes "abc".
void TestRichEditLine::textSetByCodeEndsOnOneLineEvenWhenReadOnly()
{
    m_edit->setReadOnly(true);
    m_edit->setPlainText(QStringLiteral("a\nb\r\nc"));
    QCOMPARE(m_edit->toPlainText(), QStringLiteral("abc"));
    // Going through the "text" property checks its write and read paths as well as setPlainText.
    m_edit->setProperty("text", QStringLiteral("x\ny"));
    QCOMPARE(m_edit->property("text").toString(), QStringLiteral("xy"));
}

void TestRichEditLine::aBreakTheDocumentKeepsEndsInOneLineWithoutLooping()
{
    // The cells of a table are blocks inside frames, which deleting a single
    // break cannot join.
    m_edit->setHtml(QStringLiteral(
        "<p>x</p><table><tr><td>a</td><td>b</td></tr><tr><td>c</td></tr></table><p>y</p>"));
    // setHtml has to return for these checks to run at all. The single block and the missing LF
    // show the paragraphs and cells were flattened, and each letter is checked on its own because
    // this test fixes no order for them.
    QCOMPARE(m_edit->document()->blockCount(), 1);
    const QString text = m_edit->toPlainText();
    QVERIFY2(!text.contains(QLatin1Char('\n')), qPrintable(text));
    for (const QChar c : {u'x', u'a', u'b', u'c', u'y'})
        QVERIFY2(text.contains(c), qPrintable(text));
}

// With the default, empty set of forced attributes, pasted HTML keeps its formatting.
// QTextCursor::charFormat gives the format of the character before the position, so position 2
// reads the "o" of "bold" and position 6 reads the "l" of "plain" in "boldplain".
void TestRichEditLine::withNothingForcedPastedFormattingStays()
{
    QCOMPARE(m_edit->forcedAttributes(), RichEditLine::ForcedAttributes());
    putOnClipboard(QStringLiteral("bold\nplain"), QStringLiteral("<b>bold</b><br>plain"));
    m_edit->paste();
    QCOMPARE(m_edit->toPlainText(), QStringLiteral("boldplain"));
    QTextCursor at(m_edit->document());
    at.setPosition(2);
    QCOMPARE(at.charFormat().fontWeight(), int(QFont::Bold));
    at.setPosition(6);
    QCOMPARE(at.charFormat().fontWeight(), int(QFont::Normal));
}

// Each row forces one attribute, pastes HTML with a different value for it, and gives a predicate
// for what following the edit's own font means: normal weight, no italic, underline or strike-out,
// the edit's family, the palette's text colour, or the 13 pixel size.
void TestRichEditLine::forcedAttributesFollowTheFont_data()
{
    QTest::addColumn<RichEditLine::ForcedAttributes>("forced");
    QTest::addColumn<QString>("html");
    QTest::addColumn<FormatCheck>("follows");

    QTest::newRow("bold") << RichEditLine::ForcedAttributes(RichEditLine::Bold) << "<b>x</b>"
                          << FormatCheck([](const QTextCharFormat &f, const RichEditLine &) {
                                 return f.fontWeight() == QFont::Normal;
                             });
    QTest::newRow("italic") << RichEditLine::ForcedAttributes(RichEditLine::Italic) << "<i>x</i>"
                            << FormatCheck([](const QTextCharFormat &f, const RichEditLine &) {
                                   return !f.fontItalic();
                               });
    QTest::newRow("underline") << RichEditLine::ForcedAttributes(RichEditLine::Underline)
                               << "<u>x</u>"
                               << FormatCheck([](const QTextCharFormat &f, const RichEditLine &) {
                                      return !f.fontUnderline();
                                  });
    QTest::newRow("strike-out") << RichEditLine::ForcedAttributes(RichEditLine::StrikeOut)
                                << "<s>x</s>"
                                << FormatCheck([](const QTextCharFormat &f, const RichEditLine &) {
                                       return !f.fontStrikeOut();
                                   });
    QTest::newRow("face") << RichEditLine::ForcedAttributes(RichEditLine::Face)
                          << "<span style=\"font-family:Courier\">x</span>"
                          << FormatCheck([](const QTextCharFormat &f, const RichEditLine &e) {
                                 return f.fontFamilies().toStringList() ==
                                        QStringList{e.font().family()};
                             });
    QTest::newRow("colour") << RichEditLine::ForcedAttributes(RichEditLine::Color)
                            << "<span style=\"color:#ff0000\">x</span>"
                            << FormatCheck([](const QTextCharFormat &f, const RichEditLine &e) {
                                   return f.foreground().color() ==
                                          e.palette().color(QPalette::Text);
                               });
    QTest::newRow("size") << RichEditLine::ForcedAttributes(RichEditLine::Size)
                          << "<span style=\"font-size:30pt\">x</span>"
                          << FormatCheck([](const QTextCharFormat &f, const RichEditLine &) {
                                 // The 30pt from the HTML would set FontPointSize, so the
                                 // predicate requires that property gone and the pixel size equal
                                 // to the 13 that init gave the font.
                                 return f.property(QTextFormat::FontPixelSize).toInt() == 13 &&
                                        !f.hasProperty(QTextFormat::FontPointSize);
                             });
}

void TestRichEditLine::forcedAttributesFollowTheFont()
{
    QFETCH(RichEditLine::ForcedAttributes, forced);
    QFETCH(QString, html);
    QFETCH(FormatCheck, follows);

    m_edit->setForcedAttributes(forced);
    // Reading back through the "forcedAttributes" property checks that it agrees with the setter.
    QCOMPARE(m_edit->property("forcedAttributes").value<RichEditLine::ForcedAttributes>(), forced);
    QTest::keyClicks(m_edit.get(), QStringLiteral("ab"));
    putOnClipboard(QStringLiteral("x"), html);
    m_edit->paste();
    QCOMPARE(m_edit->toPlainText(), QStringLiteral("abx"));
    const QList<QTextCharFormat> formats = fragmentFormats(m_edit->document());
    QVERIFY(!formats.isEmpty());
    // Every fragment, including the typed "ab", must pass, so the forced attribute holds over the
    // whole line and not only the pasted part.
    for (const QTextCharFormat &format : formats)
        QVERIFY(follows(format, *m_edit));

    // Without the attribute forced, the same paste keeps its look.
    RichEditLine free;
    free.setFont(m_edit->font());
    putOnClipboard(QStringLiteral("x"), html);
    free.paste();
    const QList<QTextCharFormat> kept = fragmentFormats(free.document());
    QVERIFY(std::any_of(kept.begin(), kept.end(),
                        [&](const QTextCharFormat &f) { return !follows(f, free); }));
}

// The changed signal must fire exactly once for the paste, and only after the breaks are gone. A
// list other than the single entry "abc" means it fired on an intermediate text or more than once.
void TestRichEditLine::changedFiresOnceTheLineIsSettled()
{
    QStringList seen;
    connect(m_edit.get(), &RichEditLine::changed, this,
            [&] { seen.append(m_edit->toPlainText()); });
    putOnClipboard(QStringLiteral("a\nb\nc"));
    m_edit->paste();
    QCOMPARE(seen, QStringList{"abc"});
}

// One undo must take back both the pasted text and the removal of its break. If the removal were a
// separate undo step, one undo would bring back text with the break instead of "ab".
void TestRichEditLine::undoTakesBackThePasteWhole()
{
    QTest::keyClicks(m_edit.get(), QStringLiteral("ab"));
    putOnClipboard(QStringLiteral("1\n2"));
    m_edit->paste();
    QCOMPARE(m_edit->toPlainText(), QStringLiteral("ab12"));
    m_edit->undo();
    QCOMPARE(m_edit->toPlainText(), QStringLiteral("ab"));
}

// The language is set for the whole program, so it is put back to English at the end.
// translateForm must set the tool tip for the tag given to the edit while leaving the user's text
// untouched.
void TestRichEditLine::theTranslationGivesItsHint()
{
    putLanguageInForce(UiLanguage::German);
    QWidget form;
    // Owned by form, so it is deleted when form leaves scope.
    auto *edit = new RichEditLine(&form);
    edit->setPlainText(QStringLiteral("kept"));
    setTag(edit, 4210);
    translateForm(&form);
    QCOMPARE(edit->toolTip(), QStringLiteral("Maßeinheiten austauschen"));
    QCOMPARE(edit->toPlainText(), QStringLiteral("kept"));
    putLanguageInForce(UiLanguage::English);
}

// QTEST_MAIN creates a QApplication, which the widgets and the clipboard need.
QTEST_MAIN(TestRichEditLine)
#include "tst_richeditline.moc"
