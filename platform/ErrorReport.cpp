#include "ErrorReport.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

#include "ApplicationTitle.h"
#include "Exceptions.h"
#include "StayOnTopPause.h"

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
    Presenter() = presenter ? std::move(presenter) : TReportPresenter(ShowErrorBox);
}

void ReportUnhandledFailure(const std::exception& failure)
{
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    const auto* calculatorFailure = dynamic_cast<const ECalcError*>(&failure);
    const std::string message = calculatorFailure ? calculatorFailure->Message() : failure.what();
    Presenter()(ApplicationTitle(), QString::fromStdString(ReportText(message)));
}

}  // namespace rechnomat::platform
