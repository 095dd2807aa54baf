#include "app/QtTranslation.h"

#include "app/AppSettings.h"
#include "engine/Catalogue.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>

namespace quorvix {

namespace {

// A language code as Qt names its translation files; anything else (a
// path, a blank) names none.
bool isLanguageCode(const QString &code)
{
    static const QRegularExpression pattern(QStringLiteral("^[a-z]{2,3}(_[A-Za-z]{2,4})?$"));
    return pattern.match(code).hasMatch();
}

} // namespace

QtTranslation::QtTranslation(QString folder, QObject *parent)
    : QObject(parent), m_folder(std::move(folder)), m_translator(new QTranslator(this))
{
}

QtTranslation::~QtTranslation()
{
    QCoreApplication::removeTranslator(m_translator);
}

QString QtTranslation::defaultFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool QtTranslation::apply(const QString &languageCode)
{
    QCoreApplication::removeTranslator(m_translator);
    // Qt's English texts are the untranslated ones.
    if (languageCode == QLatin1String("en") || !isLanguageCode(languageCode))
        return false;
    // "qtbase_pt_BR", else "qtbase_pt".
    if (!m_translator->load(QStringLiteral("qtbase_") + languageCode, m_folder))
        return false;
    QCoreApplication::installTranslator(m_translator);
    return true;
}

void QtTranslation::follow(AppSettings &settings, const Catalogue &catalogue)
{
    apply(catalogue.language());
    connect(&settings, &AppSettings::languageChanged, this,
            [this, &catalogue] { apply(catalogue.language()); });
}

} // namespace quorvix
