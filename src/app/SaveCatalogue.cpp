/*
 * Runs a modal save dialog limited to XML unit definition files and returns the chosen path.
 */
#include "app/SaveCatalogue.h"

#include <QFileDialog>

namespace quorvix {

QString unitFileFilter()
{
    return QStringLiteral("XML Unit Definition File (*.xml)");
}

QString askUnitFileName(QWidget *parent)
{
    QFileDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("SaveDialog1"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(unitFileFilter());
    dialog.setDefaultSuffix(QStringLiteral("xml"));
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    // QList::value(0) yields an empty string rather than failing when no file is selected.
    return dialog.selectedFiles().value(0);
}

} // namespace quorvix
