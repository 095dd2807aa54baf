// The currency-update dialog "InternetUpdateForm". Below a white header
// band it shows one of two pages: the start page with one item per rate
// feed (ECB, NY FRB), each with a link to the institution's terms of use,
// and the progress page with the status line, the log of the rates
// received and the Done button.
//
// A press of any mouse button on an item starts the update of its feed and
// turns to the progress page for good. The update runs asynchronously, so
// the dialog stays responsive; closing the dialog or Escape while it runs
// cancels it, and nothing is written. The status line, in the language in
// force, ends with "Done." only when rates were written and merged, else it
// names the cause; a long one takes up to four lines above the log.
#pragma once

#include "controls/DialogFont.h"

#include <QDate>
#include <QDialog>

#include <array>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace quorvix {

class Catalogue;
class ItemFrame;
class RateUpdate;
struct AppContext;

class UpdateRatesDialog : public QDialog
{
    Q_OBJECT

public:
    // The rates are merged into catalogue and saved where the context's
    // storage mode keeps "currencies.xml"; the dialog takes font as its
    // font when it is shown. The feeds are the configured ones.
    UpdateRatesDialog(Catalogue &catalogue, const AppContext &context, const DialogFont &font,
                      QWidget *parent = nullptr);
    ~UpdateRatesDialog() override;

    // Turn to the progress page and start the update of one feed, unless
    // one is running. The NY FRB feed is asked for firstDay and the days
    // before it.
    void startEcbUpdate();
    void startNyFrbUpdate(QDate firstDay = QDate::currentDate());
    bool isUpdating() const;

    // Escape and the close box: a running update is cancelled first.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A label that keeps its right edge when its text changes.
    struct RightAligned
    {
        QLabel *label;
        int rightEdge;
    };

    void createHeader();
    void createProgressPage();
    void createStartPage();
    void createStartItem(QWidget *page, ItemFrame *&frame, const char *frameName,
                         const char *iconName, const QPixmap &icon);
    void watchStartPage();
    void connectUpdate();

    // Handlers.
    void onShown();
    void applyFonts();
    void placeLabels();
    void updateHover(const QPoint &globalPoint);
    void beginUpdate();
    void showStatus(const QString &status);
    void onUpdateFinished();
    void openTermsOfUse(QObject *link);

    DialogFont m_dialogFont;
    RateUpdate *m_update = nullptr; // a child

    QLabel *m_title = nullptr;
    QWidget *m_progressPage = nullptr;
    QLabel *m_status = nullptr;
    QPlainTextEdit *m_log = nullptr;
    QPushButton *m_doneButton = nullptr;
    QWidget *m_startPage = nullptr;
    ItemFrame *m_ecbFrame = nullptr;
    ItemFrame *m_nyFrbFrame = nullptr;
    QLabel *m_ecbTitle = nullptr;
    QLabel *m_nyFrbTitle = nullptr;
    QLabel *m_ecbText = nullptr;
    QLabel *m_nyFrbText = nullptr;
    QLabel *m_ecbNote = nullptr;
    QLabel *m_ecbTerms = nullptr;
    QLabel *m_nyFrbNote = nullptr;
    QLabel *m_nyFrbTerms = nullptr;
    std::array<RightAligned, 4> m_rightAligned = {};
    QRect m_logPlace; // where the log lies below a status of one line

    // What each start-page control does with the mouse.
    QList<QObject *> m_hoverSources;
    QList<QObject *> m_ecbStarters;
    QList<QObject *> m_nyFrbStarters;
};

} // namespace quorvix
