#include "ErrorReport.h"

#include <QApplication>
#include <QMessageBox>

#include "Exceptions.h"

namespace rechnomat::platform {

void ReportUnhandledFailure(const std::exception& failure)
{
    const auto* calculatorFailure = dynamic_cast<const ECalcError*>(&failure);
    const std::string message = calculatorFailure ? calculatorFailure->Message() : failure.what();
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
                    QString::fromStdString(ReportText(message)), QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

}  // namespace rechnomat::platform
