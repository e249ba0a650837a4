/*
 * Passes error reports to one replaceable presenter, which is the modal message box unless
 * SetReportPresenter has put another in its place.
 */
#include "platform/ErrorReport.h"

#include <QMessageBox>
#include <QWidget>

#include "platform/window/StayOnTopPause.h"

namespace rechnomat::platform {

namespace {

void ShowErrorBox(const QString& caption, const QString& text)
{
    const TStayOnTopPause pause;
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

TReportPresenter& Presenter()
{
    static TReportPresenter presenter = ShowErrorBox;
    return presenter;
}

}  // namespace

void SetReportPresenter(TReportPresenter presenter)
{
    // Calling an empty std::function throws, so an empty presenter is swapped for the box here.
    Presenter() = presenter ? std::move(presenter) : TReportPresenter(ShowErrorBox);
}

void ShowErrorReport(const QString& caption, const QString& text)
{
    // A widget holding the grab would receive the mouse events meant for the box.
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    Presenter()(caption, text);
}

}  // namespace rechnomat::platform
