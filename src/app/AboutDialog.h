// The About box "AboutForm": the product logo, the version, the maker with a
// link to the program's web site, and under "brought to you by:" the
// project's contributors with a link to its source page. Its texts are
// English whatever language is in force; it is not translated. A logo opens
// the same page as the address beside it.
#pragma once

#include "controls/DialogFont.h"

#include <QDialog>
#include <QUrl>

class QLabel;

namespace quorvix {

class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    // The dialog takes over dialogFont when it is shown.
    explicit AboutDialog(DialogFont dialogFont, QWidget *parent = nullptr);

    // The pages the links open (build settings).
    static QUrl makerPage();
    static QUrl sourcePage();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createMakerPart();
    void createContributorsPart();
    QLabel *addLabel(const char *objectName, const QString &text,
                     Qt::Alignment alignment = Qt::AlignRight);
    QLabel *addLink(const char *objectName, const QUrl &page);
    void makeClickable(QWidget *widget);
    void showLinkFont(QLabel *link);

    DialogFont m_dialogFont;
    QLabel *m_makerLogo = nullptr;
    QLabel *m_makerLink = nullptr;
    QLabel *m_contributorsLogo = nullptr;
    QLabel *m_sourceLink = nullptr;
    QLabel *m_broughtBy = nullptr;
};

} // namespace quorvix
