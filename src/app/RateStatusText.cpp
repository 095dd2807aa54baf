#include "app/RateStatusText.h"

#include "language/Language.h"

#include <QFontMetrics>
#include <QStringList>
#include <QTextLayout>

#include <array>

namespace quorvix {

namespace {

// The update's texts that stand alone, and their string IDs.
struct StatusId
{
    const char *english;
    int id;
};

constexpr std::array<StatusId, 7> WholeTexts{{
    {"Loading...", 9200},
    {"Detecting Format...", 9202},
    {"Converting Data...", 9203},
    {"Creating Unit Update File.", 9204},
    {"Updating Units.", 9205},
    {"Done.", 9206},
    {"Cancelled.", 9208},
}};

// The texts followed by a day or a cause: the word before the blank is
// replaced.
constexpr StatusId Getting{"Getting ", 9201};
constexpr StatusId Failed{"Failed: ", 9207};

} // namespace

QString translatedRateStatus(const QString &status)
{
    for (const StatusId &text : WholeTexts) {
        if (status == QLatin1String(text.english))
            return langText(text.id);
    }
    for (const StatusId &lead : {Getting, Failed}) {
        const QLatin1String english(lead.english);
        if (status.startsWith(english))
            return langText(lead.id) + QLatin1Char(' ') + status.mid(english.size());
    }
    return status;
}

namespace {

// The text's lines at most width wide, at blanks where it can, else
// anywhere.
QStringList breakIntoLines(const QString &text, const QFont &font, const QPaintDevice *device,
                           int width)
{
    QTextLayout layout(text, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines.append(text.mid(line.textStart(), line.textLength()));
    }
    layout.endLayout();
    return lines;
}

} // namespace

QString wrappedToWidth(const QString &text, const QFont &font, const QPaintDevice *device,
                       int width, int maxLines)
{
    QStringList lines = breakIntoLines(text, font, device, width);
    // Too long: the middle gives way, so that the start (what failed) and
    // the end (why) stay readable.
    const QFontMetrics metrics(font, device);
    for (int budget = maxLines * width; lines.size() > maxLines && budget > width;
         budget -= width / 4) {
        lines =
            breakIntoLines(metrics.elidedText(text, Qt::ElideMiddle, budget), font, device, width);
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace quorvix
